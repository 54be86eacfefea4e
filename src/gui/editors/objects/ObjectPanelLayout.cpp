/*
 * Builds the object panel's controls and wiring. The left side is a vnum list column with the
 * Remove, Edit type, Apply flags and Extra descriptions commands. The right side holds the
 * one-line texts, the action description, a form with item type, weight, worth and quality, and
 * the extra and wear flag lists beside it. The column's add and selection signals go to add and
 * selectionChanged, the column follows the Objects part of the document, and each command button
 * calls its handler in ObjectPanel.cpp.
 */
#include "core/Session.h"
#include "core/model/Vocabulary.h"
#include "gui/base/Document.h"
#include "gui/editors/objects/ObjectPanel.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DescriptionEditor.h"
#include "gui/widgets/FlagList.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/RecordPanelFrame.h"
#include "gui/widgets/SingleLineValidator.h"
#include "gui/widgets/VnumListColumn.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// The object panel's controls, their layout and wiring; what they do is in ObjectPanel.cpp.

namespace area {

void ObjectPanel::buildControls() {
    // The column's texts are its field label, the prompt for an empty vnum and the message for a
    // vnum with no object, whose %1 takes that vnum.
    VnumColumnTexts columnTexts{tr("Enter Object &Vnum:"), tr("Please enter a object vnum"),
                                tr("There is no object %1")};
    // The list takes its rows from model_.objects, reading each object's vnum and short
    // description members.
    column_ = new VnumListColumn(
        RecordListSource::of(model_.objects, &Object::vnum, &Object::shortDescription), columnTexts,
        interaction(), this);
    vnum_ = named(column_->vnumField(), "vnumEdit");
    named(column_->addEditButton(), "addEditButton");
    named(column_->addButton(), "addButton");
    named(column_->listView(), "objectList");
    remove_ = namedButton(tr("Remove"), "removeButton", column_);
    editType_ = namedButton(tr("Edit &type"), "editTypeButton", column_);
    applies_ = namedButton(tr("A&pply flags"), "applyFlagsButton", column_);
    extras_ = namedButton(tr("E&xtra descriptions"), "extraDescriptionsButton", column_);
    // The commands join the column in the order Remove, Edit type, Apply flags, Extra
    // descriptions.
    for (QPushButton* command : {remove_, editType_, applies_, extras_})
        column_->addCommand(command);

    keywords_ = named(new QLineEdit(this), "keywordsEdit");
    shortDescription_ = named(new QLineEdit(this), "shortDescriptionEdit");
    longDescription_ = named(new QLineEdit(this), "longDescriptionEdit");
    // All three texts go through keepOnOneLine and share the fixed font.
    for (QLineEdit* oneLine : {keywords_, shortDescription_, longDescription_})
        keepOnOneLine(oneLine);
    for (QLineEdit* text : {keywords_, shortDescription_, longDescription_})
        setFixedFont(text);
    actionDescription_ = new DescriptionEditor(
        tr("A&ction description:"), {DescriptionEditor::FormatCaptions::Plain, false, false}, this);
    // The action editor's text field and its two format buttons each get their own object name.
    named(actionDescription_->textField(), "actionDescriptionEdit");
    named(actionDescription_->format2Button(), "format2Button");
    named(actionDescription_->format1Button(), "format1Button");

    // The game reads a whole number for the weight, as for a mobile's level (a weight read
    // from a file in another form is shown as it stands); worth and quality are counts.
    weight_ = named(new QLineEdit(this), "weightEdit");
    makeNumberField(weight_, NumberTyping::SignedDigits);
    worth_ = named(new QLineEdit(this), "worthEdit");
    makeNumberField(worth_, NumberTyping::Digits);
    quality_ = named(new QLineEdit(this), "qualityEdit");
    makeNumberField(quality_, NumberTyping::Digits);
    // The combo's items come from itemTypes(), so the item type in ObjectForm is a row index into
    // that list.
    itemType_ = named(new ChoiceBox(tr("Item T&ype:"), itemTypes(), this), "itemTypeCombo");
    // Each flag list is built from its own table of object flags.
    extraFlags_ = named(new FlagList(objectEditorExtraFlags(), this), "extraFlagsList");
    wearFlags_ = named(new FlagList(objectEditorWearFlags(), this), "wearFlagsList");

    // Right: the selected object.
    auto* texts = new QFormLayout;
    texts->addRow(tr("&Keywords:"), keywords_);
    texts->addRow(tr("S&hort description:"), shortDescription_);
    texts->addRow(tr("&Long description:"), longDescription_);
    texts->addRow(actionDescription_);

    auto* numbers = new QFormLayout;
    // The item type supplies its own label, so the mnemonic in its caption reaches the form row.
    numbers->addRow(itemType_->label(), itemType_);
    numbers->addRow(tr("&Weight:"), weight_);
    numbers->addRow(tr("Wo&rth:"), worth_);
    numbers->addRow(tr("&Quality:"), quality_);

    // The extra and wear lists are placed, with their captions, in one grid together with the
    // numbers form.
    QGridLayout* flags = flagListsBeside(this, tr("&Extra Flags:"), extraFlags_, tr("Wear Fla&gs:"),
                                         wearFlags_, numbers);

    auto* rightColumn = new QWidget(this);
    auto* right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    // The stretch factors 1 and 2 give the texts one third of the spare height and the flags two
    // thirds; zero margins keep the column aligned with its frame.
    right->addLayout(texts, 1);
    right->addLayout(flags, 2);

    frameRecordPanel(this, column_, rightColumn, 800);
    // The add handler receives whether to edit the new object at once; the selection handler
    // receives the list index, which may be out of range.
    connectRecordColumn(
        this, column_, [this](bool thenEdit) { add(thenEdit); },
        [this](int index) { selectionChanged(index); });
    // The column follows document changes to the Objects part, so the list stays current after
    // edits, undo and redo.
    followRecordChanges(this, document(), column_, ModelPart::Objects);
    connect(remove_, &QPushButton::clicked, this, &ObjectPanel::removeCurrent);
    connect(editType_, &QPushButton::clicked, this, &ObjectPanel::editType);
    connect(applies_, &QPushButton::clicked, this, &ObjectPanel::editApplies);
    connect(extras_, &QPushButton::clicked, this, &ObjectPanel::editExtraDescriptions);
}

} // namespace area
