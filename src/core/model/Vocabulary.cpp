/*
 * Holds the fixed name tables behind the editors' lists, check boxes and drop-downs, and converts
 * between control positions and stored numbers. Flag values are built as 32-bit masks and handed
 * out as doubles. listPositionsToBits ORs in the bit of each chosen position, while
 * bitsToListPositions and bitsOutsideList read a value back against a table. positionOfValue and
 * nameOfValue search enumeration tables linearly. The room, act, affect, extra and wear wrappers
 * bind these helpers to the record editors' tables, and item types and apply locations add
 * position rules of their own.
 */
#include "core/model/Vocabulary.h"

#include <algorithm>
#include <cstdint>

namespace area {

namespace {

// Position is the check box index. Bits 4, 8, 19 and 26 are skipped, so from "No Track" on a box's
// position is below its bit: box 4 is bit 5.
constexpr FlagEntry kRoomEditorFlags[] = {
    {"Dark", 0},       {"House", 1},      {"No Mob", 2},     {"Indoors", 3},   {"No Track", 5},
    {"Room Arena", 6}, {"Anti Magic", 7}, {"Private", 9},    {"Safe", 10},     {"Solitary", 11},
    {"Pet Shop", 12},  {"No recall", 13}, {"Bank", 14},      {"Silenced", 15}, {"Infirmary", 16},
    {"Shade", 17},     {"No emote", 18},  {"Lloydable", 20}, {"No imp", 21},   {"Barracks", 22},
    {"Forbidden", 23}, {"Perm dark", 24}, {"No quit", 25},   {"No regen", 27}, {"No hog", 28},
};

// Position equals bit for all 29 entries. Bits 1 and 2 hold "No Mob" and "House" here, the reverse
// of kRoomEditorFlags, so a position from one table cannot index the other.
constexpr FlagEntry kMassRoomFlags[] = {
    {"Dark", 0},
    {"No Mob", 1},
    {"House - unused", 2},
    {"Indoors", 3},
    {"Value 16 - unused", 4},
    {"No_track", 5},
    {"Room Arena", 6},
    {"Anti Magic", 7},
    {"Value 256 - unused", 8},
    {"Private", 9},
    {"Safe", 10},
    {"Solitary", 11},
    {"Pet Shop", 12},
    {"No recall", 13},
    {"Bank", 14},
    {"Silenced", 15},
    {"Infirmary", 16},
    {"Shade", 17},
    {"No emote", 18},
    {"Value 524,288 - unused", 19},
    {"Lloydable", 20},
    {"No imp", 21},
    {"Barracks", 22},
    {"Forbidden", 23},
    {"Permanent dark", 24},
    {"No quit", 25},
    {"Value 67,108,864 - unused", 26},
    {"No regen", 27},
    {"No Hog", 28},
};

// Position equals the stored sector value; only the labels differ from kMassRoomSectors.
constexpr EnumEntry kRoomEditorSectors[] = {
    {"Inside", 0},   {"City", 1},        {"Field", 2},        {"Forest", 3},         {"Hills", 4},
    {"Mountain", 5}, {"Water_swim", 6},  {"Water_noswim", 7}, {"House - unused", 8}, {"Air", 9},
    {"Desert", 10},  {"Underwater", 11}, {"On Bottom", 12},   {"Rogue Guild", 13},
};

constexpr EnumEntry kMassRoomSectors[] = {
    {"Inside", 0},   {"City", 1},        {"Field", 2},         {"Forest", 3},         {"Hills", 4},
    {"Mountain", 5}, {"Water swim", 6},  {"Water no-swim", 7}, {"House - unused", 8}, {"Air", 9},
    {"Desert", 10},  {"Underwater", 11}, {"On Bottom", 12},    {"Rogue guild", 13},
};

// A door state is one value, not a mask: each combination of pickproof, bashproof and passproof
// has its own number from 5 to 8.
constexpr EnumEntry kDoorStates[] = {
    {"No door", 0},
    {"Plain door", 1},
    {"Pickproof", 2},
    {"Bashproof", 3},
    {"Passproof", 4},
    {"Pickproof, passproof", 5},
    {"Bashproof, passproof", 6},
    {"Pickproof, bashproof", 7},
    {"Pickproof, bashproof, passproof", 8},
};

// Position equals bit, 0 to 2.
constexpr FlagEntry kAlignmentRestrictionFlags[] = {
    {"Block evil", 0},
    {"Block neutral", 1},
    {"Block good", 2},
};

constexpr FlagEntry kClassRestrictionFlags[] = {
    {"Mage", 0},
    {"Cleric", 1},
    {"Rogue", 2},
    {"Warrior", 3},
    {"Paladin", 4},
    {"Ranger", 5},
    {"Psionist", 6},
    {"Monk", 7},
    {"Archer", 8},
    {"Sorceror", 9},
    {"Sage", 10},
    {"Priest", 11},
    {"Berserker", 12},
    {"Assassin", 13},
    {"Wizard", 14},
    {"Shadowfist", 15},
    {"Mindbender", 16},
    {"Druid", 17},
    {"Black circle", 18},
    {"Bodyguard", 19},
    {"Fusilier", 20},
    {"Stormlord", 21},
    {"Unused war prc", 22},
    {"Bladedancer", 23},
    {"Unused cle prc", 24},
};

// Bits 8, 13 and 14 have no entry. Positions 8 to 11 are therefore bits 9 to 12, and positions 12
// to 19 are bits 15 to 22.
constexpr FlagEntry kMobileEditorActFlags[] = {
    {"ACT_IS_NPC", 0},    {"ACT_SENTINEL", 1},      {"ACT_SCAVENGER", 2},  {"ACT_AGGIE_ALL", 3},
    {"ACT_CITIZEN", 4},   {"ACT_AGGRESSIVE", 5},    {"ACT_STAY_AREA", 6},  {"ACT_WIMPY", 7},
    {"ACT_TRAIN", 9},     {"ACT_PRACTICE", 10},     {"ACT_IS_HEALER", 11}, {"ACT_UNDEAD", 12},
    {"ACT_IDENTIFY", 15}, {"ACT_STAY_TERRAIN", 16}, {"ACT_SMITH", 17},     {"ACT_SKIN_ITEM", 18},
    {"ACT_CAPTURE", 19},  {"ACT_GRAVEROBBER", 20},  {"ACT_ETCHER", 21},    {"ACT_DRIFT", 22},
};

// Fills the editor list's gaps at bits 8, 13 and 14 with "Unused" entries, so that position equals
// bit.
constexpr FlagEntry kMassActFlags[] = {
    {"ACT_IS_NPC", 0},
    {"ACT_SENTINEL", 1},
    {"ACT_SCAVENGER", 2},
    {"ACT_AGGIE_ALL", 3},
    {"ACT_CITIZEN", 4},
    {"ACT_AGGRESSIVE", 5},
    {"ACT_STAY_AREA", 6},
    {"ACT_WIMPY", 7},
    {"Unused - value 256", 8},
    {"ACT_TRAIN", 9},
    {"ACT_PRACTICE", 10},
    {"ACT_IS_HEALER", 11},
    {"ACT_UNDEAD", 12},
    {"Unused - value 8,192", 13},
    {"Unused - value 16,384", 14},
    {"ACT_IDENTIFY", 15},
    {"ACT_STAY_TERRAIN", 16},
    {"ACT_SMITH", 17},
    {"ACT_SKIN_ITEM", 18},
    {"ACT_CAPTURE", 19},
    {"ACT_GRAVEROBBER", 20},
    {"ACT_ETCHER", 21},
    {"ACT_DRIFT", 22},
};

// Position equals bit for bits 0 to 29; "AFF_DEX" is bit 27 here.
constexpr FlagEntry kMobileEditorAffectFlags[] = {
    {"AFF_BLIND", 0},         {"AFF_INVISIBLE", 1},     {"AFF_DETECT_EVIL", 2},
    {"AFF_DETECT_INVIS", 3},  {"AFF_DETECT_MAGIC", 4},  {"AFF_DETECT_HIDDEN", 5},
    {"AFF_BLESS", 6},         {"AFF_SANCTUARY", 7},     {"AFF_FAERIE_FIRE", 8},
    {"AFF_INFRARED", 9},      {"AFF_CURSE", 10},        {"AFF_DEMONFIRE", 11},
    {"AFF_POISON", 12},       {"AFF_PROTECT_EVIL", 13}, {"AFF_WERREBOCLER", 14},
    {"AFF_SNEAK", 15},        {"AFF_HIDE", 16},         {"AFF_SLEEP", 17},
    {"AFF_CHARM", 18},        {"AFF_FLYING", 19},       {"AFF_PASS_DOOR", 20},
    {"AFF_PLAGUE", 21},       {"AFF_ENDURANCE", 22},    {"AFF_MOVEHIDE", 23},
    {"AFF_DETECT_ALIGN", 24}, {"AFF_STR", 25},          {"AFF_ALERT", 26},
    {"AFF_DEX", 27},          {"AFF_REGENERATION", 28}, {"AFF_CALM", 29},
};

// From position 27 on, the names sit one bit higher than in the editor's table. "AFF_DEX" is bit
// 28 here, so the two tools name a stored bit from 27 up differently.
constexpr FlagEntry kMassAffectFlags[] = {
    {"AFF_BLIND", 0},         {"AFF_INVISIBLE", 1},
    {"AFF_DETECT_EVIL", 2},   {"AFF_DETECT_INVIS", 3},
    {"AFF_DETECT_MAGIC", 4},  {"AFF_DETECT_HIDDEN", 5},
    {"AFF_BLESS", 6},         {"AFF_SANCTUARY", 7},
    {"AFF_FAERIE_FIRE", 8},   {"AFF_INFRARED", 9},
    {"AFF_CURSE", 10},        {"AFF_DEMONFIRE", 11},
    {"AFF_POISON", 12},       {"AFF_PROTECT_EVIL", 13},
    {"AFF_WERREBOCLER", 14},  {"AFF_SNEAK", 15},
    {"AFF_HIDE", 16},         {"AFF_SLEEP", 17},
    {"AFF_CHARM", 18},        {"AFF_FLYING", 19},
    {"AFF_PASS_DOOR", 20},    {"AFF_PLAGUE", 21},
    {"AFF_ENDURANCE", 22},    {"AFF_MOVEHIDE", 23},
    {"AFF_DETECT_ALIGN", 24}, {"AFF_STR", 25},
    {"AFF_ALERT", 26},        {"Unused - value 134,217,728", 27},
    {"AFF_DEX", 28},          {"AFF_REGENERATION", 29},
    {"AFF_CALM", 30},
};

constexpr EnumEntry kSexes[] = {
    {"Neuter (default)", 0},
    {"Male", 1},
    {"Female", 2},
};

// Position equals value from 0 to 59; kDefaultRace 24 indexes "Animal (default)".
constexpr EnumEntry kRaces[] = {
    {"Human", 0},
    {"Deep Gnome", 1},
    {"Drow", 2},
    {"Duergar", 3},
    {"Dwarf", 4},
    {"Elf", 5},
    {"Gnome", 6},
    {"Halfling", 7},
    {"Half-Elf", 8},
    {"Half-Orc", 9},
    {"Lizard Man", 10},
    {"Sprite", 11},
    {"Troglodyte", 12},
    {"Dragon", 13},
    {"Ogre", 14},
    {"Troll", 15},
    {"Kzinti", 16},
    {"Centaur", 17},
    {"Orc", 18},
    {"Giant", 19},
    {"Golem", 20},
    {"Cyborg", 21},
    {"Mobile", 22},
    {"Goblin", 23},
    {"Animal (default)", 24},
    {"Griffon", 25},
    {"Gargoyle", 26},
    {"Demon", 27},
    {"Devil", 28},
    {"Miraar", 29},
    {"Elemental", 30},
    {"Ent", 31},
    {"Ghost", 32},
    {"Gith", 33},
    {"Harpy", 34},
    {"Insectoid", 35},
    {"Merman", 36},
    {"High Elf", 37},
    {"Minotaur", 38},
    {"Demonseed", 39},
    {"Fungoid", 40},
    {"Kobold", 41},
    {"Hobgoblin", 42},
    {"Slug", 43},
    {"Verbit", 44},
    {"Verburg", 45},
    {"Verbull", 46},
    {"Varbin", 47},
    {"Varsil", 48},
    {"Firedrake 1", 49},
    {"Firedrake 2", 50},
    {"Firedrake 3", 51},
    {"Firedrake 4", 52},
    {"Firedrake 5", 53},
    {"Firedrake 6", 54},
    {"Firedrake 7", 55},
    {"Firedrake 8", 56},
    {"Firedrake 9", 57},
    {"Draconian", 58},
    {"Tuataur", 59},
};

// Position equals value from 0 to 23, and kDefaultClass 3 indexes "Warrior (default)". Positions
// 22 and 24 of kClassRestrictionFlags carry unused labels instead of a class.
constexpr EnumEntry kClasses[] = {
    {"Mage", 0},
    {"Cleric", 1},
    {"Rogue", 2},
    {"Warrior (default)", 3},
    {"Paladin", 4},
    {"Ranger", 5},
    {"Psionicist", 6},
    {"Monk", 7},
    {"Archer", 8},
    {"Sorcerer", 9},
    {"Sage", 10},
    {"Priest", 11},
    {"Berserker", 12},
    {"Assassin", 13},
    {"Wizard", 14},
    {"Shadowfist", 15},
    {"Mindbender", 16},
    {"Druid", 17},
    {"Black Circle Initiate", 18},
    {"Bodyguard", 19},
    {"Fusilier", 20},
    {"Stormlord", 21},
    {"Soldier", 22},
    {"Bladedancer", 23},
};

constexpr EnumEntry kLegendTeams[] = {
    {"None (default)", 0}, {"Silver", 1},      {"Gold", 2},       {"Azure", 3},     {"Mobs", 4},
    {"Players", 5},        {"Zombie", 6},      {"Alive", 7},      {"Arena", 8},     {"Seniors", 9},
    {"Black Fire", 10},    {"White Fire", 11}, {"Blue Fire", 12}, {"Red Fire", 13},
};

// Values run from 1 to 37 with gaps at 16, 21, 23, 24, 27, 34 and 36, and there is no 0. Positions
// are not values, so conversions go through itemTypeFromListPosition and listPositionFromItemType.
// Those functions rely on the entries staying in ascending value order.
constexpr EnumEntry kItemTypes[] = {
    {"Light", 1},
    {"Scroll", 2},
    {"Wand", 3},
    {"Staff", 4},
    {"Weapon", 5},
    {"Ticket", 6},
    {"Rogue Tool", 7},
    {"Treasure", 8},
    {"Armor", 9},
    {"Potion", 10},
    {"Poisoned weapon", 11},
    {"Furniture", 12},
    {"Trash", 13},
    {"Poison", 14},
    {"Container", 15},
    {"Drink Container", 17},
    {"Key", 18},
    {"Food", 19},
    {"Money", 20},
    {"Boat", 22},
    {"Fountain", 25},
    {"Pill", 26},
    {"Portal", 28},
    {"Nexus", 29},
    {"Marking", 30},
    {"Bow", 31},
    {"Arrows", 32},
    {"Gemstone", 33},
    {"Throwing weapon", 35},
    {"Spellbook", 37},
};

// Bit 18 has no entry, so each position from 18 on is one below its bit: "Sharp" is position 18,
// bit 19.
constexpr FlagEntry kObjectEditorExtraFlags[] = {
    {"Glow", 0},           {"Hum", 1},         {"Dark", 2},
    {"Lock", 3},           {"Evil", 4},        {"Invisible", 5},
    {"Magic", 6},          {"No Drop", 7},     {"Bless", 8},
    {"Anti-good", 9},      {"Anti-evil", 10},  {"Anti-neutral", 11},
    {"No remove", 12},     {"Inventory", 13},  {"Timed", 14},
    {"Charity", 15},       {"Good", 16},       {"No Locate", 17},
    {"Sharp", 19},         {"Dull", 20},       {"Reinforced", 21},
    {"Electric ward", 22}, {"Fire ward", 23},  {"Ice ward", 24},
    {"Magic ward", 25},    {"Major ward", 26}, {"No Charm", 27},
    {"Spiritlink", 28},    {"Etch", 29},       {"Rune", 30},
};

// Position equals bit from 0 to 30; "Haggled" at bit 18 exists only in this table.
constexpr FlagEntry kMassExtraFlags[] = {
    {"Glow", 0},        {"Hum", 1},         {"Dark", 2},           {"Lock", 3},
    {"Evil", 4},        {"Invis", 5},       {"Magic", 6},          {"No drop", 7},
    {"Bless", 8},       {"Anti_good", 9},   {"Anti_evil", 10},     {"Anti_neutral", 11},
    {"No Remove", 12},  {"Inventory", 13},  {"Timed", 14},         {"Charity", 15},
    {"Good", 16},       {"No Locate", 17},  {"Haggled", 18},       {"Sharp", 19},
    {"Dull", 20},       {"Reinforced", 21}, {"Electric ward", 22}, {"Fire ward", 23},
    {"Ice ward", 24},   {"Magic ward", 25}, {"Major ward", 26},    {"No charm", 27},
    {"Spiritlink", 28}, {"Etch", 29},       {"Rune", 30},
};

// Position equals bit from 0 to 14; bit 15 "Float" exists only in kMassWearFlags.
constexpr FlagEntry kObjectEditorWearFlags[] = {
    {"Take", 0},        {"Finger", 1}, {"Neck", 2},   {"Body", 3},   {"Head", 4},
    {"Legs", 5},        {"Feet", 6},   {"Hands", 7},  {"Arms", 8},   {"Shield", 9},
    {"About body", 10}, {"Waist", 11}, {"Wrist", 12}, {"Wield", 13}, {"Hold", 14},
};

constexpr FlagEntry kMassWearFlags[] = {
    {"Take", 0},   {"Finger", 1}, {"Neck", 2},  {"Body", 3},   {"Head", 4},   {"Legs", 5},
    {"Feet", 6},   {"Hands", 7},  {"Arms", 8},  {"Shield", 9}, {"About", 10}, {"Waist", 11},
    {"Wrist", 12}, {"Wield", 13}, {"Hold", 14}, {"Float", 15},
};

// Location equals position + 1 for all 50 entries.
constexpr EnumEntry kApplyLocations[] = {
    {"Strength", 1},
    {"Dexterity", 2},
    {"Intelligence", 3},
    {"Wisdom", 4},
    {"Constitution", 5},
    {"Sex", 6},
    {"Class", 7},
    {"Level", 8},
    {"Age", 9},
    {"Height", 10},
    {"Weight", 11},
    {"Mana", 12},
    {"Hit points", 13},
    {"Movement points", 14},
    {"Gold", 15},
    {"Experience", 16},
    {"AC", 17},
    {"Hit roll", 18},
    {"Damage roll", 19},
    {"Save vs paralysis", 20},
    {"Save vs rod", 21},
    {"Save vs petrification", 22},
    {"Save vs breath", 23},
    {"Save vs spell", 24},
    {"Sanctuary", 25},
    {"Flying", 26},
    {"Blind", 27},
    {"Invisible", 28},
    {"Detect evil", 29},
    {"Detect invisible", 30},
    {"Detect magic", 31},
    {"Detect hidden", 32},
    {"Faerie fire", 33},
    {"Infrared", 34},
    {"Curse", 35},
    {"Poison", 36},
    {"Protect", 37},
    {"Sneak", 38},
    {"Hide", 39},
    {"Pass door", 40},
    {"Plague", 41},
    {"Endurance", 42},
    {"Detect alignment", 43},
    {"Protection good", 44},
    {"XP gain", 45},
    {"HP regen", 46},
    {"Mana regen", 47},
    {"Move regen", 48},
    {"Secret", 49},
    {"Immunity", 50},
};
// Everyone gets the locations up to "Detect alignment"; the rest are for immortals.
constexpr std::size_t kMortalApplyLocations = 43;

// The one bit the mobile editor always stores.
constexpr int kActIsNpcBit = 0;

// Rejects negatives before the cast, so -1 (no selection) cannot wrap to a huge size_t.
bool validPosition(std::size_t size, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < size;
}

} // namespace

// Each accessor returns a span over a static table, so the span and the names it holds stay valid
// for the whole run.
std::span<const FlagEntry> roomEditorFlags() {
    return kRoomEditorFlags;
}
std::span<const FlagEntry> massRoomFlags() {
    return kMassRoomFlags;
}
std::span<const EnumEntry> roomEditorSectors() {
    return kRoomEditorSectors;
}
std::span<const EnumEntry> massRoomSectors() {
    return kMassRoomSectors;
}
std::span<const EnumEntry> doorStates() {
    return kDoorStates;
}
std::span<const FlagEntry> alignmentRestrictionFlags() {
    return kAlignmentRestrictionFlags;
}
std::span<const FlagEntry> classRestrictionFlags() {
    return kClassRestrictionFlags;
}
std::span<const FlagEntry> mobileEditorActFlags() {
    return kMobileEditorActFlags;
}
std::span<const FlagEntry> massActFlags() {
    return kMassActFlags;
}
std::span<const FlagEntry> mobileEditorAffectFlags() {
    return kMobileEditorAffectFlags;
}
std::span<const FlagEntry> massAffectFlags() {
    return kMassAffectFlags;
}
std::span<const EnumEntry> sexes() {
    return kSexes;
}
std::span<const EnumEntry> races() {
    return kRaces;
}
std::span<const EnumEntry> classes() {
    return kClasses;
}
std::span<const EnumEntry> legendTeams() {
    return kLegendTeams;
}
std::span<const EnumEntry> itemTypes() {
    return kItemTypes;
}
std::span<const FlagEntry> objectEditorExtraFlags() {
    return kObjectEditorExtraFlags;
}
std::span<const FlagEntry> massExtraFlags() {
    return kMassExtraFlags;
}
std::span<const FlagEntry> objectEditorWearFlags() {
    return kObjectEditorWearFlags;
}
std::span<const FlagEntry> massWearFlags() {
    return kMassWearFlags;
}

// Bits are collected with OR in a 32-bit mask, so a repeated position adds its bit only once. The
// highest bit in any table is 30, so the shift stays inside the mask. For example, positions {0,
// 4} of kRoomEditorFlags give bits 0 and 5, so 1 + 32 = 33.
double listPositionsToBits(std::span<const FlagEntry> list, const std::vector<int>& positions) {
    std::uint32_t bits = 0;
    for (int p : positions)
        if (validPosition(list.size(), p))
            bits |= std::uint32_t(1) << list[static_cast<std::size_t>(p)].bit;
    return static_cast<double>(bits);
}

// Checks each of bits 0 to 31 against every entry. For example, value 17 against kRoomEditorFlags
// gives 16, because bit 4 has no box and bit 0 has one.
double bitsOutsideList(std::span<const FlagEntry> list, double value) {
    double outside = 0;
    for (int bit = 0; bit < 32; ++bit) {
        bool listed = false;
        for (const FlagEntry& entry : list)
            listed = listed || entry.bit == bit;
        if (!listed && hasBit(value, bit))
            outside += bitValue(bit);
    }
    return outside;
}

// Bits the list has no entry for are dropped here; bitsOutsideList is the way to recover them.
std::vector<int> bitsToListPositions(std::span<const FlagEntry> list, double value) {
    std::vector<int> positions;
    for (std::size_t p = 0; p < list.size(); ++p)
        if (hasBit(value, list[p].bit))
            positions.push_back(static_cast<int>(p));
    return positions;
}

// Returns the first entry holding the value; -1 lets callers treat a value outside the table as no
// selection.
int positionOfValue(std::span<const EnumEntry> list, int value) {
    auto it = std::find_if(list.begin(), list.end(),
                           [value](const EnumEntry& e) { return e.value == value; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string_view nameOfValue(std::span<const EnumEntry> list, int value) {
    int p = positionOfValue(list, value);
    // An empty view marks a missing value; found names point into the static tables.
    return p < 0 ? std::string_view() : list[static_cast<std::size_t>(p)].name;
}

// Box index i becomes list position i, so boxes past the 25th are dropped by validPosition. For
// example, only box 24 checked gives bit 28, which is 268,435,456.
double roomCheckBoxesToBits(const std::vector<bool>& checked) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < checked.size(); ++i)
        if (checked[i])
            positions.push_back(static_cast<int>(i));
    return listPositionsToBits(kRoomEditorFlags, positions);
}

std::vector<bool> roomBitsToCheckBoxes(double value) {
    std::vector<bool> checked;
    // Yields exactly one entry per editor box, 25 in all, whatever other bits the value holds.
    for (const FlagEntry& e : kRoomEditorFlags)
        checked.push_back(hasBit(value, e.bit));
    return checked;
}

double actListToBits(const std::vector<int>& positions) {
    double bits = listPositionsToBits(kMobileEditorActFlags, positions);
    // Bit 0 is added only when missing, so it is never counted twice. For example, position 8
    // (ACT_TRAIN, bit 9) gives 512 + 1 = 513.
    if (!hasBit(bits, kActIsNpcBit))
        bits += bitValue(kActIsNpcBit);
    return bits;
}

std::vector<int> actBitsToListPositions(double value) {
    return bitsToListPositions(kMobileEditorActFlags, value);
}

double affectListToBits(const std::vector<int>& positions) {
    return listPositionsToBits(kMobileEditorAffectFlags, positions);
}

std::vector<int> affectBitsToListPositions(double value) {
    return bitsToListPositions(kMobileEditorAffectFlags, value);
}

// Uses the editor's extra table, so each position from 18 on stands for the next bit up.
double extraListToBits(const std::vector<int>& positions) {
    return listPositionsToBits(kObjectEditorExtraFlags, positions);
}

std::vector<int> extraBitsToListPositions(double value) {
    return bitsToListPositions(kObjectEditorExtraFlags, value);
}

double wearListToBits(const std::vector<int>& positions) {
    return listPositionsToBits(kObjectEditorWearFlags, positions);
}

std::vector<int> wearBitsToListPositions(double value) {
    return bitsToListPositions(kObjectEditorWearFlags, value);
}

// Position 5 gives 6 ("Ticket"). Any position off the list, -1 included, gives 0, which no entry
// holds.
int itemTypeFromListPosition(int position) {
    if (!validPosition(std::size(kItemTypes), position))
        return 0;
    return kItemTypes[position].value;
}

int listPositionFromItemType(int type) {
    // The bounds are read from the first and last entries, 1 and 37, which relies on the table's
    // ascending order.
    constexpr int kLowest = kItemTypes[0].value;
    constexpr int kHighest = kItemTypes[std::size(kItemTypes) - 1].value;
    if (type < kLowest || type > kHighest)
        return -1;
    int exact = positionOfValue(kItemTypes, type);
    if (exact >= 0)
        return exact;
    // No entry: the list's piecewise rule gives 16 "Container" and 21 "Boat" (type - 2), and
    // 23, 24 and 27 "Portal", "Nexus" and "Arrows" (type - 1). For 34 and 36 the rule points
    // past the list's end, so they show the entry of the type just below. The stored type is
    // kept while the builder picks no other entry.
    if (type == 16)
        return positionOfValue(kItemTypes, 15);
    // 22 sits at position 19 ("Boat"), and the type 16 case above lands on position 14
    // ("Container").
    if (type == 21)
        return positionOfValue(kItemTypes, 22);
    // Here the position is computed, not searched: 23, 24 and 27 give positions 22, 23 and 26.
    if (type == 23 || type == 24 || type == 27)
        return type - 1;
    // Keeps the last entry below the type, so 34 gives position 27 ("Gemstone", 33) and 36 gives
    // position 28 ("Throwing weapon", 35).
    int position = -1;
    for (std::size_t p = 0; p < std::size(kItemTypes); ++p)
        if (kItemTypes[p].value < type)
            position = static_cast<int>(p);
    return position;
}

// In mortal mode the span covers only the first 43 entries, which are locations 1 to 43.
std::span<const EnumEntry> applyLocations(bool immortalMode) {
    std::span<const EnumEntry> all = kApplyLocations;
    return immortalMode ? all : all.first(kMortalApplyLocations);
}

// Searches only the mode's span, so in mortal mode location 45 gives an empty name even though the
// full table has "XP gain".
std::string_view applyLocationName(int location, bool immortalMode) {
    return nameOfValue(applyLocations(immortalMode), location);
}

// Empty for 0 and for gaps such as 16, even though listPositionFromItemType still maps those gaps
// to a neighbouring entry.
std::string_view itemTypeName(int type) {
    return nameOfValue(kItemTypes, type);
}

} // namespace area
