#pragma once

// The game's built-in vocabulary: the names the editors show for stored numbers, and the
// mapping between a control position and the stored value.
//
// Two families of editors show the same flags: the record editors (room, mobile and object
// panels and their dialogs) and the mass modify tools. Their labels differ slightly and, for
// room bits 1/2 and for the affects from bit 27 on, so do their bits; each has its own table.
//
// Flag tables list FlagEntry {name, bit} in control order: the entry at position p of a list
// or check box row stands for bit `bit` (value 2^bit). In the mass tools' tables position p is
// always bit p. Enumeration tables list EnumEntry {name, value} in drop-down order.

#include "core/model/FlagCodec.h"

#include <span>
#include <string_view>
#include <vector>

namespace area {

struct FlagEntry {
    std::string_view name;
    int bit;
    double value() const { return bitValue(bit); }
};

struct EnumEntry {
    std::string_view name;
    int value;
};

// --- Rooms -------------------------------------------------------------------------------

// The room editor's 25 check boxes, in bit order (bits 4, 8, 19, 26 and above 28 have none).
std::span<const FlagEntry> roomEditorFlags();
// The mass room tool's 29 entries, bits 0 to 28.
std::span<const FlagEntry> massRoomFlags();
// Sectors 0 to 13, position = value.
std::span<const EnumEntry> roomEditorSectors();
std::span<const EnumEntry> massRoomSectors();
// Door states 0 to 8 (the door dialog's radio buttons), position = value.
std::span<const EnumEntry> doorStates();
// The room's alignment restriction: bits 0 to 2.
std::span<const FlagEntry> alignmentRestrictionFlags();
// The room's class restriction: 25 check boxes, box n = bit n = class n.
std::span<const FlagEntry> classRestrictionFlags();

// Room flags from the editor's check boxes (checked[i] is box i of roomEditorFlags()); built
// from zero, so bits without a box are cleared. Missing trailing boxes count as unchecked.
double roomCheckBoxesToBits(const std::vector<bool>& checked);
// Which of the editor's boxes a stored room flag value checks.
std::vector<bool> roomBitsToCheckBoxes(double value);

// --- Mobiles -----------------------------------------------------------------------------

// The mobile editor's "Act Flags:" list: 20 entries (bits 0-7, 9-12, 15-22).
std::span<const FlagEntry> mobileEditorActFlags();
// The mass mob tool's 23 act entries, bits 0 to 22.
std::span<const FlagEntry> massActFlags();
// The mobile editor's "Affects Flags:" list: 30 entries, position n = bit n.
std::span<const FlagEntry> mobileEditorAffectFlags();
// The mass mob tool's 31 affect entries, bits 0 to 30 (from "AFF_DEX" on one bit higher).
std::span<const FlagEntry> massAffectFlags();
// Sex 0-2, race 0-59, class 0-23, legend team 0-13; position = value.
std::span<const EnumEntry> sexes();
std::span<const EnumEntry> races();
std::span<const EnumEntry> classes();
std::span<const EnumEntry> legendTeams();

inline constexpr int kDefaultRace = 24;        // "Animal (default)"
inline constexpr int kDefaultClass = 3;        // "Warrior (default)"
inline constexpr double kNewMobileActBits = 1; // ACT_IS_NPC

// Act value of the selected list positions. ACT_IS_NPC is always set, selected or not.
double actListToBits(const std::vector<int>& positions);
// Positions of the act list that a stored act value selects, ascending.
std::vector<int> actBitsToListPositions(double value);
// Affect value of the selected list positions; bits the list cannot show are cleared.
double affectListToBits(const std::vector<int>& positions);
std::vector<int> affectBitsToListPositions(double value);

// --- Objects -----------------------------------------------------------------------------

// The object editor's "Item Type:" list: 30 entries {name, stored type}. The shop editor's
// item type lists use the same names in the same order.
std::span<const EnumEntry> itemTypes();
// Stored type of a list position; -1 (no selection) and positions off the list give 0.
int itemTypeFromListPosition(int position);
// List position of a stored type, -1 for none (type 0, negative or beyond the table).
// A type without an entry selects the entry of a neighbouring type.
int listPositionFromItemType(int type);
// Name of a stored item type, empty when the type has no entry.
std::string_view itemTypeName(int type);

// The object editor's "Extra Flags:" list: 30 entries (bit 18 has none).
std::span<const FlagEntry> objectEditorExtraFlags();
// The mass object tool's 31 extra entries, bits 0 to 30.
std::span<const FlagEntry> massExtraFlags();
// The object editor's "Wear Flags:" list: 15 entries, position n = bit n.
std::span<const FlagEntry> objectEditorWearFlags();
// The mass object tool's 16 wear entries, bits 0 to 15.
std::span<const FlagEntry> massWearFlags();

// The "Apply flag:" drop-down of the object's applies: location = position + 1. Locations 44
// to 50 are offered only in immortal mode.
std::span<const EnumEntry> applyLocations(bool immortalMode);
// Name of a stored apply location among those offered in the mode, empty when none.
std::string_view applyLocationName(int location, bool immortalMode);

double extraListToBits(const std::vector<int>& positions);
std::vector<int> extraBitsToListPositions(double value);
double wearListToBits(const std::vector<int>& positions);
std::vector<int> wearBitsToListPositions(double value);

// --- Generic helpers ---------------------------------------------------------------------

// Sum of the bit values of the given positions of a flag list; positions off the list and
// repeated positions are ignored.
double listPositionsToBits(std::span<const FlagEntry> list, const std::vector<int>& positions);
// The positions of a flag list whose bit is set in the value, ascending.
std::vector<int> bitsToListPositions(std::span<const FlagEntry> list, double value);
// The bits 0 to 31 of the value that no entry of the list stands for (set by other tools or
// other games); an editor keeps them so that merely showing a record loses nothing.
double bitsOutsideList(std::span<const FlagEntry> list, double value);
// Position of the entry holding the value, -1 if none.
int positionOfValue(std::span<const EnumEntry> list, int value);
// Name of the entry holding the value, empty if none.
std::string_view nameOfValue(std::span<const EnumEntry> list, int value);

} // namespace area
