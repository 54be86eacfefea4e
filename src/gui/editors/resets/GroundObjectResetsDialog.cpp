/*
 * Sets up the shared object resets dialog for ground loads, with the Ground kind, the title, the
 * room picker's label and the object name.
 */
#include "gui/editors/resets/GroundObjectResetsDialog.h"

namespace area {

GroundObjectResetsDialog::GroundObjectResetsDialog(AreaModel& model, bool unsafeMode,
                                                   Interaction& interaction, QWidget* parent)
    : ObjectResetsDialog(
          model, ObjectResetKind::Ground, unsafeMode, interaction,
          {tr("Objects loading on ground"), tr("&Room to load in:"), "groundObjectResetsDialog"},
          parent) {}

} // namespace area
