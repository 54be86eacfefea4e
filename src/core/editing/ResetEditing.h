#pragma once

// What the reset dialogs share: outcomes, messages, the labels beside their choices and the
// marks on list lines of resets that name a vnum the area lacks.

#include "core/model/AreaModel.h"
#include "core/model/WearPositions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace area {

enum class ResetKind { Mob, Equipment, Ground, Container, Door, RandomExit };

// The typed field a store or an add refused.
enum class ResetField { None, Mobile, Object, Room, Container, LevelMob, Limit, ExitCount };

enum class ResetAddStatus {
    Added,
    NothingChosen, // the dialogs do nothing, except "Randomized exits": "Please select a reset"
    NotAVnum,      // a typed vnum that is no plain number (unsafe mode)
    AlreadyExists, // "Reset already exists" (randomized exits; index names the entry)
    NoEntry,       // the entry to add to is gone
};
struct ResetAddOutcome {
    ResetAddStatus status = ResetAddStatus::NoEntry;
    int index = -1; // where the new entry stands, or the existing one
};

enum class ResetStoreStatus { Stored, Invalid, NoEntry };
struct ResetStoreOutcome {
    ResetStoreStatus status = ResetStoreStatus::NoEntry;
    ResetField field = ResetField::None; // what was refused, when Invalid
    bool changed = false;                // false: the record is exactly as it was
};

enum class ResetRemoveStatus { Removed, NoEntry };

struct ResetMessage {
    std::string_view text;
    std::string_view caption;
};
// The message box for an add, or none when the dialog silently does nothing.
std::optional<ResetMessage> resetAddMessage(ResetKind kind, ResetAddStatus status);
// The message box for a refused store, or none.
std::optional<ResetMessage> resetStoreMessage(const ResetStoreOutcome& outcome);

// Appended to a list line whose vnum names no record of the area.
inline constexpr std::string_view kMissingMark = " (missing)";
// A label's text for a vnum that names no record of the area.
inline constexpr std::string_view kMissingLabel = "(missing)";

// Vnums compare as the game reads them ("0100" names 100); texts that are no number compare
// as they stand.
bool sameVnum(std::string_view a, std::string_view b);

// The records of one kind by vnum, built once so that marking a long list stays linear.
class VnumLookup {
  public:
    template <class Records> explicit VnumLookup(const Records& records) {
        for (std::size_t i = 0; i < records.size(); ++i)
            add(records[i].vnum, i);
    }
    bool has(std::string_view vnum) const { return find(vnum) >= 0; }
    int find(std::string_view vnum) const;

  private:
    void add(const std::string& vnum, std::size_t index);
    std::unordered_map<long long, int> numbers_;
    std::unordered_map<std::string, int> texts_;
};

// The list line of a reset naming `vnum`: the vnum, marked when the area lacks it.
std::string markedVnum(std::string_view vnum, const VnumLookup& lookup);

// Appends two blanks and the first line of `text`, when it has one.
void appendFirstLine(std::string& line, std::string_view text);

// The list line of a reset naming `vnum` of `records`: the marked vnum and, when the area
// holds the record, what tells it apart (a short description, a room's name) after two
// blanks, its first line only so the row stays one line high.
template <class Records, class Text>
std::string describedVnum(std::string_view vnum, const VnumLookup& lookup, const Records& records,
                          Text textOf) {
    std::string line = markedVnum(vnum, lookup);
    if (const int found = lookup.find(vnum); found >= 0)
        appendFirstLine(line, textOf(records[static_cast<std::size_t>(found)]));
    return line;
}

// Labels beside the choices: empty for no vnum, kMissingLabel for one the area lacks.
std::string mobileDescriptionLabel(const AreaModel& model, std::string_view vnum);
std::string objectDescriptionLabel(const AreaModel& model, std::string_view vnum);
std::string roomNameLabel(const AreaModel& model, std::string_view vnum);

// The drop-downs' entries: every vnum of the kind, in the area's order.
std::vector<std::string> mobileVnumChoices(const AreaModel& model);
std::vector<std::string> objectVnumChoices(const AreaModel& model);
std::vector<std::string> roomVnumChoices(const AreaModel& model);

// "Wear position:" entries: "None", then the game's wear positions; the stored wear
// location is the position minus one.
inline constexpr std::array<std::string_view, kWearPositions.size() + 1> kWearPositionNames = [] {
    std::array<std::string_view, kWearPositions.size() + 1> names{"None"};
    for (std::size_t i = 0; i < kWearPositions.size(); ++i)
        names[i + 1] = kWearPositions[i].name;
    return names;
}();
// The drop-down position of a stored wear location ("" and "-1" are "None"), or -1 when the
// text names no entry.
int wearPositionOf(std::string_view wearLocation);

namespace detail {
// One key per vnum as the game reads it: the number's decimal text, or the text itself.
std::string vnumKey(std::string_view vnum);
// A typed vnum without its surrounding blanks; nullopt when it is no plain number.
std::optional<std::string> typedVnum(std::string_view typed);
// A typed vnum field that may stay empty.
std::optional<std::string> typedOptionalVnum(std::string_view typed);
// A typed signed whole number ("-1", "5").
std::optional<std::string> typedWholeNumber(std::string_view typed);
// A comment stays on its one line: line breaks and TABs become blanks, '~' goes, and trailing
// blanks go (the written line would lose them).
std::string commentText(std::string_view typed);
} // namespace detail

} // namespace area
