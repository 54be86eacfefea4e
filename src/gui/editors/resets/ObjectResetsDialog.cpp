/*
 * Runs the shared dialog for ground and container object resets, with the kind fixed at
 * construction in kind_. The entry being edited lives in the model, in the index that selected()
 * picks by kind, and list, form and model are kept on that one row. Picking a row first stores the
 * form into the old entry through storeSelected, then shows the new one. Add and Remove change the
 * model at once and patch the list item by item with signals blocked, so currentRowChanged fires
 * only for rows the builder picks. OK stores the form first and stays open if the store is
 * refused; both OK and Cancel clear the selection.
 */
#include "gui/editors/resets/ObjectResetsDialog.h"

#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/editors/resets/ResetDialogSupport.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/ReturnAdds.h"
#include "gui/widgets/RowOnShow.h"
#include "gui/widgets/VnumChoiceBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

namespace {

// Labels use Qt::PlainText, so tags or ampersands in area text appear literally instead of being
// read as markup.
QLabel* makeLabel(const char* objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Maps the dialog's kind to the kind the add messages are looked up by; every kind other than
// Ground counts as Container.
ResetKind resetKindOf(ObjectResetKind kind) {
    return kind == ObjectResetKind::Ground ? ResetKind::Ground : ResetKind::Container;
}

} // namespace

ObjectResetsDialog::ObjectResetsDialog(AreaModel& model, ObjectResetKind kind, bool unsafeMode,
                                       Interaction& interaction, const Captions& captions,
                                       QWidget* parent)
    : QDialog(parent), model_(model), kind_(kind), interaction_(interaction) {
    setObjectName(captions.objectName);
    setWindowTitle(captions.title);

    object_ =
        new VnumChoiceBox(tr("O&bject to load:"), objectVnumChoices(model_), unsafeMode, this);
    object_->setObjectName("objectCombo");
    objectDescription_ = makeLabel("objectDescriptionLabel", this);
    auto* add = dialogButton(tr("&Add"), "addButton", this);
    list_ = new QListWidget(this);
    list_->setObjectName("resetList");
    list_->setUniformItemSizes(true);
    remove_ = dialogButton(tr("Re&move"), "removeButton", this);

    // Ground entries place the object in a room and container entries inside another object, so
    // the place choice lists room vnums or object vnums, and its label later shows a room name or
    // an object description.
    const bool inRoom = kind_ == ObjectResetKind::Ground;
    place_ = new VnumChoiceBox(captions.place,
                               inRoom ? roomVnumChoices(model_) : objectVnumChoices(model_),
                               unsafeMode, this);
    place_->setObjectName("placeCombo");
    placeName_ = makeLabel("placeNameLabel", this);
    // The level mob choice starts with an empty entry, so an entry may name no mob.
    levelMob_ = new VnumChoiceBox(tr("Base object &level on following mob:"),
                                  withBlankChoice(mobileVnumChoices(model_)), unsafeMode, this);
    levelMob_->setObjectName("levelMobCombo");
    levelMobDescription_ = makeLabel("levelMobDescriptionLabel", this);
    auto* note = makeLabel("levelMobNote", this);
    // kLevelMobNote is passed with its length, since a string_view need not end in a null.
    note->setText(QString::fromUtf8(kLevelMobNote.data(), qsizetype(kLevelMobNote.size())));
    note->setWordWrap(true);
    comment_ = new QLineEdit(this);
    comment_->setObjectName("commentEdit");
    auto* commentLabel = new QLabel(tr("&Comment:"), this);
    commentLabel->setBuddy(comment_);

    auto* left = new QVBoxLayout;
    left->addWidget(object_->label());
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(object_, 1);
    addRow->addWidget(add);
    left->addLayout(addRow);
    left->addWidget(objectDescription_);
    left->addWidget(list_, 1);
    left->addWidget(remove_);

    auto* right = new QVBoxLayout;
    // Each choice is stacked as its caption, then the box, then the label that describes the
    // chosen vnum.
    for (auto [box, label] :
         {std::pair{place_, placeName_}, std::pair{levelMob_, levelMobDescription_}}) {
        right->addWidget(box->label());
        right->addWidget(box);
        right->addWidget(label);
    }
    right->addWidget(note);
    right->addWidget(commentLabel);
    right->addWidget(comment_);
    right->addStretch(1);

    layOutListDialog(this, left, right);
    resize(560, 420);

    // These three handlers refresh the description beside a choice whenever its vnum changes,
    // whether it was picked or typed.
    connect(object_, &VnumChoiceBox::vnumChanged, this, [this](const QString& vnum) {
        objectDescription_->setText(fieldText(objectDescriptionLabel(model_, modelText(vnum))));
    });
    connect(place_, &VnumChoiceBox::vnumChanged, this, [this](const QString& vnum) {
        const std::string chosen = modelText(vnum);
        placeName_->setText(fieldText(kind_ == ObjectResetKind::Ground
                                          ? roomNameLabel(model_, chosen)
                                          : objectDescriptionLabel(model_, chosen)));
    });
    connect(levelMob_, &VnumChoiceBox::vnumChanged, this, [this](const QString& vnum) {
        levelMobDescription_->setText(fieldText(mobileDescriptionLabel(model_, modelText(vnum))));
    });
    connect(add, &QPushButton::clicked, this, &ObjectResetsDialog::add);
    // Return in the object choice adds, just as the Add button does.
    addOnReturn(*object_, [this] { this->add(); });
    connect(list_, &QListWidget::currentRowChanged, this, &ObjectResetsDialog::entryPicked);
    keepRowOnShow(*list_, [this] { return selected(); });
    connect(remove_, &QPushButton::clicked, this, &ObjectResetsDialog::removeEntry);

    // The index lives in the model and outlives the dialog, so it is cleared before the list is
    // filled; each visit opens with no entry chosen and the form disabled.
    selected() = -1;
    fillList();
    showSelected();
}

// Returns a reference, so assigning to selected() writes the model's index for this kind; ground
// and container dialogs each keep their own.
int& ObjectResetsDialog::selected() {
    return kind_ == ObjectResetKind::Ground ? model_.currentGroundObjectReset
                                            : model_.currentContainerReset;
}

void ObjectResetsDialog::fillList() {
    // Signals are blocked so that clearing and refilling the list does not reach entryPicked,
    // which would store the form into an entry.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& text : objectResetListTexts(model_, kind_))
        list_->addItem(fieldText(text));
    list_->setCurrentRow(selected());
}

void ObjectResetsDialog::showSelected() {
    const int index = selected();
    // With no entry chosen (-1), the fields are emptied and, together with Remove, disabled, so
    // nothing can be typed that has no entry to go to.
    const bool any = index >= 0;
    if (any) {
        const ObjectResetView view = showObjectReset(model_, kind_, index);
        place_->showVnum(fieldText(view.form.place));
        levelMob_->showVnum(fieldText(view.form.levelMob));
        comment_->setText(fieldText(view.form.comment));
        objectDescription_->setText(fieldText(view.objectDescription));
        placeName_->setText(fieldText(view.placeName));
        levelMobDescription_->setText(fieldText(view.levelMobDescription));
    } else {
        place_->clearChoice();
        levelMob_->clearChoice();
        comment_->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{place_, levelMob_, comment_, remove_})
        w->setEnabled(any);
}

bool ObjectResetsDialog::storeSelected() {
    const int index = selected();
    const auto& entries =
        kind_ == ObjectResetKind::Ground ? model_.groundObjectResets : model_.containerResets;
    // An index outside the entries, -1 included, has nothing to store and counts as success, so
    // picking a first row or pressing OK with no selection goes ahead.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return true;
    const GroundObjectReset& entry = entries[static_cast<std::size_t>(index)];
    // chosenVnum returns the entry's stored text when a choice still names that vnum, so an
    // untouched place or level mob is written back unchanged; the comment is passed as typed.
    const ObjectResetForm form{chosenVnum(*place_, entry.targetVnum),
                               chosenVnum(*levelMob_, entry.anchorMobVnum),
                               modelText(comment_->text())};
    const ResetStoreOutcome outcome = storeObjectReset(model_, kind_, index, form);
    // Every outcome except Invalid counts as stored. On Invalid the builder is told why, and the
    // focus goes to the refused field: the level mob when the core names it, otherwise the place.
    if (outcome.status != ResetStoreStatus::Invalid)
        return true;
    showResetMessage(interaction_, resetStoreMessage(outcome));
    (outcome.field == ResetField::LevelMob ? levelMob_ : place_)->setFocus();
    return false;
}

void ObjectResetsDialog::add() {
    const ResetAddOutcome outcome = addObjectReset(model_, kind_, modelText(object_->vnum()));
    // A refused addition leaves the list and the object choice as they were, so the builder can
    // correct the vnum after the message.
    if (outcome.status != ResetAddStatus::Added) {
        showResetMessage(interaction_, resetAddMessage(resetKindOf(kind_), outcome.status));
        return;
    }
    {
        const QSignalBlocker block(list_);
        // Only the new entry's text is appended, taken as the last of the list texts. Because
        // signals are blocked, the selection and the form stay on the entry already chosen.
        list_->addItem(fieldText(objectResetListTexts(model_, kind_).back()));
    }
    object_->clearChoice();
    objectDescription_->clear();
}

void ObjectResetsDialog::entryPicked(int row) {
    // A negative row arrives when the list is emptied or loses its current row, and the row
    // already shown needs no store, so both are ignored.
    if (row < 0 || row == selected())
        return;
    if (!storeSelected()) {
        // The refused text stays on show for the builder to mend.
        showRow(*list_, selected());
        return;
    }
    // The model's index moves to the new row only after the old entry has been stored.
    selected() = row;
    showSelected();
}

void ObjectResetsDialog::removeEntry() {
    const int index = selected();
    // Unless the core reports the entry removed, neither the list nor the form changes.
    if (removeObjectReset(model_, kind_, index) != ResetRemoveStatus::Removed)
        return;
    {
        const QSignalBlocker block(list_);
        // takeItem gives up the item without deleting it, so it is deleted here; the same index
        // serves both the list row and the model entry.
        delete list_->takeItem(index);
        list_->setCurrentRow(-1);
    }
    selected() = -1;
    showSelected();
}

void ObjectResetsDialog::accept() {
    // A refused store keeps the dialog open with the refused text on show.
    if (!storeSelected())
        return;
    closeDialog();
    QDialog::accept();
}

void ObjectResetsDialog::reject() {
    // Cancel does not store, so only the fields on show are dropped; additions and removals
    // already made stay in the model.
    closeDialog();
    QDialog::reject();
}

void ObjectResetsDialog::closeDialog() {
    // Clearing the model's index makes the next visit start with no entry chosen.
    selected() = -1;
}

} // namespace area
