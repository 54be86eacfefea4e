#include "gui/editors/area/MiscellaneousPanel.h"

#include "core/Session.h"
#include "core/Settings.h"
#include "gui/base/Document.h"
#include "gui/editors/area/AreaDataDialog.h"
#include "gui/editors/area/AreaSectionDialog.h"
#include "gui/editors/area/HelpsDialog.h"
#include "gui/editors/area/ShopsDialog.h"
#include "gui/editors/area/SpecialsDialog.h"
#include "gui/widgets/ButtonColumn.h"

namespace area {

MiscellaneousPanel::MiscellaneousPanel(Shell& shell, QWidget* parent)
    : Panel(shell, PanelKind::Miscellaneous, parent) {
    layOutButtonColumn(
        this,
        {
            {tr("&AREA Section"), "areaSectionButton", [this] { editAreaSection(); }},
            {tr("AREA&DATA Section"), "areaDataButton", [this] { editAreaData(); }},
            {tr("&Helps"), "helpsButton", [this] { editHelps(); }},
            {tr("&Shops"), "shopsButton", [this] { editShops(); }},
            {tr("S&pecials"), "specialsButton", [this] { editSpecials(); }},
        },
        180);
}

// Each dialog runs inside its edit: additions, removals and stores of one visit are one step,
// and a visit that changed nothing records nothing.

void MiscellaneousPanel::editAreaSection() {
    document().edit(tr("AREA section"), [&](EditRecorder& recorder) {
        recorder.touchPart(ModelPart::Header);
        AreaSectionDialog dialog(recorder.model(), interaction(), shell().dialogParent());
        dialog.exec();
    });
}

void MiscellaneousPanel::editAreaData() {
    // Read at each opening, as the mode may change while the program runs.
    const bool immortal = isImmortalMode(session().settings);
    document().edit(tr("Area data"), [&](EditRecorder& recorder) {
        recorder.touchPart(ModelPart::AreaData);
        AreaDataDialog dialog(recorder.model(), immortal, interaction(), shell().dialogParent());
        dialog.exec();
    });
}

void MiscellaneousPanel::editHelps() {
    document().edit(tr("Helps"), [&](EditRecorder& recorder) {
        recorder.touchPart(ModelPart::Helps);
        HelpsDialog dialog(recorder.model().helps, interaction(), shell().dialogParent());
        dialog.exec();
    });
}

void MiscellaneousPanel::editShops() {
    document().edit(tr("Shops"), [&](EditRecorder& recorder) {
        recorder.touchPart(ModelPart::Shops);
        ShopsDialog dialog(recorder.model(), interaction(), shell().dialogParent());
        dialog.exec();
    });
}

void MiscellaneousPanel::editSpecials() {
    document().edit(tr("Specials"), [&](EditRecorder& recorder) {
        recorder.touchPart(ModelPart::Specials);
        SpecialsDialog dialog(recorder.model(), interaction(), shell().dialogParent());
        dialog.exec();
    });
}

} // namespace area
