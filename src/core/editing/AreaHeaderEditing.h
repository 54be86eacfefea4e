#pragma once

#include "core/model/AreaModel.h"
#include "core/model/Vocabulary.h"

#include <span>
#include <string>
#include <string_view>

namespace area {

// ---- the #AREA line -----------------------------------------------------------------------

// The level ranges the "AREA section" dialog's buttons put into its level range field.
enum class LevelRangePreset { Hero, Lord, Legend };
std::string_view levelRangePresetText(LevelRangePreset preset);

// What the builder typed in the "AREA section" dialog.
struct AreaHeaderForm {
    std::string creator;
    std::string levelRange;
    std::string name;
};

AreaHeaderForm areaHeaderForm(const AreaModel& model);

enum class AreaHeaderStoreStatus {
    Stored,
    // The creator is one word on the #AREA line: a blank in it would move the rest of the
    // line into the area's name when the file is read again.
    BlankInCreator,
    // The level range stands in braces: a '}' in it would end them early.
    BraceInLevelRange,
};

// Stores the three texts as typed ('~' dropped). A refused form changes nothing.
AreaHeaderStoreStatus storeAreaHeader(AreaModel& model, const AreaHeaderForm& form);

// ---- the #AREADATA section ----------------------------------------------------------------

// The "Flags for area:" list: four entries, six in immortal mode; position n is bit n.
std::span<const FlagEntry> areaFlagEntries(bool immortalMode);

// What the "Area Data" dialog shows and the builder typed; `flagBits` is the sum of the
// selected list entries' bit values.
struct AreaDataForm {
    AreaData texts; // every field but areaFlags
    double flagBits = 0;
};

AreaDataForm areaDataForm(const AreaModel& model);
// The stored area flags as a number, for the list to show.
double areaFlagBits(const AreaModel& model);

enum class AreaDataStoreStatus {
    Stored,
    // A field that stands as one word on its line holds a blank (`field` names it).
    NotOneWord,
    // Seeker fields were given without all of condition, command and mob, which the line
    // needs to be read back.
    SeekerIncomplete,
};

struct AreaDataStoreOutcome {
    AreaDataStoreStatus status = AreaDataStoreStatus::Stored;
    std::string_view field; // the dialog's caption of the refused field
};

// Stores the form. Area flag bits the list does not show (bits 16 and 32 outside immortal
// mode, bits of other tools) are kept; while the flags stay what they were their text is
// kept as written. Only fields the builder changed are checked, so a file's own values never
// block a store. A refused form changes nothing.
AreaDataStoreOutcome storeAreaData(AreaModel& model, const AreaDataForm& form, bool immortalMode);

} // namespace area
