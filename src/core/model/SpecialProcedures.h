#pragma once

#include <array>
#include <string_view>

namespace area {

// The special procedures the game knows, in the order the editors list them. The first 38
// are alphabetical; the last ten were added later and follow in the order they came.
inline constexpr std::array<std::string_view, 48> kSpecialProcedureNames = {
    "SPEC_ANIMATE_DEAD",  "SPEC_ARCHER",        "SPEC_ASSASSIN",
    "SPEC_BREATH_ANY",    "SPEC_BREATH_ACID",   "SPEC_BREATH_FIRE",
    "SPEC_BREATH_FROST",  "SPEC_BREATH_GAS",    "SPEC_BREATH_LIGHTNING",
    "SPEC_BUDDHA",        "SPEC_BUTTKICKER",    "SPEC_CAST_ADEPT",
    "SPEC_CAST_CLERIC",   "SPEC_CAST_KINETIC",  "SPEC_CAST_MAGE",
    "SPEC_CAST_PSION",    "SPEC_CAST_UNDEAD",   "SPEC_DOPPLEGANGER",
    "SPEC_FIDO",          "SPEC_GUARD",         "SPEC_GUARD_WHITE",
    "SPEC_GUILD_GUARD",   "SPEC_KUNGFU_POISON", "SPEC_KZIN",
    "SPEC_JANITOR",       "SPEC_MINDBENDER",    "SPEC_MONK",
    "SPEC_POISON",        "SPEC_PLAGUE",        "SPEC_PRIEST_LITE",
    "SPEC_PUFF",          "SPEC_PUFF_ORIG",     "SPEC_SNIPER",
    "SPEC_SORCEROR",      "SPEC_STOMP_EM",      "SPEC_TEACHER",
    "SPEC_THIEF",         "SPEC_WARLORD",       "SPEC_ARCHERALL",
    "SPEC_BATTLE_CLERIC", "SPEC_BATTLE_MAGE",   "SPEC_BREATH_SUPER",
    "SPEC_CAST_WIZARD",   "SPEC_DEMON",         "SPEC_ILLUSIONIST",
    "SPEC_EXECUTIONER",   "SPEC_JAILER",        "SPEC_TOWNGUARD",
};

// Index of a procedure name in the list, ignoring letter case (files from older tools write
// "spec_fido"); -1 when the game does not know the name.
int specialProcedureIndex(std::string_view name);

} // namespace area
