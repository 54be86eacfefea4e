#pragma once

#include "core/model/AreaModel.h"

#include <string_view>

namespace area {

// The "Special:" choice of the mobile panel: 0 for "None", n + 1 for procedure n of
// kSpecialProcedureNames. A mobile's special is the first `Special` record for its vnum.
// -1 when that record names a procedure the game does not know.
int specialChoiceOf(const AreaModel& model, std::string_view mobVnum);

// Makes the mobile's special match the choice: "None" removes its records, a name changes
// its first record or appends one. A choice equal to what is stored changes nothing, and -1
// (no choice) keeps what is stored.
void storeSpecialChoice(AreaModel& model, std::string_view mobVnum, int choice);

} // namespace area
