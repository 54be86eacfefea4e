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
#include <string>
#include <string_view>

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

// Shifts every vnum of the area by `amount`, or refuses and changes nothing. Rooms, mobiles
// and objects stay in vnum-text order; the current room, mobile and object stay the records
// they were.
VnumShiftOutcome shiftVnums(AreaModel& model, std::int64_t amount);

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

} // namespace area
