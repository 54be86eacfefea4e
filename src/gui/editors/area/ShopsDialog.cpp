/*
 * Lists the area's shops by keeper vnum and edits the traded types and hours of the selected one.
 * A ShopsEditor over model.shops owns the list and the selection. The widgets only hold what is
 * typed. Whenever the selection moves or the dialog closes, typedDetails() reads the form and
 * hands it to the editor. Then fillList() and showSelected() repaint the widgets from the editor.
 * The form must always be read before showSelected() overwrites it, or the typed values are lost.
 */
#include "gui/editors/area/ShopsDialog.h"

#include "core/model/Vocabulary.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/ReturnAdds.h"
#include "gui/widgets/RowOnShow.h"
#include "gui/widgets/VocabularyText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

ShopsDialog::ShopsDialog(AreaModel& model, Interaction& interaction, QWidget* parent)
    : QDialog(parent), model_(model), editor_(model.shops), interaction_(interaction) {
    setObjectName("shopsDialog");
    setWindowTitle(tr("Shops"));
    mob_ = new ChoiceBox(tr("&Mob:"), this);
    mob_->setObjectName("mobCombo");
    // The box rows follow the order of model_.mobiles. Index -1 leaves no mob chosen, and add()
    // turns that into an empty keeper, which the editor answers with NoMob.
    for (const Mobile& mobile : model_.mobiles)
        mob_->addItem(fieldText(mobile.vnum));
    mob_->setCurrentIndex(-1);
    auto* addEdit = dialogButton(tr("Add/edit"), "addEditButton", this);
    auto* addOnly = dialogButton(tr("Add"), "addButton", this);
    list_ = new QListWidget(this);
    list_->setObjectName("shopList");
    remove_ = dialogButton(tr("Remove"), "removeButton", this);
    types_ = new QListWidget(this);
    types_->setObjectName("tradedTypesList");
    // MultiSelection makes each click toggle a row, so several types can be picked. Each row's
    // position is also its index in itemTypes(), and that position is what typePositions stores.
    types_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const EnumEntry& type : itemTypes())
        types_->addItem(vocabularyText(type.name));
    openHour_ = new QLineEdit(this);
    openHour_->setObjectName("openHourEdit");
    makeNumberField(openHour_, NumberTyping::Digits);
    closeHour_ = new QLineEdit(this);
    closeHour_->setObjectName("closeHourEdit");
    makeNumberField(closeHour_, NumberTyping::Digits);

    auto* left = new QVBoxLayout;
    left->addWidget(mob_->label());
    left->addWidget(mob_);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(addEdit);
    addRow->addWidget(addOnly);
    left->addLayout(addRow);
    left->addWidget(list_, 1);
    left->addWidget(remove_);

    auto* typesLabel = new QLabel(tr("&Types of objects traded"), this);
    typesLabel->setBuddy(types_);
    auto* note = new QLabel(tr("Note: Only first 5 types selected will be traded."), this);
    note->setObjectName("tradedTypesNote");
    auto* hourForm = new QFormLayout;
    hourForm->addRow(tr("&Opening hour:"), openHour_);
    hourForm->addRow(tr("&Closing hour:"), closeHour_);
    auto* right = new QVBoxLayout;
    right->addWidget(typesLabel);
    right->addWidget(types_, 1);
    right->addWidget(note);
    right->addLayout(hourForm);

    layOutListDialog(this, left, right);
    resize(520, 520);

    connect(addEdit, &QPushButton::clicked, this, [this] { add(true); });
    connect(addOnly, &QPushButton::clicked, this, [this] { add(false); });
    // Return in the mob box does the same as "Add/edit".
    addOnReturn(*mob_, [this] { add(true); });
    connect(list_, &QListWidget::currentRowChanged, this, &ShopsDialog::shopPicked);
    // The editor's selection is passed as the row to keep, so the list follows the editor rather
    // than its own state.
    keepRowOnShow(*list_, [this] { return editor_.selected(); });
    connect(remove_, &QPushButton::clicked, this, &ShopsDialog::removeShop);

    // Fills the list first and only then shows the details, because showSelected() reads the
    // editor's selection that fillList() has just mirrored.
    fillList();
    showSelected();
}

