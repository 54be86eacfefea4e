/*
 * Sets up a column of five buttons, each of which opens one modal dialog over one area-wide
 * section of the model. Every handler follows the same path: document().edit opens an edit
 * labelled with the translated name, recorded::visitPart hands the matching part of the model to a
 * lambda, and the dialog runs with exec() inside that lambda. Because exec() blocks until the
 * dialog closes, the edit spans the whole visit.
 */
#include "gui/editors/area/MiscellaneousPanel.h"

#include "core/Session.h"
#include "core/Settings.h"
#include "core/editing/RecordedEdits.h"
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
    // Each entry gives the button's text (the "&" marks its keyboard mnemonic), its object name
    // and the handler it calls.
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
        recorded::visitPart(recorder, recorded::Visited::AreaHeader, [&](AreaModel& model) {
            // The dialog is built on the stack inside the visit, so it never outlives the model
            // part it was given.
            AreaSectionDialog dialog(model, interaction(), shell().dialogParent());
            dialog.exec();
        });
    });
}

void MiscellaneousPanel::editAreaData() {
    // Read at each opening, as the mode may change while the program runs.
    const bool immortal = isImmortalMode(session().settings);
    document().edit(tr("Area data"), [&](EditRecorder& recorder) {
        recorded::visitPart(recorder, recorded::Visited::AreaData, [&](AreaModel& model) {
            // `immortal` was read before the edit began and is passed as a plain value, so the
            // dialog sees the mode as it stood at opening.
            AreaDataDialog dialog(model, immortal, interaction(), shell().dialogParent());
            dialog.exec();
        });
    });
}

void MiscellaneousPanel::editHelps() {
    document().edit(tr("Helps"), [&](EditRecorder& recorder) {
        recorded::visitPart(recorder, recorded::Visited::Helps, [&](AreaModel& model) {
            // Only the helps vector is passed here, while the other dialogs get the whole model.
            // The shops and specials dialogs also read its mobiles to fill their mob boxes.
            HelpsDialog dialog(model.helps, interaction(), shell().dialogParent());
            dialog.exec();
        });
    });
}

void MiscellaneousPanel::editShops() {
    document().edit(tr("Shops"), [&](EditRecorder& recorder) {
        recorded::visitPart(recorder, recorded::Visited::Shops, [&](AreaModel& model) {
            ShopsDialog dialog(model, interaction(), shell().dialogParent());
            dialog.exec();
        });
    });
}

void MiscellaneousPanel::editSpecials() {
    document().edit(tr("Specials"), [&](EditRecorder& recorder) {
        recorded::visitPart(recorder, recorded::Visited::Specials, [&](AreaModel& model) {
            SpecialsDialog dialog(model, interaction(), shell().dialogParent());
            dialog.exec();
        });
    });
}

} // namespace area
