/*
 * Armor's edit-type step: the dialog shows the layout's caption and text with two accept-role
 * buttons and Cancel. Each of the two buttons records its ArmorFollowOn in choice_ and then
 * accepts.
 */
#include "gui/editors/objects/ArmorDialog.h"

#include "gui/base/FieldText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

ArmorDialog::ArmorDialog(const ValueLayout& layout, QWidget* parent) : QDialog(parent) {
    setObjectName("armorDialog");
    setWindowTitle(fieldText(layout.caption));
    auto* note = new QLabel(fieldText(layout.text), this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    auto* shield =
        buttons->addButton(fieldText(kShieldChargesButton), QDialogButtonBox::AcceptRole);
    shield->setObjectName("shieldChargesButton");
    auto* archery = buttons->addButton(fieldText(kArcheryModsButton), QDialogButtonBox::AcceptRole);
    archery->setObjectName("archeryModsButton");
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    // choose sets choice_ before calling accept, so choice() already holds the value when exec
    // returns Accepted.
    connect(shield, &QPushButton::clicked, this, [this] { choose(ArmorFollowOn::ShieldCharges); });
    connect(archery, &QPushButton::clicked, this, [this] { choose(ArmorFollowOn::ArcheryMods); });
    // Only rejected is connected; the box's accepted signal, also emitted by the two buttons, has
    // no receiver here.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(note);
    layoutBox->addWidget(buttons);
}

void ArmorDialog::choose(ArmorFollowOn which) {
    choice_ = which;
    accept();
}

} // namespace area
