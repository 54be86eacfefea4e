#pragma once

// "Mass Auto Format": the description formatter of the panels run over every description of
// the chosen kinds at once.

#include "core/powertoys/TextChanges.h"

namespace area {

struct MassAutoFormatOptions {
    int spacing = 2; // blanks after a sentence, as "Format (2sp)" and "Format (1sp)"
    bool roomDescriptions = true;
    bool roomExtraDescriptions = true;
    bool mobileDescriptions = true; // the full description the mobile panel formats
    bool objectExtraDescriptions = true;
    bool helpTexts = false; // help texts often hold tables the formatter would run together
};

// Every non-empty text of the chosen kinds that formatting changes. Empty texts stay empty.
TextPlan planMassAutoFormat(const AreaModel& model, const MassAutoFormatOptions& options);

} // namespace area
