/*
 * Edits a list of extra descriptions in place, through an ExtraDescriptionEditor that wraps the
 * caller's vector. The list widget mirrors editor_.entries() and is rebuilt by fillList after each
 * change. Picking a row first hands the text field's typing to editor_.select, then shows the
 * newly selected entry. Add, remove, rename and format act at once, and finish() and reject() both
 * pass the final typing to editor_.finish before closing. The Variant decides whether adding
 * passes the text field along and moves to the new entry (Room) or only appends keywords (Object),
 * and whether renaming is offered.
 */
#include "gui/editors/rooms/ExtraDescriptionsDialog.h"

#include "core/tools/DescriptionFormatter.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/editors/rooms/KeywordsDialog.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/ReturnAdds.h"
#include "gui/widgets/RowOnShow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

ExtraDescriptionsDialog::ExtraDescriptionsDialog(std::vector<ExtraDescription>& entries,
                                                 Interaction& interaction, QWidget* parent,
                                                 Variant variant)
    : QDialog(parent), editor_(entries), variant_(variant), interaction_(interaction) {
    const bool room = variant_ == Variant::Room;
    setObjectName("extraDescriptionsDialog");
    setWindowTitle(tr("Extra Descriptions"));
    keywordsField_ = new QLineEdit(this);
    keywordsField_->setObjectName("extraKeywords");
    auto* addButton = dialogButton(room ? tr("Add/edit") : tr("Add"), "addExtraDescription", this);
    list_ = new QListWidget(this);
    list_->setObjectName("extraList");
    descriptionField_ = new QPlainTextEdit(this);
    descriptionField_->setObjectName("extraDescription");
    setFixedFont(descriptionField_);
    descriptionField_->setTabChangesFocus(true);
    removeButton_ = dialogButton(tr("Remove"), "removeExtraDescription", this);
    editKeywordButton_ = dialogButton(tr("Edit keyword"), "editExtraKeyword", this);
    format2Button_ = dialogButton(tr("Format 2sp"), "extraFormat2sp", this);
    format1Button_ = dialogButton(tr("Format 1sp"), "extraFormat1sp", this);
    auto* okButton = dialogButton(tr("OK"), "extraOk", this);

    auto* keywordsLabel = new QLabel(tr("&Key words:"), this);
    keywordsLabel->setBuddy(keywordsField_);
    auto* descriptionLabel = new QLabel(tr("E&xtra description:"), this);
    descriptionLabel->setBuddy(descriptionField_);

    auto* left = new QVBoxLayout;
    left->addWidget(keywordsLabel);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(keywordsField_, 1);
    addRow->addWidget(addButton);
    left->addLayout(addRow);
    left->addWidget(list_, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(removeButton_);
    if (room)
        listButtons->addWidget(editKeywordButton_);
    else
        editKeywordButton_->hide();
    left->addLayout(listButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(descriptionLabel);
    right->addWidget(descriptionField_, 1);
    auto* textButtons = new QHBoxLayout;
    textButtons->addWidget(format2Button_);
    textButtons->addWidget(format1Button_);
    textButtons->addStretch(1);
    textButtons->addWidget(okButton);
    right->addLayout(textButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);
    resize(760, 380);

    // Return in the keywords field adds, just as the button does.
    addOnReturn(*keywordsField_, [this] { addEntry(); });
    connect(addButton, &QPushButton::clicked, this, &ExtraDescriptionsDialog::addEntry);
    connect(list_, &QListWidget::currentRowChanged, this, &ExtraDescriptionsDialog::entryPicked);
    keepRowOnShow(*list_, [this] { return editor_.selected(); });
    connect(removeButton_, &QPushButton::clicked, this, &ExtraDescriptionsDialog::removeEntry);
    connect(editKeywordButton_, &QPushButton::clicked, this,
            &ExtraDescriptionsDialog::editKeywords);
    connect(format2Button_, &QPushButton::clicked, this, [this] { format(2); });
    connect(format1Button_, &QPushButton::clicked, this, [this] { format(1); });
    connect(okButton, &QPushButton::clicked, this, &ExtraDescriptionsDialog::finish);

    fillList();
    // No entry is on show yet, so the text field and the entry buttons stay off until a row is
    // picked or an entry is added.
    setEntryControlsEnabled(false);
}

void ExtraDescriptionsDialog::fillList() {
    // currentRowChanged is blocked during the rebuild. Otherwise clear() and setCurrentRow would
    // call entryPicked and pass the field's text to the editor while the rows are being replaced.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const ExtraDescription& entry : editor_.entries())
        list_->addItem(fieldText(entry.keywords));
    // A selection of -1 leaves no row current.
    list_->setCurrentRow(editor_.selected());
}

void ExtraDescriptionsDialog::setEntryControlsEnabled(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             descriptionField_, removeButton_, editKeywordButton_, format2Button_, format1Button_})
        widget->setEnabled(enabled);
}

