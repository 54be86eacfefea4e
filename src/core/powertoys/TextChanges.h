#pragma once

// What the text tools of the Power toys share: a plan of text changes that a dialog previews
// and the builder confirms, and applying the confirmed ones to the area.

#include "core/editing/ModelChange.h"
#include "core/model/AreaModel.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace area {

// A text field of the area a tool may change.
enum class TextSlot {
    RoomName,
    RoomDescription,
    RoomExtraDescription, // item: the extra description's index
    ExitDescription,      // item: the direction
    MobileLongDescription,
    MobileDescription,
    ObjectExtraDescription, // item: the extra description's index
    HelpText,
    MobResetComment,
    GroundObjectResetComment,
    ContainerResetComment,
    DoorResetComment,
    RandomExitResetComment,
};

// One text a tool would change: where it stands, what it holds and what it would hold.
struct TextChange {
    TextSlot slot = TextSlot::RoomName;
    int record = -1; // index in the slot's collection
    int item = -1;   // index inside the record, where the slot has one
    std::string before;
    std::string after;

    bool operator==(const TextChange&) const = default;
};

// What a tool would do to the area: its changes in the area's order, and a note on what it
// leaves alone (empty when nothing needs saying).
struct TextPlan {
    std::vector<TextChange> changes;
    std::string note;
};

// The text a change names, or nullptr when the area no longer has it.
const std::string* textAt(const AreaModel& model, TextSlot slot, int record, int item);

// The collection holding the slot's records, for the edit to record them.
ModelPart partOf(TextSlot slot);

// Where a change stands, as the preview lists it: "Room 8101 description", "Object 8102
// extra chest lid", "M 0 8100 4 8108".
std::string placeLabel(const AreaModel& model, const TextChange& change);

struct TextApplyOutcome {
    int applied = 0;
    int stale = 0; // changes whose text no longer reads as their `before`: left alone
};

// Puts each change's `after` in place. A change whose text is gone or no longer `before`
// (the area changed since the plan) is left alone, so a stale plan never overwrites work.
// A reset comment also goes into the line kept from the file, so the line keeps what this
// program does not read (a related game's extra numbers) while it still reads the same.
TextApplyOutcome applyTextChanges(AreaModel& model, std::span<const TextChange> changes);

// A one-line excerpt of a long text for the preview: about `width` characters around byte
// `at`, line ends shown as a pilcrow, "..." where text was cut.
std::string textExcerpt(std::string_view text, std::size_t at, std::size_t width = 60);

// Where two texts first differ (the shorter's length when one begins the other).
std::size_t firstDifference(std::string_view a, std::string_view b);

// "No changes", "1 change", "12 changes".
std::string changeCountText(std::size_t count);

} // namespace area
