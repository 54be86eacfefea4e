/*
 * Sets up the shared object resets dialog for container loads, with the Container kind, the window
 * title, the target picker's label and the object name.
 */
#include "gui/editors/resets/ContainerObjectResetsDialog.h"

namespace area {

ContainerObjectResetsDialog::ContainerObjectResetsDialog(AreaModel& model, bool unsafeMode,
                                                         Interaction& interaction, QWidget* parent)
    : ObjectResetsDialog(model, ObjectResetKind::Container, unsafeMode, interaction,
                         {tr("Objects loading in containers"), tr("C&ontainer to load in:"),
                          "containerObjectResetsDialog"},
                         parent) {}

} // namespace area
