/*
 * Builds the mobile panel's controls and joins them to its behaviour. The left side is a vnum list
 * column that also holds the Remove, Copy and Spawn commands. The right side holds the selected
 * mobile's texts, its description editor, the act and affect flag lists, and a form of number
 * fields and choice boxes. The column's add and selection signals go to add and selectionChanged,
 * and the column follows the Mobiles part of the document. fillChoices runs separately to fill the
 * special-procedure box and to offer the legend-team box only in immortal mode.
 */
#include "core/Session.h"
#include "core/Settings.h"
#include "core/model/SpecialProcedures.h"
#include "core/model/Vocabulary.h"
#include "gui/base/Document.h"
#include "gui/editors/mobiles/MobilePanel.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DescriptionEditor.h"
#include "gui/widgets/FlagList.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/RecordPanelFrame.h"
#include "gui/widgets/SingleLineValidator.h"
#include "gui/widgets/VnumListColumn.h"
#include "gui/widgets/VocabularyText.h"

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

// The mobile panel's controls, their layout and wiring; what they do is in MobilePanel.cpp.

namespace area {

void MobilePanel::buildControls() {
    // The column's texts are its field label, the prompt for an empty vnum and the message for a
    // vnum with no mobile; the %1 in the last one takes that vnum.
    VnumColumnTexts columnTexts{tr("Enter &Mob Vnum:"), tr("Please enter a mob vnum"),
                                tr("There is no mob %1")};
    // The list takes its rows from model_.mobiles, reading each mobile's vnum and short
    // description members.
    column_ = new VnumListColumn(
        RecordListSource::of(model_.mobiles, &Mobile::vnum, &Mobile::shortDescription), columnTexts,
        interaction(), this);
    // The vnum field uses Digits typing, while alignment and level below use SignedDigits.
    vnum_ = named(column_->vnumField(), "vnumEdit");
    makeNumberField(vnum_, NumberTyping::Digits);
    named(column_->addEditButton(), "addEditButton");
    named(column_->addButton(), "addButton");
    named(column_->listView(), "mobileList");
    // The three command buttons are made inside the column and then handed to it as commands, in
    // the order Remove, Copy, Spawn.
    remove_ = namedButton(tr("Remove"), "removeButton", column_);
    copy_ = namedButton(tr("Copy"), "copyButton", column_);
    spawn_ = namedButton(tr("Spawn"), "spawnButton", column_);
    for (QPushButton* command : {remove_, copy_, spawn_})
        column_->addCommand(command);

    keywords_ = named(new QLineEdit(this), "keywordsEdit");
    shortDescription_ = named(new QLineEdit(this), "shortDescriptionEdit");
    // Only the keywords and the short description go through keepOnOneLine here; the long
    // description does not.
    keepOnOneLine(keywords_);
    keepOnOneLine(shortDescription_);
    longDescription_ = named(new QLineEdit(this), "longDescriptionEdit");
    // All three one-line texts share the fixed font.
    for (QLineEdit* text : {keywords_, shortDescription_, longDescription_})
        setFixedFont(text);
    description_ = new DescriptionEditor(
        tr("F&ull description:"), {DescriptionEditor::FormatCaptions::Plain, false, false}, this);
    // The description editor's inner text field and its two format buttons each get their own
    // object name.
    named(description_->textField(), "descriptionEdit");
    named(description_->format2Button(), "format2Button");
    named(description_->format1Button(), "format1Button");

    // Each flag list is built from its own table of mobile flags.
    act_ = named(new FlagList(mobileEditorActFlags(), this), "actList");
    affect_ = named(new FlagList(mobileEditorAffectFlags(), this), "affectList");

    // Deliberate: alignment and level take whole numbers only; the game reads nothing else.
    alignment_ = named(new QLineEdit(this), "alignmentEdit");
    makeNumberField(alignment_, NumberTyping::SignedDigits);
    level_ = named(new QLineEdit(this), "levelEdit");
    makeNumberField(level_, NumberTyping::SignedDigits);
    // Race, class, sex and legend team get their items when they are built; special is built empty
    // and filled by fillChoices.
    race_ = named(new ChoiceBox(tr("&Race:"), races(), this), "raceCombo");
    class_ = named(new ChoiceBox(tr("Cla&ss:"), classes(), this), "classCombo");
    sex_ = named(new ChoiceBox(tr("Se&x:"), sexes(), this), "sexCombo");
    legendTeam_ = named(new ChoiceBox(tr("Legend t&eam:"), legendTeams(), this), "legendTeamCombo");
    special_ = named(new ChoiceBox(tr("S&pecial:"), this), "specialCombo");

    // Right: the selected mobile.
    auto* texts = new QFormLayout;
    texts->addRow(tr("&Keywords:"), keywords_);
    texts->addRow(tr("S&hort description:"), shortDescription_);
    texts->addRow(tr("&Long description:"), longDescription_);
    texts->addRow(description_);

    auto* choices = new QFormLayout;
    choices->addRow(tr("Alig&nment:"), alignment_);
    choices->addRow(tr("Le&vel:"), level_);
    // Each choice box supplies its own label, so the mnemonic in its caption reaches the form row.
    for (ChoiceBox* choice : {race_, class_, sex_, legendTeam_, special_})
        choices->addRow(choice->label(), choice);

    // The act and affect lists are placed, with their captions, in one grid together with the
    // choices form.
    QGridLayout* flags =
        flagListsBeside(this, tr("A&ct Flags:"), act_, tr("Affects Fla&gs:"), affect_, choices);

    auto* rightColumn = new QWidget(this);
    auto* right = new QVBoxLayout(rightColumn);
    // Zero margins let the right column line up with the frame around it.
    right->setContentsMargins(0, 0, 0, 0);
    // The stretch factors 1 and 2 give the texts one third of the spare height and the flags two
    // thirds.
    right->addLayout(texts, 1);
    right->addLayout(flags, 2);

    frameRecordPanel(this, column_, rightColumn, 800);
    // The add handler receives whether to edit the new record at once; the selection handler
    // receives the list index, which may be out of range.
    connectRecordColumn(
        this, column_, [this](bool thenEdit) { add(thenEdit); },
        [this](int index) { selectionChanged(index); });
    // The column follows document changes to the Mobiles part, so the list stays current after
    // edits, undo and redo.
    followRecordChanges(this, document(), column_, ModelPart::Mobiles);
    connect(remove_, &QPushButton::clicked, this, &MobilePanel::removeCurrent);
    connect(copy_, &QPushButton::clicked, this, &MobilePanel::copyCurrent);
    connect(spawn_, &QPushButton::clicked, this, &MobilePanel::editSpawn);
}

void MobilePanel::fillChoices() {
    // "None" takes index 0, so the first name in kSpecialProcedureNames sits at index 1, the
    // second at index 2, and so on.
    special_->addItem(tr("None"));
    for (auto name : kSpecialProcedureNames)
        special_->addItem(vocabularyText(name));
    // Index -1 leaves the box blank until a mobile is shown.
    special_->setCurrentIndex(-1);

    // Legend teams are for the game's staff.
    legendTeamOffered_ = isImmortalMode(session().settings);
    legendTeam_->setOffered(legendTeamOffered_);
}

} // namespace area
