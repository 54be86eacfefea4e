/*
 * Edits an area's help entries through editor_, which wraps the vector of HelpEntry and holds the
 * selection. On the left, a level field with add buttons sits over the list of levels and Remove;
 * on the right are the selected entry's keywords and text. Each change goes to editor_ along with
 * the typed keywords and text, then fillList and showSelected redraw from editor_. OK finishes
 * editor_ with the typed details, Cancel with none.
 */
#include "gui/editors/area/HelpsDialog.h"

#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/DescriptionEditor.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/ReturnAdds.h"
#include "gui/widgets/RowOnShow.h"
#include "gui/widgets/SingleLineValidator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

HelpsDialog::HelpsDialog(std::vector<HelpEntry>& helps, Interaction& interaction, QWidget* parent)
    : QDialog(parent), editor_(helps), interaction_(interaction) {
    setObjectName("helpsDialog");
    setWindowTitle(tr("Helps"));
    level_ = new QLineEdit(this);
    level_->setObjectName("helpLevelEdit");
    makeNumberField(level_, NumberTyping::SignedDigits);
    auto* addEdit = dialogButton(tr("Add/edit"), "addEditButton", this);
    auto* addOnly = dialogButton(tr("Add"), "addButton", this);
    list_ = new QListWidget(this);
    list_->setObjectName("helpList");
    remove_ = dialogButton(tr("Remove"), "removeButton", this);
    keywords_ = new QLineEdit(this);
    keywords_->setObjectName("helpKeywordsEdit");
    keepOnOneLine(keywords_); // the keywords stand on the entry's first line
    setFixedFont(keywords_);
    text_ = new DescriptionEditor(tr("Help &text:"),
                                  {DescriptionEditor::FormatCaptions::Plain, false, true}, this);
    text_->textField()->setObjectName("helpTextEdit");
    text_->format2Button()->setObjectName("format2Button");
    text_->format1Button()->setObjectName("format1Button");

    auto* levelLabel = new QLabel(tr("Help &level:"), this);
    levelLabel->setBuddy(level_);
    auto* keywordsLabel = new QLabel(tr("&Keywords: (include apostrophes around phrases)"), this);
    keywordsLabel->setBuddy(keywords_);

    auto* left = new QVBoxLayout;
    left->addWidget(levelLabel);
    left->addWidget(level_);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(addEdit);
    addRow->addWidget(addOnly);
    left->addLayout(addRow);
    left->addWidget(list_, 1);
    left->addWidget(remove_);

    auto* right = new QVBoxLayout;
    right->addWidget(keywordsLabel);
    right->addWidget(keywords_);
    right->addWidget(text_, 1);

    layOutListDialog(this, left, right, 4);
    resize(760, 460);

    // Return in the level field does what Add/edit does.
    addOnReturn(*level_, [this] { add(true); });
    connect(addEdit, &QPushButton::clicked, this, [this] { add(true); });
    connect(addOnly, &QPushButton::clicked, this, [this] { add(false); });
    connect(list_, &QListWidget::currentRowChanged, this, &HelpsDialog::entryPicked);
    keepRowOnShow(*list_, [this] { return editor_.selected(); });
    connect(remove_, &QPushButton::clicked, this, &HelpsDialog::removeEntry);

    // fillList sets the list's row from editor_'s selection before showSelected fills the fields
    // from that same entry.
    fillList();
    showSelected();
}

HelpDetails HelpsDialog::typedDetails() const {
    return {modelText(keywords_->text()), text_->modelText()};
}

void HelpsDialog::fillList() {
    // Blocking signals keeps clear and setCurrentRow from firing currentRowChanged. Otherwise
    // entryPicked would run and select again with the typed details.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const HelpEntry& help : editor_.helps())
        list_->addItem(fieldText(help.level));
    // A selection of -1 leaves no row current.
    list_->setCurrentRow(editor_.selected());
}

void HelpsDialog::showSelected() {
    const int selected = editor_.selected();
    // A negative selection means no entry: the fields empty, and the keywords, text and Remove are
    // disabled.
    const bool any = selected >= 0;
    if (any) {
        const HelpEntry& help = editor_.helps()[static_cast<std::size_t>(selected)];
        keywords_->setText(fieldText(help.keywords));
        text_->showText(help.text);
    } else {
        keywords_->clear();
        text_->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{keywords_, text_, remove_})
        w->setEnabled(any);
}

void HelpsDialog::add(bool thenEdit) {
    // The new level goes in with the typed keywords and text. editor_ alone decides whether the
    // level is missing or already used, or the keywords refused.
    const HelpAddOutcome outcome = editor_.add(modelText(level_->text()), typedDetails());
    switch (outcome.status) {
    case HelpAddStatus::NoLevel:
        interaction_.message(tr("Please enter a help level"), tr("No Number"));
        return;
    case HelpAddStatus::Exists:
        interaction_.message(tr("Help for that level already exists"), tr("Help exits"));
        return;
    case HelpAddStatus::BadKeywords:
        refuseKeywords();
        return;
    case HelpAddStatus::Added:
        break;
    }
    // After an add the level field empties, ready for the next one.
    level_->clear();
    if (thenEdit)
        editor_.select(outcome.index, typedDetails());
    fillList();
    showSelected();
    if (thenEdit)
        keywords_->setFocus();
}

void HelpsDialog::entryPicked(int row) {
    // The typed keywords and text go with the change of row; false means editor_ refused them.
    if (!editor_.select(row, typedDetails())) {
        // The refused entry stays on show for the builder to mend.
        showRow(*list_, editor_.selected());
        refuseKeywords();
        return;
    }
    showSelected();
}

void HelpsDialog::refuseKeywords() {
    // The refusal is given as a message, then focus moves to the keywords, the field to mend.
    interaction_.message(tr("Help keywords cannot start with $: the game reads no help after them"),
                         tr("Bad keywords"));
    keywords_->setFocus();
}

void HelpsDialog::removeEntry() {
    // When remove reports false, nothing changed, so the list and fields are left as they are.
    if (!editor_.remove())
        return;
    fillList();
    showSelected();
}

void HelpsDialog::accept() {
    const HelpDetails typed = typedDetails();
    // finish gets the typed details; on refusal the dialog stays open with focus on the keywords.
    if (!editor_.finish(&typed)) {
        refuseKeywords();
        return;
    }
    QDialog::accept();
}

void HelpsDialog::reject() {
    // nullptr hands finish no typed details, and its result is not checked, so Cancel always
    // closes.
    editor_.finish(nullptr);
    QDialog::reject();
}

} // namespace area
