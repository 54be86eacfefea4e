/*
 * Gives the resets panel a column of five buttons, each opening one reset dialog. Each button runs
 * its dialog modally inside a document edit. recorded::visitPart hands the dialog the area model
 * under a Visited kind naming the part being changed, so whatever the dialog does to the model is
 * recorded under the edit's caption. For four of the dialogs, unsafe mode is read from the
 * session's settings when the button is pressed and passed in; the mob dialog gets the settings
 * and reads it itself.
 */
#include "gui/editors/resets/ResetsPanel.h"

#include "core/Session.h"
#include "core/Settings.h"
#include "core/editing/RecordedEdits.h"
#include "gui/base/Document.h"
#include "gui/editors/resets/ContainerObjectResetsDialog.h"
#include "gui/editors/resets/DoorResetsDialog.h"
#include "gui/editors/resets/GroundObjectResetsDialog.h"
#include "gui/editors/resets/MobResetsDialog.h"
#include "gui/editors/resets/RandomExitResetsDialog.h"
#include "gui/widgets/ButtonColumn.h"

namespace area {

ResetsPanel::ResetsPanel(Shell& shell, QWidget* parent) : Panel(shell, PanelKind::Resets, parent) {
    // Each entry pairs a caption with the button's object name and the handler the button runs.
    layOutButtonColumn(
        this,
        {
            {tr("&Mob and object resets (M/G/E)"), "mobResetsButton", [this] { editMobResets(); }},
            {tr("Resets for objects loading on &ground (O)"), "groundResetsButton",
             [this] { editGroundResets(); }},
            {tr("Resets for objects loading in &containers (P)"), "containerResetsButton",
             [this] { editContainerResets(); }},
            {tr("&Door resets (D)"), "doorResetsButton", [this] { editDoorResets(); }},
            {tr("&Randomized exits (R)"), "randomExitsButton", [this] { editRandomExits(); }},
        },
        300);
}

// Each dialog runs inside its edit: additions, removals and stores of one visit (the object
// resets dialogs opened from it included) are one step, and a visit that changed nothing
// records nothing.

void ResetsPanel::editMobResets() {
    document().edit(tr("Mob and object resets"), [&](EditRecorder& recorder) {
        recorded::visitPart(recorder, recorded::Visited::MobResets, [&](AreaModel& model) {
            // The mob dialog receives the settings rather than a flag, since it reads unsafe mode
            // itself when it opens.
            MobResetsDialog dialog(model, session().settings, interaction(),
                                   shell().dialogParent());
            dialog.exec();
        });
    });
}

void ResetsPanel::editGroundResets() {
    // Read before the edit begins, so the setting in force when the button was pressed holds for
    // the whole visit.
    const bool unsafeMode = isUnsafeMode(session().settings);
    document().edit(tr("Objects loading on ground"), [&](EditRecorder& recorder) {
        recorded::visitPart(recorder, recorded::Visited::GroundObjectResets, [&](AreaModel& model) {
            GroundObjectResetsDialog dialog(model, unsafeMode, interaction(),
                                            shell().dialogParent());
            // The dialog lives in this lambda and exec returns only once it is closed, so the
            // dialog never outlives the model reference visitPart hands it.
            dialog.exec();
        });
    });
}

void ResetsPanel::editContainerResets() {
    const bool unsafeMode = isUnsafeMode(session().settings);
    document().edit(tr("Objects loading in containers"), [&](EditRecorder& recorder) {
        recorded::visitPart(recorder, recorded::Visited::ContainerObjectResets,
                            [&](AreaModel& model) {
                                ContainerObjectResetsDialog dialog(model, unsafeMode, interaction(),
                                                                   shell().dialogParent());
                                dialog.exec();
                            });
    });
}

void ResetsPanel::editDoorResets() {
    const bool unsafeMode = isUnsafeMode(session().settings);
    document().edit(tr("Door resets"), [&](EditRecorder& recorder) {
        recorded::visitPart(recorder, recorded::Visited::DoorResets, [&](AreaModel& model) {
            DoorResetsDialog dialog(model, unsafeMode, interaction(), shell().dialogParent());
            dialog.exec();
        });
    });
}

void ResetsPanel::editRandomExits() {
    const bool unsafeMode = isUnsafeMode(session().settings);
    document().edit(tr("Randomized exits"), [&](EditRecorder& recorder) {
        recorded::visitPart(recorder, recorded::Visited::RandomExitResets, [&](AreaModel& model) {
            RandomExitResetsDialog dialog(model, unsafeMode, interaction(), shell().dialogParent());
            dialog.exec();
        });
    });
}

} // namespace area