ShopDetails ShopsDialog::typedDetails() const {
    ShopDetails details;
    // The positions come out in ascending row order. For example, rows 2 and 5 selected give {2,
    // 5}.
    for (int row = 0; row < types_->count(); ++row)
        if (types_->item(row)->isSelected())
            details.typePositions.push_back(row);
    details.openHour = modelText(openHour_->text());
    details.closeHour = modelText(closeHour_->text());
    return details;
}

void ShopsDialog::fillList() {
    // Without the blocker, clear() and setCurrentRow() would emit currentRowChanged. That would
    // call shopPicked mid-refresh and store a half-repainted form.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const Shop& shop : editor_.shops())
        list_->addItem(fieldText(shop.keeperVnum));
    // A selection of -1 leaves the list with no current row.
    list_->setCurrentRow(editor_.selected());
}

void ShopsDialog::showSelected() {
    const int selected = editor_.selected();
    const bool any = selected >= 0;
    types_->clearSelection();
    if (any) {
        // shopDetails turns the stored shop back into type positions and hour texts, the same
        // shape that typedDetails() produces.
        const ShopDetails shown = shopDetails(editor_.shops()[static_cast<std::size_t>(selected)]);
        for (int position : shown.typePositions)
            types_->item(position)->setSelected(true);
        openHour_->setText(fieldText(shown.openHour));
        closeHour_->setText(fieldText(shown.closeHour));
    } else {
        openHour_->clear();
        closeHour_->clear();
    }
    types_->scrollToTop();
    // With no shop selected, the detail widgets and "Remove" are disabled, so nothing can be typed
    // for a shop that doesn't exist.
    for (QWidget* w : std::initializer_list<QWidget*>{types_, openHour_, closeHour_, remove_})
        w->setEnabled(any);
}

void ShopsDialog::add(bool thenEdit) {
    // Index -1 gives an empty keeper, and the editor reports NoMob rather than this code checking
    // it.
    const std::string keeper =
        mob_->currentIndex() < 0 ? std::string() : modelText(mob_->currentText());
    const ShopAddOutcome outcome = editor_.add(keeper);
    switch (outcome.status) {
    case ShopAddStatus::NoMob:
        interaction_.message(tr("Please select a mob"), tr("No mob selected"));
        return;
    case ShopAddStatus::Exists:
        interaction_.message(tr("Shop already exists"), tr("Shop exits"));
        return;
    case ShopAddStatus::Added:
        break;
    }
    // Only a successful add clears the mob choice; after a refusal the choice stays so it can be
    // corrected.
    mob_->setCurrentIndex(-1);
    if (thenEdit) {
        // The form still shows the previously selected shop, so passing typedDetails() stores it
        // there before the selection moves to the new shop. "Add" alone keeps both the selection
        // and the form unchanged.
        editor_.select(outcome.index, typedDetails());
        fillList();
        showSelected();
    } else {
        fillList();
    }
}

void ShopsDialog::shopPicked(int row) {
    // typedDetails() is read while the widgets still show the old shop; showSelected() then
    // replaces them with the new one.
    editor_.select(row, typedDetails());
    showSelected();
}

void ShopsDialog::removeShop() {
    // When the editor removes nothing, the widgets are left as they are.
    if (!editor_.remove())
        return;
    fillList();
    showSelected();
}

void ShopsDialog::accept() {
    const ShopDetails typed = typedDetails();
    // "OK" hands the typed form to finish, whereas reject passes nullptr, so Cancel does not store
    // the form.
    editor_.finish(&typed);
    QDialog::accept();
}

void ShopsDialog::reject() {
    editor_.finish(nullptr);
    QDialog::reject();
}

} // namespace area
