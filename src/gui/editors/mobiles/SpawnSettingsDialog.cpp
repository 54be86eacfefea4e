/*
 * Edits one mobile's spawn through a SpawnForm. showSpawn copies spawnForm(mobile_) into a combo
 * box, a multi-selection list and three line fields. accept builds a SpawnForm from those controls
 * and passes it to storeSpawn before closing. "Clear spawn" calls clearSpawn, refreshes the fields
 * and closes as accepted. The condition and the types travel as plain row indices, so the controls
 * must list kSpawnConditionNames and kSpawnTypeNames in table order.
 */
#include "gui/editors/mobiles/SpawnSettingsDialog.h"

#include "core/editing/MobileSpawn.h"
#include "gui/base/FieldText.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/SingleLineValidator.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

namespace {
// A string_view need not end in a terminator, so its size is passed explicitly.
QString viewText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

SpawnSettingsDialog::SpawnSettingsDialog(Mobile& mobile, QWidget* parent)
    : QDialog(parent), mobile_(mobile), condition_(new QComboBox(this)),
      types_(new QListWidget(this)), vnum_(new QLineEdit(this)), room_(new QLineEdit(this)),
      message_(new QLineEdit(this)) {
    setWindowTitle(tr("Spawn settings"));
    condition_->setObjectName("spawnCondition");
    types_->setObjectName("spawnTypes");
    vnum_->setObjectName("spawnVnum");
    room_->setObjectName("spawnRoom");
    message_->setObjectName("spawnMessage");

    // Items are added in table order, so row k of each control is the index k that SpawnForm uses.
    for (auto name : kSpawnConditionNames)
        condition_->addItem(viewText(name));
    for (auto name : kSpawnTypeNames)
        types_->addItem(viewText(name));
    // MultiSelection makes each click toggle its row, so any number of spawn types can be chosen,
    // including none.
    types_->setSelectionMode(QAbstractItemView::MultiSelection);
    // AdjustToContents sizes the list to fit its rows.
    types_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The game shows the message as one line, and the file holds it up to its ~.
    message_->setValidator(new SingleLineValidator(this));
    // Deliberate: the spawn vnums take numbers only; the game reads nothing else there.
    makeNumberField(vnum_, NumberTyping::SignedDigits);
    makeNumberField(room_, NumberTyping::SignedDigits);

    auto* form = new QFormLayout;
    form->addRow(tr("Condition:"), condition_);
    form->addRow(tr("Spawn type:"), types_);
    form->addRow(tr("Vnum of mob/object spawned:"), vnum_);
    form->addRow(tr("Vnum of room mob/object is loaded in:"), room_);
    form->addRow(tr("Spawn message:"), message_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    // A ResetRole button emits neither accepted nor rejected, so it gets its own connection to
    // clearSpawnAndClose.
    auto* clear = buttons->addButton(tr("Clear spawn"), QDialogButtonBox::ResetRole);
    clear->setObjectName("clearSpawnButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &SpawnSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SpawnSettingsDialog::reject);
    connect(clear, &QPushButton::clicked, this, &SpawnSettingsDialog::clearSpawnAndClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The fields are shown last, once both controls hold their rows, so the stored indices have
    // rows to select.
    showSpawn();
}

void SpawnSettingsDialog::showSpawn() {
    SpawnForm shown = spawnForm(mobile_);
    condition_->setCurrentIndex(shown.condition);
    // Earlier selections are dropped first, because showSpawn also runs again after a clear.
    types_->clearSelection();
    for (int k : shown.types)
        types_->item(k)->setSelected(true);
    vnum_->setText(fieldText(shown.vnum));
    room_->setText(fieldText(shown.room));
    message_->setText(fieldText(shown.message));
}

void SpawnSettingsDialog::accept() {
    SpawnForm form;
    form.condition = condition_->currentIndex();
    // The selected rows are collected in ascending order; with rows 0 and 2 selected, form.types
    // is {0, 2}.
    for (int k = 0; k < types_->count(); ++k) {
        if (types_->item(k)->isSelected())
            form.types.push_back(k);
    }
    // The spawn vnums stay as text; storeSpawn receives them exactly as typed.
    form.vnum = modelText(vnum_->text());
    form.room = modelText(room_->text());
    form.message = modelText(message_->text());
    // Without a condition there is nothing to store: "Clear spawn" removes a spawn.
    storeSpawn(mobile_, form);
    QDialog::accept();
}

// The fields are refreshed from the cleared mobile and the dialog then closes as Accepted, so the
// exec result alone does not tell a clear from an OK.
void SpawnSettingsDialog::clearSpawnAndClose() {
    clearSpawn(mobile_);
    showSpawn();
    QDialog::accept();
}

} // namespace area
