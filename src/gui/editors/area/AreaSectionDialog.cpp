/*
 * Edits the #AREA line: the creator, level range and name. Three fixed-font, length-limited edits
 * are filled from areaHeaderForm. Three preset buttons can overwrite the level range field. accept
 * passes the typed texts to storeAreaHeader; when it refuses, the dialog stays open with focus on
 * the faulty field.
 */
#include "gui/editors/area/AreaSectionDialog.h"

#include "core/editing/AreaHeaderEditing.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/TypingLimit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace area {

namespace {
// Typing limits for each field. The constructor widens a limit when the stored text is already
// longer.
constexpr int kCreatorLimit = 7;
constexpr int kLevelRangeLimit = 6;
constexpr int kNameLimit = 21;

// Names the edit, gives it the fixed font and caps typing at limit.
QLineEdit* field(const char* name, int limit, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    setFixedFont(edit);
    limitTyping(edit, limit);
    return edit;
}
} // namespace

AreaSectionDialog::AreaSectionDialog(AreaModel& model, Interaction& interaction, QWidget* parent)
    : QDialog(parent), model_(model), interaction_(interaction),
      creator_(field("creatorEdit", kCreatorLimit, this)),
      levelRange_(field("levelRangeEdit", kLevelRangeLimit, this)),
      name_(field("areaNameEdit", kNameLimit, this)) {
    setObjectName("areaSectionDialog");
    setWindowTitle(tr("AREA section"));

    const AreaHeaderForm shown = areaHeaderForm(model_);
    creator_->setText(fieldText(shown.creator));
    levelRange_->setText(fieldText(shown.levelRange));
    name_->setText(fieldText(shown.name));
    // A longer text from a file stays whole: the limit grows to hold it.
    for (auto [edit, limit] :
         {std::pair{creator_, kCreatorLimit}, std::pair{levelRange_, kLevelRangeLimit},
          std::pair{name_, kNameLimit}})
        edit->setMaxLength(std::max(limit, static_cast<int>(edit->text().size())));

    auto* form = new QFormLayout;
    form->addRow(tr("Area &creator:"), creator_);
    form->addRow(tr("&Level range:"), levelRange_);
    form->addRow(tr("Area &name:"), name_);

    auto* presets = new QHBoxLayout;
    // A local table of caption, object name and preset drives the loop that makes the three
    // buttons.
    const struct {
        QString text;
        const char* name;
        LevelRangePreset preset;
    } buttons[] = {{tr("&Hero area"), "heroAreaButton", LevelRangePreset::Hero},
                   {tr("L&ord area"), "lordAreaButton", LevelRangePreset::Lord},
                   {tr("L&egend area"), "legendAreaButton", LevelRangePreset::Legend}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName(b.name);
        // With auto-default off, Return in a field does not press a preset.
        button->setAutoDefault(false);
        // The preset is copied out so the lambda captures a value, not a reference into the
        // buttons array, which ends with the constructor.
        const LevelRangePreset preset = b.preset;
        // Only the field changes; nothing is stored before "OK".
        connect(button, &QPushButton::clicked, this,
                [this, preset] { levelRange_->setText(fieldText(levelRangePresetText(preset))); });
        presets->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(presets);
    layout->addWidget(new OkCancelRow(this, "okButton", "cancelButton"));
}

void AreaSectionDialog::accept() {
    const AreaHeaderForm typed{modelText(creator_->text()), modelText(levelRange_->text()),
                               modelText(name_->text())};
    // Each refusal shows why and moves focus to the field to mend. It returns before
    // QDialog::accept, so the dialog stays open.
    switch (storeAreaHeader(model_, typed)) {
    case AreaHeaderStoreStatus::BlankInCreator:
        interaction_.message(tr("The area creator must be one word without blanks"),
                             tr("AREA section"));
        creator_->setFocus();
        return;
    case AreaHeaderStoreStatus::BraceInLevelRange:
        interaction_.message(tr("The level range cannot hold a '}'"), tr("AREA section"));
        levelRange_->setFocus();
        return;
    case AreaHeaderStoreStatus::Stored:
        break;
    }
    QDialog::accept();
}

} // namespace area
