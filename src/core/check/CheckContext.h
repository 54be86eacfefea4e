#pragma once

// Shared by the passes of the area check: the vnum indexes built once, the line index and
// the list the findings go to.

#include "core/check/AreaCheck.h"
#include "core/check/SourceLines.h"
#include "core/model/Directions.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace area::check {

// The number a vnum text stands for: decimal digits with an optional minus sign, nothing
// else. Anything else names no record.
std::optional<long long> vnumNumber(std::string_view text);
// The lines of a text, without their line ends (LF or CR LF).
void splitInto(std::string_view text, std::vector<std::string_view>& lines);

// The vnums an area owns: the run of hundreds (3000-3099, 3100-3199 ...) holding most of its
// vnums of one kind, where up to two empty hundreds do not break a run. Areas claim whole
// hundreds.
struct VnumRange {
    long long low = 0;
    long long high = -1; // empty when below low
    bool contains(long long vnum) const { return vnum >= low && vnum <= high; }
};
VnumRange inferRange(const std::vector<long long>& vnums);

// Where a reference to a room, mobile or object leads.
enum class Reach {
    Held,      // a record of the area holds the vnum (one the reader kept unread included)
    Missing,   // no record holds it, though it lies inside the area's range: a gap
    OtherArea, // it lies outside the area's range: another area's record
    NoVnum,    // the text is no vnum at all
};

// One kind of record (rooms, mobiles or objects) by vnum number.
struct VnumIndex {
    std::unordered_map<long long, std::size_t> first; // vnum -> first position
    std::vector<std::uint32_t> occurrence; // per position: how many earlier share its vnum text
    std::vector<std::optional<long long>> number; // per position: its vnum's number
    // Vnums of records the reader kept unread (another game's layout): the game holds them.
    std::unordered_set<long long> kept;
    VnumRange range;

    // Position of the first record with that vnum text's number, or kNoPosition.
    std::size_t find(std::string_view vnum) const;
    std::size_t find(long long vnum) const {
        auto hit = first.find(vnum);
        return hit == first.end() ? kNoPosition : hit->second;
    }
    // True when a record, read or kept unread, holds the vnum.
    bool has(std::string_view vnum) const;
    Reach reach(std::string_view vnum) const;
};

struct Context {
    const AreaModel& model;
    SourceLines lines;
    VnumIndex rooms{}, mobiles{}, objects{};
    std::vector<Finding> findings{};
    // The file is in this game's own format (or the area was made here): what the game's
    // loader cannot read is an error, not a note about another game's layout.
    bool ownFormat = true;
    const OtherAreas* otherAreas = nullptr;
    // Where each room, mobile and object of the model stands in the file, by position; empty
    // without the text. Looked up once, as every pass asks for the lines.
    std::vector<const SourceLines::Record*> roomPlaces{}, mobilePlaces{}, objectPlaces{};

    // For a vnum the area lacks: held by another area of the open world (no finding), or by
    // none (the finding says so).
    bool heldElsewhere(std::string_view vnum, RecordKind kind) const;
    // ", which the area does not have" or, with a world open, ", which no area has".
    const char* lacking() const {
        return otherAreas ? ", which no area has" : ", which the area does not have";
    }

    Finding& add(const CheckRule& rule, RecordKind kind, std::string_view vnum,
                 std::size_t position, std::size_t line, std::string message);

    std::size_t roomLine(std::size_t position, int exit = -1) const;
    std::size_t mobileLine(std::size_t position) const;
    std::size_t objectLine(std::size_t position) const;
};

// The record a finding is about, for passes that report several things of one record.
struct Place {
    RecordKind kind;
    std::string_view vnum;
    std::size_t position;
    std::size_t line;
    int exit = -1;
    int equipment = -1;

    Finding& add(Context& context, const CheckRule& rule, std::string message) const;
};

inline constexpr long long kNoUpperBound = std::numeric_limits<long long>::max();

// A number field the game reads: reports `text` when it is no number (value-not-number) or
// lies outside low..high (value-out-of-bounds, whose fix sets the nearest bound into `field`).
// Empty text is left alone: the writer gives it its default.
void checkNumber(Context& context, const Place& place, std::string_view what, std::string_view text,
                 long long low, long long high, FixField field = FixField::None);

// The passes, in the order they run.
void checkRecords(Context& context);
void checkExits(Context& context);
void checkResets(Context& context);
void checkShopsAndSpecials(Context& context);
void checkTexts(Context& context);
void checkLoadReport(Context& context, std::span<const UnreadEntry> unread);
// Fields the game reads as numbers, the bounds of its tables, ACT_IS_NPC, reset limits.
void checkValues(Context& context);
// The records' own text, where the reader kept it: text after a '~', exit lines, the
// closing S of rooms.
void checkRecordText(Context& context);
// The #AREA line and the helps.
void checkHeaderAndHelps(Context& context);

// The item type the game reads: a number, or one of the words related games write
// ("light", "container" ...); 0 when it is neither.
int gameItemType(std::string_view text);
// True when the text is a whole decimal number, optionally signed.
bool isNumber(std::string_view text);

// "3001", or "\"abc\"" for a text that is no number, for messages.
std::string shownVnum(std::string_view vnum);

} // namespace area::check
