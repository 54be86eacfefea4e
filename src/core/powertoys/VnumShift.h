#pragma once

// The vnum shifter: moves every room, mobile and object of the area by one amount and keeps
// every reference pointing at the record it named.
//
// Deliberate: a reference (an exit's destination or key, a reset's mobile, room or object, a
// shop's keeper, an object value that holds a vnum...) is rewritten only when it names a
// record of this area of the field's kind; one that names nothing here (a room of another area, a
// global object) keeps its number. The global objects 138 to 156 keep their vnums, and so do
// the references to them.

#include "core/model/AreaModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace area {

enum class VnumKind { Room, Mobile, Object };

enum class VnumShiftStatus {
    Shifted,    // every record moved (an amount of 0 moves nothing)
    Negative,   // a record would get a vnum below 1; nothing changed
    TooLarge,   // a record would get a vnum above kLargestVnum; nothing changed
    SharedVnum, // two records of one kind would get the same vnum; nothing changed
    // a reference to another area's record would come to name a moved record; nothing changed
    ForeignReference,
};

inline constexpr std::int64_t kLargestVnum = 2147483647;
// Objects every area may load; their vnums belong to the game, not to the area.
inline constexpr int kFirstGlobalObject = 138;
inline constexpr int kLastGlobalObject = 156;

struct VnumShiftOutcome {
    VnumShiftStatus status = VnumShiftStatus::Shifted;
    std::int64_t amount = 0;
    // The record that made the shift refused: its kind, vnum and the vnum it would get; for
    // SharedVnum, `otherVnum` is the vnum of the record that has or gets `newVnum` too.
    VnumKind kind = VnumKind::Room;
    std::int64_t oldVnum = 0;
    std::int64_t newVnum = 0;
    std::int64_t otherVnum = 0;
};

// The amount the shifter's field stands for: the number at the start of the text, 0 when
// there is none ("Shift up (+)"; "Shift down (-)" negates it).
std::int64_t shiftAmountFromText(std::string_view text);

// The new vnum of each record vnum that moves, by kind.
struct VnumMoves {
    std::unordered_map<std::int64_t, std::int64_t> rooms, mobiles, objects;

    std::unordered_map<std::int64_t, std::int64_t>& of(VnumKind kind) {
        return kind == VnumKind::Room ? rooms : kind == VnumKind::Mobile ? mobiles : objects;
    }
    const std::unordered_map<std::int64_t, std::int64_t>& of(VnumKind kind) const {
        return kind == VnumKind::Room ? rooms : kind == VnumKind::Mobile ? mobiles : objects;
    }
    bool empty() const { return rooms.empty() && mobiles.empty() && objects.empty(); }
    // The vnum a field naming `vnum` of `kind` comes to name, when it moves.
    std::optional<std::int64_t> find(VnumKind kind, std::int64_t vnum) const {
        const auto& moves = of(kind);
        auto found = moves.find(vnum);
        if (found == moves.end() || found->second == vnum)
            return std::nullopt;
        return found->second;
    }
};

struct VnumShiftOptions {
    // Records the reader kept unread move too, by their "#vnum" lines (a world shift: other
    // areas name them as they name any record); their other text stays as it is.
    bool moveKeptRecords = false;
};

// Where a shift by `amount` moves each record (global objects stay, so they move onto
// themselves), or the area's own refusal (status other than Shifted; `moves` is then
// incomplete). Changes nothing.
VnumShiftOutcome planVnumShift(const AreaModel& model, std::int64_t amount, VnumMoves& moves,
                               const VnumShiftOptions& options = {});

// Shifts every vnum of the area by `amount`, or refuses and changes nothing. Rooms, mobiles
// and objects stay in vnum-text order; the current room, mobile and object stay the records
// they were.
VnumShiftOutcome shiftVnums(AreaModel& model, std::int64_t amount,
                            const VnumShiftOptions& options = {});

// Calls `act(from, length, vnum)` for each "#vnum" line of a kept record's text: where its
// number stands in `text`, and the number.
template <class Act> void forEachKeptVnumLine(std::string_view text, Act&& act);

// What to tell the builder about a refused shift; empty for a shift that was done.
std::string vnumShiftRefusal(const VnumShiftOutcome& result);

// What a shift leaves where it stands: the records and the lines the reader kept unread (a
// mobile of another layout, another game's #AREA lines). The shifter cannot see the vnums in
// them, so the builder is told before shifting.
struct VnumShiftLeftAlone {
    std::size_t rooms = 0;
    std::size_t mobiles = 0;
    std::size_t objects = 0;
    std::size_t lines = 0; // not blank
    bool operator==(const VnumShiftLeftAlone&) const = default;
};
VnumShiftLeftAlone vnumShiftLeftAlone(const AreaModel& model);

// "2 mobiles and 5 lines the reader kept unread stay where they are: the shift does not move
// the vnums in them"; empty when nothing stays.
std::string vnumShiftLeftAloneText(const VnumShiftLeftAlone& left);

// The number of the record a kept line starts ("#3001", trailing blanks allowed), when it
// is one: a positive vnum.
std::optional<std::int64_t> keptVnumLine(std::string_view line);

template <class Act> void forEachKeptVnumLine(std::string_view text, Act&& act) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        if (const std::optional<std::int64_t> vnum = keptVnumLine(line))
            act(start + 1, line.size() - 1, *vnum);
        start = end + 1;
    }
}

} // namespace area
