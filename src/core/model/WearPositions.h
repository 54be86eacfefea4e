#pragma once

#include <array>
#include <string_view>

namespace area {

// Where a mobile wears an object, and the object's wear flag (bit) that allows it; -1 for a
// position that needs no flag: a light is worn by its item type, and "Wear" has no flag of
// its own.
struct WearPosition {
    std::string_view name;
    int wearBit;
};

// The game's wear positions; the stored wear location is the index (0 to 19).
inline constexpr std::array<WearPosition, 20> kWearPositions = {{
    {"Light", -1},       {"Left finger", 1}, {"Right finger", 1}, {"Neck 1", 2}, {"Neck 2", 2},
    {"Body", 3},         {"Head", 4},        {"Legs", 5},         {"Feet", 6},   {"Hands", 7},
    {"Arms", 8},         {"Shield", 9},      {"About", 10},       {"Waist", 11}, {"Left wrist", 12},
    {"Right wrist", 12}, {"Wield", 13},      {"Hold", 14},        {"Wear", -1},  {"Float", 15},
}};

} // namespace area
