#pragma once

#include "core/model/AreaModel.h"

#include <array>
#include <string_view>

namespace area {

// The game's six directions, by exit slot: north, east, south, west, up, down. Every part
// of the program names them from here.
inline constexpr std::array<const char*, kDirectionCount> kDirectionWords = {
    "north", "east", "south", "west", "up", "down"};
// As headings and buttons show them.
inline constexpr std::array<const char*, kDirectionCount> kDirectionTitles = {
    "North", "East", "South", "West", "Up", "Down"};
// The one-letter commands of the walker: n, e, s, w, u, d.
inline constexpr std::string_view kDirectionLetters = "neswud";

inline constexpr bool isDirection(int direction) {
    return direction >= 0 && direction < kDirectionCount;
}

// "north" for 0 and so on; empty for a number that is no direction.
inline constexpr std::string_view directionWord(int direction) {
    return isDirection(direction) ? kDirectionWords[static_cast<std::size_t>(direction)]
                                  : std::string_view();
}

// North and south, east and west, up and down; -1 for a number that is no direction.
inline constexpr int oppositeDirection(int direction) {
    constexpr std::array<int, kDirectionCount> kOpposite = {2, 3, 0, 1, 5, 4};
    return isDirection(direction) ? kOpposite[static_cast<std::size_t>(direction)] : -1;
}

} // namespace area
