#pragma once

// "Auto Comments": the comment after the '*' of each reset line, built from the records the
// line names, so a reader of the file sees what loads where:
//   M  "Mob loads: a grey seagull in The Cliff Path"
//   O  "a sea chest loads in The Keeper's Hall"
//   P  "a storm lantern loads in container: a sea chest"
//   D  "north door in Before the Lighthouse is closed"
//   R  "Randomizes 2 exits in The Flooded Cellar"

#include "core/powertoys/TextChanges.h"

namespace area {

struct AutoCommentOptions {
    bool mobResets = true;
    bool groundObjectResets = true;
    bool containerResets = true;
    bool doorResets = true;
    bool randomExitResets = true;
    bool replaceExisting = false; // otherwise only comments that are empty (or blanks) are filled
};

// The comments of the chosen kinds that would change. A reset naming a record (or door) the
// area lacks is skipped, as a comment naming it would be wrong once the vnum is mended; the
// note counts them. Names lose their colour codes; a comment is one line without '~'.
TextPlan planAutoComments(const AreaModel& model, const AutoCommentOptions& options);

} // namespace area
