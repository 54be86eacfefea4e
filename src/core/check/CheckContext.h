#pragma once

// Shared by the passes of the area check: the vnum indexes built once, the line index and
// the list the findings go to.

#include "core/check/AreaCheck.h"
#include "core/check/SourceLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace area::check {

// The number a vnum text stands for: decimal digits with an optional minus sign, nothing
// else. Anything else names no record.
std::optional<long long> vnumNumber(std::string_view text);

// The vnums an area owns: the run of hundreds (3000-3099, 3100-3199 ...) holding most of its
// vnums of one kind, where up to two empty hundreds do not break a run. Areas claim whole
// hundreds.
struct VnumRange {
    long long low = 0;
    long long high = -1; // empty when below low
    bool contains(long long vnum) const { return vnum >= low && vnum <= high; }
};
VnumRange inferRange(const std::vector<long long>& vnums);

// One kind of record (rooms, mobiles or objects) by vnum number.
struct VnumIndex {
    std::unordered_map<long long, std::size_t> first; // vnum -> first position
    std::vector<std::uint32_t> occurrence; // per position: how many earlier share its vnum text
    VnumRange range;

    // Position of the first record with that vnum text's number, or kNoPosition.
    std::size_t find(std::string_view vnum) const;
    bool has(std::string_view vnum) const { return find(vnum) != kNoPosition; }
};

inline constexpr const char* kDirectionNames[6] = {"north", "east", "south", "west", "up", "down"};
inline constexpr int kReverseDirection[6] = {2, 3, 0, 1, 5, 4};

struct Context {
    const AreaModel& model;
    SourceLines lines;
    VnumIndex rooms, mobiles, objects;
    std::vector<Finding> findings;
    const OtherAreas* otherAreas = nullptr;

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

// The passes, in the order they run.
void checkRecords(Context& context);
void checkExits(Context& context);
void checkResets(Context& context);
void checkShopsAndSpecials(Context& context);
void checkTexts(Context& context);
void checkLoadReport(Context& context, std::span<const UnreadEntry> unread);

// "3001", or "\"abc\"" for a text that is no number, for messages.
std::string shownVnum(std::string_view vnum);

} // namespace area::check
