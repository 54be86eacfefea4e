/*
 * Builds the find-and-replace tool for room texts on top of the shared text tool dialog. There are
 * two text fields and six option boxes. Any change to a field or a box plans again at once, and
 * the preview always shows the changes the current options would make. makePlan copies every
 * option into RoomTextReplaceOptions and leaves the search and the replacing to
 * planRoomTextReplace.
 */
#include "gui/powertoys/RoomDescriptionFormatterDialog.h"

#include "gui/base/FieldText.h"
#include "gui/base/TextConvert.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace area {

RoomDescriptionFormatterDialog::RoomDescriptionFormatterDialog(Document& document,
                                                               Interaction& interaction,
                                                               QWidget* parent)
    : TextToolDialog(document, interaction, tr("Room description formatter"),
                     tr("Room description changes"), parent) {
    setObjectName("roomDescriptionFormatterDialog");
    find_ = new QLineEdit(this);
    find_->setObjectName("findEdit");
    find_->setPlaceholderText(tr("the text to find in the rooms"));
    replaceWith_ = new QLineEdit(this);
    replaceWith_->setObjectName("replaceEdit");
    // Each optionBox call already connects its toggled signal to refresh. By default, matching
    // ignores case and partial words, and every kind of room text except room names is searched.
    matchCase_ = optionBox(tr("&Match case"), "matchCaseBox", false);
    wholeWords_ = optionBox(tr("&Whole words only"), "wholeWordsBox", false);
    names_ = optionBox(tr("Room &names"), "namesBox", false);
    descriptions_ = optionBox(tr("&Descriptions"), "descriptionsBox", true);
    extraDescriptions_ = optionBox(tr("&Extra descriptions"), "extraDescriptionsBox", true);
    exitDescriptions_ = optionBox(tr("E&xit descriptions"), "exitDescriptionsBox", true);

    auto* fields = new QFormLayout;
    fields->addRow(tr("&Find:"), find_);
    fields->addRow(tr("&Replace with:"), replaceWith_);
    auto* matching = new QHBoxLayout;
    matching->addWidget(matchCase_);
    matching->addWidget(wholeWords_);
    matching->addStretch(1);
    fields->addRow(QString(), matching);
    auto* kinds = new QGroupBox(tr("Change text in:"), this);
    auto* kindRow = new QHBoxLayout(kinds);
    for (QCheckBox* box : {names_, descriptions_, extraDescriptions_, exitDescriptions_})
        kindRow->addWidget(box);
    kindRow->addStretch(1);
    optionsLayout()->addLayout(fields);
    optionsLayout()->addWidget(kinds);

    // The two line edits are connected here by hand, so every keystroke plans again.
    connect(find_, &QLineEdit::textChanged, this, &RoomDescriptionFormatterDialog::refresh);
    connect(replaceWith_, &QLineEdit::textChanged, this, &RoomDescriptionFormatterDialog::refresh);
    // The first plan is made now, so the preview is filled when the dialog opens. Apply stays
    // disabled until that plan has a chosen change.
    refresh();
}

TextPlan RoomDescriptionFormatterDialog::makePlan(const AreaModel& area) const {
    RoomTextReplaceOptions options;
    // The find text as typed: no room text holds a '~', so one typed simply finds nothing.
    options.find = toBytes(find_->text());
    // The replacement goes through modelText, unlike the find text, which is taken as raw bytes
    // through toBytes.
    options.replaceWith = modelText(replaceWith_->text());
    options.matchCase = matchCase_->isChecked();
    options.wholeWords = wholeWords_->isChecked();
    options.names = names_->isChecked();
    options.descriptions = descriptions_->isChecked();
    options.extraDescriptions = extraDescriptions_->isChecked();
    options.exitDescriptions = exitDescriptions_->isChecked();
    return planRoomTextReplace(area, options);
}

} // namespace area
