#pragma once

// The conversion's choices: where the source has no exact counterpart, the nearest meaning
// chosen here. They stand in one table (Choices.cpp) and are listed in the README among the
// program's deliberate behaviours.

#include "core/convert/Vocabularies.h"

#include <optional>
#include <string_view>

namespace area::convert {

// A wear location turned into "given" (the mobile carries it) for want of the place.
inline constexpr int kAsGiven = -2;

// The choice for a value of a vocabulary (`value` for numbers, -1 for words; `name` the
// source's name or word), when there is one.
std::optional<Mapped> findChoice(Vocabulary vocabulary, Family family, int value,
                                 std::string_view name);

// Races that SMAUG makes undead by race alone: the mobile also gets ACT_UNDEAD here.
bool isUndeadRace(std::string_view name);

} // namespace area::convert