void ExtraDescriptionsDialog::addEntry() {
    const std::string keywords = modelText(keywordsField_->text());
    // In the room variant the description field's text goes in with the new keywords; the object
    // variant appends the keywords alone.
    const bool added = variant_ == Variant::Room
                           ? editor_.add(keywords, modelText(descriptionField_->toPlainText()))
                           : editor_.append(keywords);
    if (!added) {
        interaction_.message(tr("Please enter keywords"), tr("No keywords"));
        return;
    }
    keywordsField_->clear();
    if (variant_ == Variant::Object) {
        // "Add" only lists the entry; the one on show stays, with its typing.
        fillList();
        return;
    }
    // In the room variant the field is cleared and focused, ready for the new entry's text.
    fillList();
    descriptionField_->clear();
    setEntryControlsEnabled(true);
    descriptionField_->setFocus();
}

void ExtraDescriptionsDialog::entryPicked(int row) {
    // The field's text goes to select before the field is overwritten, since after that the typing
    // would be gone.
    editor_.select(row, modelText(descriptionField_->toPlainText()));
    const int selected = editor_.selected();
    // When no row is selected, for example after the list is emptied, the field and the buttons
    // are left as they are.
    if (selected < 0)
        return;
    descriptionField_->setPlainText(fieldText(editor_.entries()[selected].description));
    setEntryControlsEnabled(true);
}

void ExtraDescriptionsDialog::removeEntry() {
    // A false result means nothing was removed, and the form stays untouched.
    if (!editor_.remove())
        return;
    fillList();
    descriptionField_->clear();
    setEntryControlsEnabled(false);
}

void ExtraDescriptionsDialog::editKeywords() {
    const int selected = editor_.selected();
    if (selected < 0)
        return;
    KeywordsDialog dialog(fieldText(editor_.entries()[selected].keywords), this);
    // Cancelling the rename changes nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The list is rebuilt only if the editor took the new keywords.
    if (editor_.setKeywords(modelText(dialog.keywords())))
        fillList();
}

void ExtraDescriptionsDialog::format(int spacing) {
    // Spacing is 2 or 1, by button. Only the text field changes; the entry receives the text
    // later, through select or finish.
    const std::string formatted =
        formatDescription(modelText(descriptionField_->toPlainText()), spacing);
    descriptionField_->setPlainText(fieldText(formatted));
}

void ExtraDescriptionsDialog::finish() {
    // The text is handed over before closing, so the last typing reaches the selected entry even
    // without a row change.
    editor_.finish(modelText(descriptionField_->toPlainText()));
    accept();
}

void ExtraDescriptionsDialog::reject() {
    // Escape and the close box keep the typing, as "OK" does: there is no "Cancel" here, so
    // dropping the text without a word would lose it.
    editor_.finish(modelText(descriptionField_->toPlainText()));
    QDialog::reject();
}

} // namespace area
