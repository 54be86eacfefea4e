// The facts of each vocabulary: a source value and what it is here (the same thing, perhaps
// under another name). Choices by nearest meaning are in Choices.cpp.

#include "core/convert/Vocabularies.h"

#include "core/convert/Choices.h"
#include "core/model/SpecialProcedures.h"
#include "core/model/SpellTables.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace area::convert {

namespace {

// One known value of a source family: source is the number or bit as the source stores it, target
// the index it becomes here, and name the label shown for it. findRow returns only the first row
// with a given source. A row whose target is -1 still supplies its name. A value with no row
// supplies neither name nor target, so it is left for the choices.
struct Row {
    int source;
    int target; // -1: none here
    // Used only when the caller passes no name of its own (see fromRow); the SMAUG and variant
    // room tables leave it empty because their names come from the word lists.
    const char* name;
};

// Lowercases a copy byte by byte; the cast to unsigned char keeps std::tolower defined for bytes
// above 127. positionOf lowers both sides with it, while findName lowers only the word.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ---- mobile act flags ----
constexpr Row kRomAct[] = {
    {0, 0, "IS_NPC"},          {1, 1, "SENTINEL"},    {2, 2, "SCAVENGER"},   {5, 5, "AGGRESSIVE"},
    {6, 6, "STAY_AREA"},       {7, 7, "WIMPY"},       {8, -1, "PET"},        {9, 9, "TRAIN"},
    {10, 10, "PRACTICE"},      {14, 12, "UNDEAD"},    {16, -1, "CLERIC"},    {17, -1, "MAGE"},
    {18, -1, "THIEF"},         {19, -1, "WARRIOR"},   {20, -1, "NOALIGN"},   {21, -1, "NOPURGE"},
    {22, -1, "OUTDOORS"},      {24, -1, "INDOORS"},   {26, 11, "IS_HEALER"}, {27, -1, "GAIN"},
    {28, -1, "UPDATE_ALWAYS"}, {29, -1, "IS_CHANGER"}};
// Merc's act bits, with the same targets as ROM's rows for those bits. mapAct also uses it for
// SMAUG, whose bits 0..2 and 5..10 sit at the same numbers, but takes SMAUG's names from
// kSmaugActNames instead of the names here.
constexpr Row kMercAct[] = {{0, 0, "IS_NPC"},     {1, 1, "SENTINEL"},  {2, 2, "SCAVENGER"},
                            {5, 5, "AGGRESSIVE"}, {6, 6, "STAY_AREA"}, {7, 7, "WIMPY"},
                            {8, -1, "PET"},       {9, 9, "TRAIN"},     {10, 10, "PRACTICE"}};
// SMAUG act names indexed by bit, so index 5 is bit 5. fussWordNumber reads the same list
// backwards, turning a SmaugFUSS word into its bit. Bits 31 and up get no name from nameAt and are
// labelled "bit N" by mapNumber.
constexpr std::array<const char*, 31> kSmaugActNames = {
    "npc",       "sentinel",   "scavenger", "stopscript", "nosteal",    "aggressive", "stayarea",
    "wimpy",     "pet",        "train",     "practice",   "immortal",   "deadly",     "polyself",
    "meta_aggr", "guardian",   "running",   "nowander",   "mountable",  "mounted",    "scholar",
    "secretive", "hardhat",    "mobinvis",  "noassist",   "autonomous", "pacifist",   "noattack",
    "annoying",  "statshield", "prototype"};
// Names only, by bit. mapAct gives targets by rule: bits 0..2, 5..7 and 10 keep their number, and
// bit 31 (HEALER) takes 11, the same target as ROM's IS_HEALER at bit 26.
constexpr std::array<const char*, 51> kVariantActNames = {
    "IS_NPC",     "SENTINEL",     "SCAVENGER",    "WATER",        "NOQUEST",   "AGGRESSIVE",
    "STAY_AREA",  "WIMPY",        "PET",          "EMPTY1",       "PRACTICE",  "IMMORTAL",
    "DEADLY",     "POLYSELF",     "WILD_AGGR",    "GUARDIAN",     "RUNNING",   "NOWANDER",
    "MOUNTABLE",  "MOUNTED",      "SCHOLAR",      "SECRETIVE",    "HARDHAT",   "MOBINVIS",
    "NOASSIST",   "AUTONOMOUS",   "PACIFIST",     "NOATTACK",     "ANNOYING",  "STATSHIELD",
    "PROTOTYPE",  "HEALER",       "CARRY",        "GRALLOC",      "GROUP",     "QUESTMASTER",
    "UNDERTAKER", "OVERRIDE",     "ACLAN_LEADER", "HCLAN_LEADER", "PLAYER",    "NEWBPRACTICE",
    "RESIZER",    "NCLAN_LEADER", "QUESTGIVER",   "SIGILIST",     "CRAFTSHOP", "SHIPWRIGHT",
    "BEASTMELD",  "BEASTPET",     "BANKER"};

// ---- mobile affect flags ----
constexpr Row kRomAffect[] = {
    {0, 0, "BLIND"},          {1, 1, "INVISIBLE"},      {2, 2, "DETECT_EVIL"},
    {3, 3, "DETECT_INVIS"},   {4, 4, "DETECT_MAGIC"},   {5, 5, "DETECT_HIDDEN"},
    {6, -1, "DETECT_GOOD"},   {7, 7, "SANCTUARY"},      {8, 8, "FAERIE_FIRE"},
    {9, 9, "INFRARED"},       {10, 10, "CURSE"},        {12, 12, "POISON"},
    {13, 13, "PROTECT_EVIL"}, {14, -1, "PROTECT_GOOD"}, {15, 15, "SNEAK"},
    {16, 16, "HIDE"},         {17, 17, "SLEEP"},        {18, 18, "CHARM"},
    {19, 19, "FLYING"},       {20, 20, "PASS_DOOR"},    {21, -1, "HASTE"},
    {22, 29, "CALM"},         {23, 21, "PLAGUE"},       {24, -1, "WEAKEN"},
    {25, -1, "DARK_VISION"},  {26, -1, "BERSERK"},      {27, -1, "SWIM"},
    {28, 28, "REGENERATION"}, {29, -1, "SLOW"}};
// SMAUG affect names by bit, which Merc shares up to bit 20. mapAffect gives the targets by a
// fixed set of bits, not from this list, so hold (6), _flaming (11) and _paralysis (14) have a
// name but no target.
constexpr std::array<const char*, 37> kSmaugAffectNames = {
    "blind",   "invisible",   "detect_evil",    "detect_invis", "detect_magic", "detect_hidden",
    "hold",    "sanctuary",   "faerie_fire",    "infrared",     "curse",        "_flaming",
    "poison",  "protect",     "_paralysis",     "sneak",        "hide",         "sleep",
    "charm",   "flying",      "pass_door",      "floating",     "truesight",    "detect_traps",
    "scrying", "fireshield",  "shockshield",    "r1",           "iceshield",    "possess",
    "berserk", "aqua_breath", "recurringspell", "contagious",   "acidmist",     "venomshield",
    "grapple"};
// Only 21 names, so variant affect bits 21 and up get an empty name and are labelled "bit N"
// before the choices are tried.
constexpr std::array<const char*, 21> kVariantAffectNames = {
    "BLINDNESS",  "INVISIBLE", "COURAGE",     "DETECT_INVIS", "BLINDING_SPEED", "DETECT_HIDDEN",
    "ENTHRALLED", "SANCTUARY", "FAERIE_FIRE", "INFRARED",     "CURSE",          "SHIELD",
    "POISON",     "PROTECT",   "PARALYSIS",   "SNEAK",        "HIDE",           "SLEEP",
    "CHARM",      "FLYING",    "PASS_DOOR"};

// ---- room flags ----
constexpr Row kRomRoom[] = {
    {0, 0, "DARK"},       {2, 2, "NO_MOB"},      {3, 3, "INDOORS"},       {9, 9, "PRIVATE"},
    {10, 10, "SAFE"},     {11, 11, "SOLITARY"},  {12, 12, "PET_SHOP"},    {13, 13, "NO_RECALL"},
    {14, -1, "IMP_ONLY"}, {15, -1, "GODS_ONLY"}, {16, -1, "HEROES_ONLY"}, {17, -1, "NEWBIES_ONLY"},
    {18, -1, "LAW"},      {19, -1, "NOWHERE"}};
// SMAUG room names by bit; the targets live in kSmaugRoom, and fussWordNumber uses this list to
// turn words into bits.
constexpr std::array<const char*, 35> kSmaugRoomNames = {
    "dark",      "death",         "nomob",    "indoors",   "house",    "neutral",
    "chaotic",   "nomagic",       "tunnel",   "private",   "safe",     "solitary",
    "petshop",   "norecall",      "donation", "nodropall", "silence",  "logspeech",
    "nodrop",    "clanstoreroom", "nosummon", "noastral",  "teleport", "teleshowdesc",
    "nofloor",   "nosupplicate",  "arena",    "nomissile", "noyell",   "noquit",
    "prototype", "dnd",           "_track_",  "nowhere",   "notrack"};
// SMAUG room bits with a counterpart, with empty names because mapRoomFlag passes each name from
// kSmaugRoomNames. Most keep their bit, the rest move: bit 4 (house) becomes 1, 16 (silence) 15,
// 26 (arena) 6, 29 (noquit) 25 and 34 (notrack) 5.
constexpr Row kSmaugRoom[] = {{0, 0, ""},   {2, 2, ""},   {3, 3, ""},   {4, 1, ""},   {7, 7, ""},
                              {9, 9, ""},   {10, 10, ""}, {11, 11, ""}, {12, 12, ""}, {13, 13, ""},
                              {16, 15, ""}, {26, 6, ""},  {29, 25, ""}, {34, 5, ""}};
// Variant room names by bit, paired with kVariantRoom below in the same way as SMAUG's two tables.
constexpr std::array<const char*, 32> kVariantRoomNames = {
    "DARK",      "DEATH",        "NO_MOB",    "INDOORS",      "PET_STOREROOM",
    "NOMISSILE", "NOSUPPLICATE", "NO_MAGIC",  "TUNNEL",       "PRIVATE",
    "SAFE",      "SOLITARY",     "PET_SHOP",  "NO_RECALL",    "TRADESKILLS",
    "NODROPALL", "SILENCE",      "LOGSPEECH", "NODROP",       "CLANSTOREROOM",
    "NO_SUMMON", "NO_ASTRAL",    "TELEPORT",  "TELESHOWDESC", "NOFLOOR",
    "ANCHOR",    "ARENA",        "LIGHTED",   "BANK",         "QUEST",
    "PROTOTYPE", "DND"};
// Like kSmaugRoom without bits 4, 29 and 34, plus bit 28 (BANK), which goes to 14.
constexpr Row kVariantRoom[] = {{0, 0, ""},   {2, 2, ""},   {3, 3, ""},   {7, 7, ""},
                                {9, 9, ""},   {10, 10, ""}, {11, 11, ""}, {12, 12, ""},
                                {13, 13, ""}, {16, 15, ""}, {26, 6, ""},  {28, 14, ""}};

// ---- sectors ----
constexpr std::array<const char*, 11> kRomSectorNames = {
    "inside",     "city",         "field",  "forest", "hills", "mountain",
    "water_swim", "water_noswim", "unused", "air",    "desert"};
// SMAUG sector names by number. "r1" at 16 agrees with fussWordNumber's r-number rule (15 + 1).
// mapSector moves underwater (8) to 11 and gives dunno (11) and 13..16 no target.
constexpr std::array<const char*, 17> kSmaugSectorNames = {
    "inside",     "city",         "field",      "forest", "hills",  "mountain",
    "water_swim", "water_noswim", "underwater", "air",    "desert", "dunno",
    "oceanfloor", "underground",  "lava",       "swamp",  "r1"};
// Variant sector names by number; mapSector gives only 0..10 (with 8 moved to 11) and 12 a target,
// so CITY at 16 and everything past it goes to the choices.
constexpr std::array<const char*, 44> kVariantSectorNames = {
    "INSIDE",       "ROAD",         "FIELD",      "FOREST",    "HILLS",       "MOUNTAIN",
    "WATER_SWIM",   "WATER_NOSWIM", "UNDERWATER", "AIR",       "DESERT",      "AREA_ENT",
    "OCEANFLOOR",   "UNDERGROUND",  "LAVA",       "SWAMP",     "CITY",        "VROAD",
    "HROAD",        "OCEAN",        "JUNGLE",     "GRASSLAND", "CROSSROAD",   "THICKFOREST",
    "HIGHMOUNTAIN", "ARCTIC",       "WATERFALL",  "RIVER",     "DOCK",        "LAKE",
    "CAMPSITE",     "PORTALSTONE",  "DEEPMUD",    "QUICKSAND", "PASTURELAND", "VALLEY",
    "MOUNTAINPASS", "BEACH",        "FOG",        "NOCHANGE",  "SKY",         "CLOUD",
    "SNOW",         "ORE"};

// ---- item types ----
// ROM's item_table, by number (its words are what the files hold).
constexpr std::array<const char*, 35> kRomItemNames = {
    "",    "light",     "scroll",     "wand",      "staff",    "weapon",    "",
    "",    "treasure",  "armor",      "potion",    "clothing", "furniture", "trash",
    "",    "container", "",           "drink",     "key",      "food",      "money",
    "",    "boat",      "npc_corpse", "pc_corpse", "fountain", "pill",      "protect",
    "map", "portal",    "warp_stone", "room_key",  "gem",      "jewelry",   "jukebox"};
// Merc item types by number. mapItemType has no Merc-specific moves, so only numbers in
// kSameItemTypes carry over; corpse_npc at 23, for one, gets no target and goes to the choices.
constexpr std::array<const char*, 27> kMercItemNames = {
    "", "light",     "scroll",     "wand",      "staff",    "weapon",    "",
    "", "treasure",  "armor",      "potion",    "",         "furniture", "trash",
    "", "container", "",           "drink_con", "key",      "food",      "money",
    "", "boat",      "corpse_npc", "corpse_pc", "fountain", "pill"};
// SMAUG item types by number, also fussWordNumber's list for SmaugFUSS type words. The numbers
// mapItemType moves are portal 46, lockpick 49, 6 and 56, and 7 and 57.
constexpr std::array<const char*, 68> kSmaugItemNames = {
    "none",          "light",      "scroll",  "wand",      "staff",    "weapon",    "_fireweapon",
    "_missile",      "treasure",   "armor",   "potion",    "_worn",    "furniture", "trash",
    "_oldtrap",      "container",  "_note",   "drinkcon",  "key",      "food",      "money",
    "pen",           "boat",       "corpse",  "corpse_pc", "fountain", "pill",      "blood",
    "bloodstain",    "scraps",     "pipe",    "herbcon",   "herb",     "incense",   "fire",
    "book",          "switch",     "lever",   "pullchain", "button",   "dial",      "rune",
    "runepouch",     "match",      "trap",    "map",       "portal",   "paper",     "tinder",
    "lockpick",      "spike",      "disease", "oil",       "fuel",     "puddle",    "journal",
    "missileweapon", "projectile", "quiver",  "shovel",    "salve",    "cook",      "keyring",
    "odor",          "chance",     "piece",   "housekey",  "mix"};
// Variant item types by number; mapItemType treats them like SMAUG's numbers, with THROWING at 55
// also going to 35.
constexpr std::array<const char*, 83> kVariantItemNames = {
    "NONE",       "LIGHT",        "SCROLL",         "WAND",        "STAFF",      "WEAPON",
    "FIREWEAPON", "MISSILE",      "TREASURE",       "ARMOR",       "POTION",     "WORN",
    "FURNITURE",  "TRASH",        "OLDTRAP",        "CONTAINER",   "NOTE",       "DRINK_CON",
    "KEY",        "FOOD",         "MONEY",          "PEN",         "BOAT",       "CORPSE_NPC",
    "CORPSE_PC",  "FOUNTAIN",     "PILL",           "BLOOD",       "BLOODSTAIN", "SCRAPS",
    "PIPE",       "HERB_CON",     "HERB",           "INCENSE",     "FIRE",       "BOOK",
    "SWITCH",     "LEVER",        "PULLCHAIN",      "BUTTON",      "DIAL",       "RUNE",
    "RUNEPOUCH",  "MATCH",        "TRAP",           "MAP",         "PORTAL",     "PAPER",
    "TINDER",     "LOCKPICK",     "SPIKE",          "DISEASE",     "OIL",        "FUEL",
    "PIECE",      "THROWING",     "MISSILE_WEAPON", "PROJECTILE",  "QUIVER",     "SHOVEL",
    "SALVE",      "COOK",         "KEYRING",        "ODOR",        "CHANCE",     "SHARPEN",
    "SHACKLE",    "RAW",          "INSTRUMENT",     "SKELETON",    "RESOURCE",   "DYE",
    "STONE",      "TOOL",         "STOVE",          "COAL",        "SHEATH",     "SABOTAGE",
    "FORGE",      "RESOURCE_BAG", "GATHER_BAG",     "HUNTERS_BAG", "KIT"};
// Item types every family numbers as this game does.
constexpr std::array<int, 18> kSameItemTypes = {1,  2,  3,  4,  5,  8,  9,  10, 12,
                                                13, 15, 17, 18, 19, 20, 22, 25, 26};

// ---- object extra flags ----
constexpr std::array<const char*, 26> kRomExtraNames = {
    "GLOW",      "HUM",          "DARK",      "LOCK",       "EVIL",         "INVIS",    "MAGIC",
    "NODROP",    "BLESS",        "ANTI_GOOD", "ANTI_EVIL",  "ANTI_NEUTRAL", "NOREMOVE", "INVENTORY",
    "NOPURGE",   "ROT_DEATH",    "VIS_DEATH", "",           "NONMETAL",     "NOLOCATE", "MELT_DROP",
    "HAD_TIMER", "SELL_EXTRACT", "",          "BURN_PROOF", "NOUNCURSE"};
// SMAUG extra flag names by bit. mapExtraFlag keeps 0..13 except loyal (3), and sends nolocate
// (31) to 17, the same target ROM's NOLOCATE (19) gets. The variant family shares these names only
// through bit 30.
constexpr std::array<const char*, 41> kSmaugExtraNames = {
    "glow",      "hum",       "dark",      "loyal",      "evil",        "invis",
    "magic",     "nodrop",    "bless",     "antigood",   "antievil",    "antineutral",
    "noremove",  "inventory", "antimage",  "antithief",  "antiwarrior", "anticleric",
    "organic",   "metal",     "donation",  "clanobject", "clancorpse",  "antivampire",
    "antidruid", "hidden",    "poisoned",  "covering",   "deathrot",    "buried",
    "prototype", "nolocate",  "groundrot", "lootable",   "personal",    "multi_invoke",
    "enchanted", "permanent", "nofill",    "deathdrop",  "skinned"};

// ---- object wear flags ----
constexpr std::array<const char*, 17> kRomWearNames = {
    "TAKE",   "FINGER", "NECK",  "BODY",  "HEAD",  "LEGS", "FEET",   "HANDS", "ARMS",
    "SHIELD", "ABOUT",  "WAIST", "WRIST", "WIELD", "HOLD", "NO_SAC", "FLOAT"};
// Used for every family but ROM; only bits 0..14 have a target, so ears, eyes, back and the rest
// go to the choices.
constexpr std::array<const char*, 32> kSmaugWearNames = {
    "take", "finger", "neck",    "body",  "head",  "legs",  "feet", "hands",
    "arms", "shield", "about",   "waist", "wrist", "wield", "hold", "_dual_",
    "ears", "eyes",   "missile", "back",  "face",  "ankle", "r4",   "r5",
    "r6",   "r7",     "r8",      "r9",    "r10",   "r11",   "r12",  "r13"};

// ---- exit flags (SmaugFUSS words, stock SMAUG bits) ----
constexpr std::array<const char*, 29> kSmaugExitNames = {
    "isdoor",    "closed", "locked",   "secret",     "swim",       "pickproof",
    "fly",       "climb",  "dig",      "eatkey",     "nopassdoor", "hidden",
    "passage",   "portal", "r1",       "r2",         "can_climb",  "can_enter",
    "can_leave", "auto",   "noflee",   "searchable", "bashed",     "bashproof",
    "nomob",     "window", "can_look", "isbolt",     "bolted"};

// ---- applies ----
constexpr std::array<const char*, 32> kApplyNames = {"NONE",
                                                     "STR",
                                                     "DEX",
                                                     "INT",
                                                     "WIS",
                                                     "CON",
                                                     "SEX",
                                                     "CLASS",
                                                     "LEVEL",
                                                     "AGE",
                                                     "HEIGHT",
                                                     "WEIGHT",
                                                     "MANA",
                                                     "HIT",
                                                     "MOVE",
                                                     "GOLD",
                                                     "EXP",
                                                     "AC",
                                                     "HITROLL",
                                                     "DAMROLL",
                                                     "SAVING_PARA",
                                                     "SAVING_ROD",
                                                     "SAVING_PETRI",
                                                     "SAVING_BREATH",
                                                     "SAVING_SPELL",
                                                     "SPELL_AFFECT",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     ""};
// Agrees with kApplyNames through 19, but slots 20..24 hold different saves: SMAUG's 20 is
// SAVING_POISON where the other list has SAVING_PARA. That is why mapApply marks those slots as
// guessed for SMAUG and the variant family.
constexpr std::array<const char*, 32> kSmaugApplyNames = {
    "NONE",         "STR",     "DEX",           "INT",        "WIS",         "CON",
    "SEX",          "CLASS",   "LEVEL",         "AGE",        "HEIGHT",      "WEIGHT",
    "MANA",         "HIT",     "MOVE",          "GOLD",       "EXP",         "AC",
    "HITROLL",      "DAMROLL", "SAVING_POISON", "SAVING_ROD", "SAVING_PARA", "SAVING_BREATH",
    "SAVING_SPELL", "CHA",     "AFFECT",        "RESISTANT",  "IMMUNE",      "SUSCEPTIBLE",
    "WEAPONSPELL",  "LCK"};

// ---- races ----
struct NameRow {
    // Must be lowercase: findName lowers only the word it is given, so an entry with capitals
    // would never match.
    const char* name;
    // The index here, or -1 where the name is known but has nothing here (kRomSpells).
    int target;
};
// The same race by name (ROM's race_table, SMAUG's npc_race; any case).
constexpr NameRow kSameRaces[] = {
    {"human", 0},      {"elf", 5},         {"dwarf", 4},     {"giant", 19}, {"goblin", 23},
    {"hobgoblin", 42}, {"kobold", 41},     {"orc", 18},      {"troll", 15}, {"dragon", 13},
    {"halfling", 7},   {"half-orc", 9},    {"half-elf", 8},  {"gith", 33},  {"drow", 2},
    {"lizardman", 10}, {"gnome", 6},       {"gargoyle", 26}, {"golem", 20}, {"harpy", 34},
    {"minotaur", 38},  {"troglodyte", 12}, {"centaur", 17},  {"demon", 27}, {"ogre", 14}};
// SMAUG race names by number, turned into names by smaugRaceName so races match by name. gnome and
// lizardman each appear twice, and both numbers reach the same kSameRaces row.
constexpr std::array<const char*, 91> kSmaugRaces = {
    "human",      "elf",         "dwarf",      "halfling",     "pixie",      "vampire",
    "half-ogre",  "half-orc",    "half-troll", "half-elf",     "gith",       "drow",
    "sea-elf",    "lizardman",   "gnome",      "r5",           "r6",         "r7",
    "r8",         "troll",       "ant",        "ape",          "baboon",     "bat",
    "bear",       "bee",         "beetle",     "boar",         "bugbear",    "cat",
    "dog",        "dragon",      "ferret",     "fly",          "gargoyle",   "gelatin",
    "ghoul",      "gnoll",       "gnome",      "goblin",       "golem",      "gorgon",
    "harpy",      "hobgoblin",   "kobold",     "lizardman",    "locust",     "lycanthrope",
    "minotaur",   "mold",        "mule",       "neanderthal",  "ooze",       "orc",
    "rat",        "rustmonster", "shadow",     "shapeshifter", "shrew",      "shrieker",
    "skeleton",   "slime",       "snake",      "spider",       "stirge",     "thoul",
    "troglodyte", "undead",      "wight",      "wolf",         "worm",       "zombie",
    "bovine",     "canine",      "feline",     "porcine",      "mammal",     "rodent",
    "avis",       "reptile",     "amphibian",  "fish",         "crustacean", "insect",
    "spirit",     "magical",     "horse",      "animal",       "humanoid",   "monster",
    "god"};
// SMAUG class names by number. Only the seven names in kSameClasses carry over: druid (5) becomes
// 17 and paladin (8) becomes 4, while vampire, the pc slots and the trades go to the choices.
constexpr std::array<const char*, 26> kSmaugClasses = {
    "mage",     "cleric", "thief", "warrior", "vampire",    "druid", "ranger", "augurer", "paladin",
    "nephandi", "savage", "pc11",  "pc12",    "pc13",       "pc14",  "pc15",   "pc16",    "pc17",
    "pc18",     "pc19",   "baker", "butcher", "blacksmith", "mayor", "king",   "queen"};
// Matched by name after a SMAUG number is turned into its word, so the numbers here need not match
// SMAUG's order.
constexpr NameRow kSameClasses[] = {{"mage", 0},    {"cleric", 1}, {"thief", 2}, {"warrior", 3},
                                    {"paladin", 4}, {"ranger", 5}, {"druid", 17}};

// ---- weapon damage ----
constexpr NameRow kSameDamage[] = {{"hit", 0},   {"none", 0},  {"slice", 1}, {"stab", 2},
                                   {"slash", 3}, {"whip", 4},  {"claw", 5},  {"blast", 6},
                                   {"pound", 7}, {"crush", 8}, {"bite", 10}, {"pierce", 11},
                                   {"chop", 12}};
// SMAUG attack names by number, used for every non-ROM damage number. grep, suction, bolt, arrow,
// dart, stone and pea have no kSameDamage row and go to the choices.
constexpr std::array<const char*, 18> kSmaugAttacks = {
    "hit",  "slice", "stab",   "slash",   "whip", "claw",  "blast", "pound", "crush",
    "grep", "bite",  "pierce", "suction", "bolt", "arrow", "dart",  "stone", "pea"};

// ---- liquids ----
constexpr NameRow kSameLiquids[] = {{"water", 0},
                                    {"beer", 1},
                                    {"red wine", 2},
                                    {"white wine", 2},
                                    {"rose wine", 2},
                                    {"elvish wine", 2},
                                    {"benedictine wine", 2},
                                    {"wine", 2},
                                    {"ale", 3},
                                    {"dark ale", 4},
                                    {"whisky", 5},
                                    {"lemonade", 6},
                                    {"firebreather", 7},
                                    {"local specialty", 8},
                                    {"slime mold juice", 9},
                                    {"milk", 10},
                                    {"tea", 11},
                                    {"coffee", 12},
                                    {"blood", 13},
                                    {"salt water", 14},
                                    {"coke", 15},
                                    {"orange juice", 17},
                                    {"champagne", 19}};
// Only labels: mapNumber keeps liquid numbers 0..15 as they are. Words are matched through
// kSameLiquids instead, which has "coke" at 15 but no "cola", so the word "cola" finds no row
// there.
constexpr std::array<const char*, 16> kMercLiquids = {"water",
                                                      "beer",
                                                      "wine",
                                                      "ale",
                                                      "dark ale",
                                                      "whisky",
                                                      "lemonade",
                                                      "firebreather",
                                                      "local specialty",
                                                      "slime mold juice",
                                                      "milk",
                                                      "tea",
                                                      "coffee",
                                                      "blood",
                                                      "salt water",
                                                      "cola"};

// ---- spells: ROM names (skill_table order) to slots; Merc slot renumbering ----
constexpr NameRow kRomSpells[] = {{"reserved", 0},
                                  {"acid blast", 70},
                                  {"armor", 1},
                                  {"bless", 3},
                                  {"blindness", 4},
                                  {"burning hands", 5},
                                  {"call lightning", 6},
                                  {"calm", 629},
                                  {"cancellation", -1},
                                  {"cause critical", 63},
                                  {"cause light", 62},
                                  {"cause serious", 64},
                                  {"chain lightning", 302},
                                  {"change sex", 82},
                                  {"charm person", 7},
                                  {"chill touch", 8},
                                  {"colour spray", 10},
                                  {"continual light", 57},
                                  {"control weather", 11},
                                  {"create food", 12},
                                  {"create rose", -1},
                                  {"create spring", 80},
                                  {"create water", 13},
                                  {"cure blindness", 14},
                                  {"cure critical", 15},
                                  {"cure disease", 501},
                                  {"cure light", 16},
                                  {"cure poison", 43},
                                  {"cure serious", 61},
                                  {"curse", 17},
                                  {"demonfire", 778},
                                  {"detect evil", 18},
                                  {"detect good", -1},
                                  {"detect hidden", 44},
                                  {"detect invis", 19},
                                  {"detect magic", 20},
                                  {"detect poison", 21},
                                  {"dispel evil", 22},
                                  {"dispel good", -1},
                                  {"dispel magic", 59},
                                  {"earthquake", 23},
                                  {"enchant armor", 301},
                                  {"enchant weapon", 24},
                                  {"energy drain", 25},
                                  {"faerie fire", 72},
                                  {"faerie fog", 73},
                                  {"farsight", 780},
                                  {"fireball", 26},
                                  {"fireproof", -1},
                                  {"flamestrike", 65},
                                  {"fly", 56},
                                  {"floating disc", -1},
                                  {"frenzy", 609},
                                  {"gate", 83},
                                  {"giant strength", 39},
                                  {"harm", 27},
                                  {"haste", -1},
                                  {"heal", 28},
                                  {"heat metal", -1},
                                  {"holy word", -1},
                                  {"identify", 53},
                                  {"infravision", 77},
                                  {"invisibility", 29},
                                  {"know alignment", 58},
                                  {"lightning bolt", 30},
                                  {"locate object", 31},
                                  {"magic missile", 32},
                                  {"mass healing", 608},
                                  {"mass invis", 69},
                                  {"nexus", 637},
                                  {"pass door", 74},
                                  {"plague", 503},
                                  {"poison", 33},
                                  {"portal", 635},
                                  {"protection evil", 34},
                                  {"protection good", 711},
                                  {"ray of truth", -1},
                                  {"recharge", 745},
                                  {"refresh", 81},
                                  {"remove curse", 35},
                                  {"sanctuary", 36},
                                  {"shield", 67},
                                  {"shocking grasp", 37},
                                  {"sleep", 38},
                                  {"slow", -1},
                                  {"stone skin", 66},
                                  {"summon", 40},
                                  {"teleport", 2},
                                  {"ventriloquate", 41},
                                  {"weaken", 68},
                                  {"word of recall", 42},
                                  {"acid breath", 200},
                                  {"fire breath", 201},
                                  {"frost breath", 202},
                                  {"gas breath", 203},
                                  {"lightning breath", 204},
                                  {"general purpose", 205},
                                  {"high explosive", 206},
                                  // Merc's and SMAUG's names for the same spells.
                                  {"invis", 29},
                                  {"protection", 34},
                                  {"mass heal", 608}};
// Merc spell slots that have the same number here. mapMercSlot checks -1, 0, 501 and 502 before
// looking in this list.
constexpr std::array<int, 73> kMercSlots = {
    0,  70, 1,  3,  4,  5,  6,  63, 62, 64, 82,  7,   8,   10,  57,  11, 12, 80, 13,
    14, 15, 16, 43, 61, 17, 18, 44, 19, 20, 21,  22,  59,  23,  24,  25, 72, 73, 26,
    65, 56, 83, 39, 27, 28, 53, 77, 29, 58, 30,  31,  32,  69,  74,  33, 34, 81, 35,
    36, 67, 37, 38, 66, 40, 2,  41, 68, 42, 200, 201, 202, 203, 204, 501};

// Linear search returning the first row whose source equals the value, or nullptr; any range of
// Row works.
template <class Table> const Row* findRow(const Table& table, int source) {
    for (const Row& row : table)
        if (row.source == source)
            return &row;
    return nullptr;
}

// Bounds-checked lookup: negative or too large indices give an empty string, which the callers
// treat as "no name" and later fill with a label or the number.
template <std::size_t N> std::string nameAt(const std::array<const char*, N>& names, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= names.size())
        return {};
    return names[static_cast<std::size_t>(i)];
}

// Bits outside 0..31 give an empty string, so mapNumber falls back to "bit N". For example, bit 3
// gives "D" and bit 27 gives "b".
std::string letterName(int bit) {
    // ROM writes bits 0..25 as A..Z and 26..31 as aa..ee (a..e alone in files).
    if (bit >= 0 && bit < 26)
        return std::string(1, static_cast<char>('A' + bit));
    if (bit >= 26 && bit < 32)
        return std::string(1, static_cast<char>('a' + bit - 26));
    return {};
}

// Compares lowered copies of both sides and returns the first index that matches, or -1. An empty
// word matches the first empty entry, such as index 0 of kRomItemNames.
template <std::size_t N>
int positionOf(const std::array<const char*, N>& names, std::string_view word) {
    const std::string w = lower(word);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (lower(names[i]) == w)
            return static_cast<int>(i);
    return -1;
}

// Lowers only the word, so rows must hold lowercase names. The first exact match wins, with no
// prefix matching; nullptr when none matches.
const NameRow* findName(std::span<const NameRow> rows, std::string_view word) {
    const std::string w = lower(word);
    for (const NameRow& row : rows)
        if (w == row.name)
            return &row;
    return nullptr;
}

// The caller's name wins, and the row's name fills only an empty one. With no row, the target is
// never set, which leaves the value for findChoice in mapNumber.
Mapped fromRow(const Row* row, std::string name) {
    Mapped m;
    m.name = std::move(name);
    if (row) {
        m.target = row->target;
        if (m.name.empty())
            m.name = row->name;
    }
    return m;
}

// ROM and Merc read their own tables. SMAUG takes Merc's targets by bit with SMAUG's names, so
// stopscript (3) and nosteal (4) have names but no row. The variant family is handled after the
// switch by rule.
Mapped mapAct(Family family, int bit) {
    switch (family) {
    case Family::Rom:
        return fromRow(findRow(kRomAct, bit), "");
    case Family::Merc:
        return fromRow(findRow(kMercAct, bit), "");
    case Family::Smaug: {
        // SMAUG's name is passed in, so fromRow keeps it instead of Merc's; for bits past 30 it is
        // empty and Merc's name (if any) fills it.
        Mapped m = fromRow(findRow(kMercAct, bit), nameAt(kSmaugActNames, bit));
        if (bit == 8)
            m.target = -1;
        return m;
    }
    case Family::Variant:
        break;
    }
    Mapped m;
    m.name = nameAt(kVariantActNames, bit);
    // Variant bits 0..2, 5..7 and 10 keep their number; every other variant bit but 31 is left
    // unset for the choices.
    if (bit <= 2 || (bit >= 5 && bit <= 7) || bit == 10)
        m.target = bit;
    else if (bit == 31)
        m.target = 11;
    return m;
}

// ROM reads kRomAffect, where CALM (22) moves to 29 and PLAGUE (23) to 21. The variant family
// keeps a fixed set of bits. SMAUG and Merc share another set, which also keeps 2 and 4; the
// variant family does not keep its COURAGE (2) and BLINDING_SPEED (4).
Mapped mapAffect(Family family, int bit) {
    if (family == Family::Rom)
        return fromRow(findRow(kRomAffect, bit), "");
    Mapped m;
    if (family == Family::Variant) {
        m.name = nameAt(kVariantAffectNames, bit);
        if (bit == 0 || bit == 1 || bit == 3 || bit == 5 || (bit >= 7 && bit <= 10) || bit == 12 ||
            bit == 13 || (bit >= 15 && bit <= 20))
            m.target = bit;
        return m;
    }
    m.name = nameAt(kSmaugAffectNames, bit);
    // Merc shares SMAUG's numbering for these bits but only its names up to bit 20. Clearing the
    // rest makes mapNumber label them "bit N".
    if (family == Family::Merc && bit > 20)
        m.name.clear();
    if ((bit >= 0 && bit <= 5) || (bit >= 7 && bit <= 10) || bit == 12 || bit == 13 ||
        (bit >= 15 && bit <= 20))
        m.target = bit;
    return m;
}

// ROM reads kRomRoom. Merc reads the same table but drops bits 14 and up entirely, name and
// target. SMAUG and the variant family pair their own name list with their own target table.
Mapped mapRoomFlag(Family family, int bit) {
    switch (family) {
    case Family::Rom:
        return fromRow(findRow(kRomRoom, bit), "");
    case Family::Merc: {
        Mapped m = fromRow(findRow(kRomRoom, bit), "");
        // A Merc bit above 13 loses the row's name too, so it is labelled "bit 14" and so on
        // rather than IMP_ONLY.
        if (bit > 13) {
            m.target = -1;
            m.name.clear();
        }
        return m;
    }
    case Family::Smaug:
        return fromRow(findRow(kSmaugRoom, bit), nameAt(kSmaugRoomNames, bit));
    case Family::Variant:
        break;
    }
    return fromRow(findRow(kVariantRoom, bit), nameAt(kVariantRoomNames, bit));
}

// ROM and Merc share one list where 8 (unused) has no target. SMAUG and the variant family keep
// 0..7, 9, 10 and 12, and move underwater (8) to 11.
Mapped mapSector(Family family, int sector) {
    Mapped m;
    switch (family) {
    case Family::Rom:
    case Family::Merc:
        m.name = nameAt(kRomSectorNames, sector);
        if (sector >= 0 && sector <= 10 && sector != 8)
            m.target = sector;
        return m;
    case Family::Smaug:
        m.name = nameAt(kSmaugSectorNames, sector);
        if ((sector >= 0 && sector <= 7) || sector == 9 || sector == 10 || sector == 12)
            m.target = sector;
        else if (sector == 8)
            m.target = 11;
        return m;
    case Family::Variant:
        break;
    }
    m.name = nameAt(kVariantSectorNames, sector);
    if (sector == 0 || sector == 1 || (sector >= 2 && sector <= 7) || sector == 9 || sector == 10 ||
        sector == 12)
        m.target = sector;
    else if (sector == 8)
        m.target = 11;
    return m;
}

// Family moves are applied first, then kSameItemTypes sets the shared numbers whatever the family.
// For example, ROM 29 (portal) and SMAUG 46 (portal) both become 28, while 26 (pill) stays 26 in
// every family.
Mapped mapItemType(Family family, int type) {
    Mapped m;
    switch (family) {
    case Family::Rom:
        m.name = nameAt(kRomItemNames, type);
        if (type == 29)
            m.target = 28;
        else if (type == 32)
            m.target = 33;
        break;
    case Family::Merc:
        m.name = nameAt(kMercItemNames, type);
        break;
    case Family::Smaug:
        m.name = nameAt(kSmaugItemNames, type);
        // SMAUG's portal and lockpick move to 28 and 7; its two fire-weapon numbers (6, 56) go to
        // 31 and its two missile numbers (7, 57) go to 32.
        if (type == 46)
            m.target = 28;
        else if (type == 49)
            m.target = 7;
        else if (type == 6 || type == 56)
            m.target = 31;
        else if (type == 7 || type == 57)
            m.target = 32;
        break;
    case Family::Variant:
        m.name = nameAt(kVariantItemNames, type);
        if (type == 46)
            m.target = 28;
        else if (type == 49)
            m.target = 7;
        else if (type == 6 || type == 56)
            m.target = 31;
        else if (type == 7 || type == 57)
            m.target = 32;
        else if (type == 55)
            m.target = 35;
        break;
    }
    // Runs after the switch; none of the family cases sets a shared number, so the two steps never
    // disagree.
    if (std::find(kSameItemTypes.begin(), kSameItemTypes.end(), type) != kSameItemTypes.end())
        m.target = type;
    return m;
}

// ROM keeps 0..13 and moves NOLOCATE (19) to 17. Merc keeps 0..13 and drops the name of any other
// bit. SMAUG and the variant family use SMAUG's names.
Mapped mapExtraFlag(Family family, int bit) {
    Mapped m;
    if (family == Family::Rom) {
        m.name = nameAt(kRomExtraNames, bit);
        if (bit >= 0 && bit <= 13)
            m.target = bit;
        else if (bit == 19)
            m.target = 17;
        return m;
    }
    if (family == Family::Merc) {
        m.name = nameAt(kRomExtraNames, bit);
        if (bit >= 0 && bit <= 13)
            m.target = bit;
        else
            m.name.clear();
        return m;
    }
    m.name = nameAt(kSmaugExtraNames, bit);
    // The variant family's bit 31 still maps to 17 but, with its name cleared, is labelled "bit
    // 31" by mapNumber.
    if (family == Family::Variant && bit > 30)
        m.name.clear();
    if (bit >= 0 && bit <= 13 && bit != 3)
        m.target = bit;
    else if (bit == 31)
        m.target = 17;
    return m;
}

// Bits 0..14 are the same in every family. ROM's FLOAT (16) becomes 15, while ROM's NO_SAC (15)
// and every non-ROM bit past 14 stay unset.
Mapped mapWearFlag(Family family, int bit) {
    Mapped m;
    m.name = family == Family::Rom ? nameAt(kRomWearNames, bit) : nameAt(kSmaugWearNames, bit);
    if (bit >= 0 && bit <= 14)
        m.target = bit;
    else if (family == Family::Rom && bit == 16)
        m.target = 15;
    return m;
}

// Locations 1..19 keep their number; 20..24 do too, but for SMAUG and the variant family they are
// marked guessed with a note. 0 and 25 up stay unset.
Mapped mapApply(Family family, int location) {
    Mapped m;
    const bool smaug = family == Family::Smaug || family == Family::Variant;
    m.name = smaug ? nameAt(kSmaugApplyNames, location) : nameAt(kApplyNames, location);
    // The variant family's 8, 15 and 16 get their own labels and return unset, skipping the number
    // rules below, so they go to the choices.
    if (family == Family::Variant && (location == 8 || location == 15 || location == 16)) {
        m.name = location == 8 ? "RACE" : location == 15 ? "R1" : "R2";
        return m;
    }
    if (location >= 1 && location <= 19)
        m.target = location;
    else if (location >= 20 && location <= 24) {
        m.target = location;
        if (smaug) {
            m.guessed = true;
            m.note = "SMAUG's save of another name in the same slot";
        }
    }
    return m;
}

// Locations -1..17 keep their number and are named by it. ROM's 18 becomes 19 under the name
// FLOAT. Anything else, such as -2 or 19, stays unset.
Mapped mapWearLocation(Family family, int location) {
    Mapped m;
    m.name = std::to_string(location);
    if (location >= -1 && location <= 17)
        m.target = location;
    else if (family == Family::Rom && location == 18) {
        m.name = "FLOAT";
        m.target = 19;
    }
    return m;
}

// Keeps the spelling it was given as the name, but looks up an uppercase copy. A negative index
// from specialProcedureIndex leaves the target unset for the choices.
Mapped mapSpecial(std::string_view name) {
    Mapped m;
    m.name = std::string(name);
    std::string upper(name);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const int index = specialProcedureIndex(upper);
    if (index >= 0)
        m.target = index;
    return m;
}

// The first spell a word names, by ROM's and SMAUG's rule: the whole name, else the first
// name it begins.
Mapped mapSpellWord(std::string_view word) {
    // Empty or "none" gives 0. "cure" has no exact row, so its first prefix match in table order,
    // "cure blindness", gives 14; "re" gives "reserved" (0). An exact row with -1, such as
    // "haste", returns -1 at once.
    Mapped m;
    m.name = std::string(word);
    const std::string w = lower(word);
    if (w.empty() || w == "none") {
        m.target = 0;
        return m;
    }
    if (const NameRow* row = findName(kRomSpells, w)) {
        m.target = row->target;
        return m;
    }
    // Prefix matching follows table order, so the first row a short word begins decides, even when
    // a later row is a better fit.
    for (const NameRow& row : kRomSpells)
        if (std::string_view(row.name).starts_with(w)) {
            m.target = row.target;
            return m;
        }
    // Last, an exact match against slotTable's names, compared with the lowered word, with no
    // prefix matching there.
    for (const SpellRow& row : slotTable())
        if (row.name == w) {
            m.target = row.number;
            return m;
        }
    return m;
}

// -1 and 0 mean no spell and give 0. 501 and 502 move to 205 and 206. Any other slot listed in
// kMercSlots keeps its number, and the rest stay unset.
Mapped mapMercSlot(int slot) {
    Mapped m;
    m.name = std::to_string(slot);
    if (slot == -1 || slot == 0) {
        m.target = 0;
        return m;
    }
    if (slot == 501 || slot == 502) {
        m.target = slot == 501 ? 205 : 206;
        return m;
    }
    if (std::find(kMercSlots.begin(), kMercSlots.end(), slot) != kMercSlots.end())
        m.target = slot;
    return m;
}

} // namespace

// Race, class and damage numbers become words and return mapWord's result directly. Bit
// vocabularies with no name get a label. An unresolved target tries findChoice, whose result
// replaces everything. Last, a name still empty becomes the number.
Mapped mapNumber(Vocabulary vocabulary, Family family, int value) {
    Mapped m;
    switch (vocabulary) {
    case Vocabulary::Act:
        m = mapAct(family, value);
        break;
    case Vocabulary::Affect:
        m = mapAffect(family, value);
        break;
    case Vocabulary::RoomFlag:
        m = mapRoomFlag(family, value);
        break;
    case Vocabulary::Sector:
        m = mapSector(family, value);
        break;
    case Vocabulary::ItemType:
        m = mapItemType(family, value);
        break;
    case Vocabulary::ExtraFlag:
        m = mapExtraFlag(family, value);
        break;
    case Vocabulary::WearFlag:
        m = mapWearFlag(family, value);
        break;
    case Vocabulary::Apply:
        m = mapApply(family, value);
        break;
    case Vocabulary::WearLocation:
        m = mapWearLocation(family, value);
        break;
    case Vocabulary::Race:
        // An out-of-range race number gives an empty name, which matches no row, so mapWord goes
        // straight to findChoice and the result may keep that empty name.
        return mapWord(vocabulary, family, smaugRaceName(value));
    case Vocabulary::Class:
        return mapWord(vocabulary, family, smaugClassName(value));
    case Vocabulary::Damage:
        // ROM damage arrives as its number in text, such as "3". kSameDamage holds only words, so
        // this finds no row and depends on findChoice.
        if (family == Family::Rom)
            return mapWord(vocabulary, family, std::to_string(value));
        return mapWord(vocabulary, family, nameAt(kSmaugAttacks, value));
    case Vocabulary::Liquid:
        m.name = nameAt(kMercLiquids, value);
        // Numbers 0..15 keep their value for every family; the name is Merc's label for it.
        if (value >= 0 && value <= 15)
            m.target = value;
        break;
    case Vocabulary::Spell:
        m = mapMercSlot(value);
        break;
    case Vocabulary::Special:
        // No numeric form: findChoice is asked with an empty name, and failing that the number
        // itself becomes the name.
        break;
    }
    // Only the five bit vocabularies get a label. For example, ROM act bit 3, which has no row,
    // becomes "D (bit 3)", and SMAUG act bit 40 becomes "bit 40". Sectors, items and applies get
    // the plain number at the end.
    if (m.name.empty() &&
        (vocabulary == Vocabulary::Act || vocabulary == Vocabulary::Affect ||
         vocabulary == Vocabulary::RoomFlag || vocabulary == Vocabulary::ExtraFlag ||
         vocabulary == Vocabulary::WearFlag)) {
        const std::string letters = family == Family::Rom ? letterName(value) : "";
        m.name = letters.empty() ? "bit " + std::to_string(value)
                                 : letters + " (bit " + std::to_string(value) + ")";
    }
    // The label is passed so a choice can be found by name. A found choice is returned whole, so
    // its name, note and guess replace the ones built here.
    if (m.target < 0)
        if (const auto choice = findChoice(vocabulary, family, value, m.name))
            return *choice;
    if (m.name.empty())
        m.name = std::to_string(value);
    return m;
}

// Race, class, damage and liquid are looked up by name; spell and special words go to their own
// mappers. Item type words are turned into ROM numbers and mapped as ROM whatever the family.
// Other vocabularies keep only the word, and anything unresolved tries findChoice with -1 as its
// value.
Mapped mapWord(Vocabulary vocabulary, Family family, std::string_view word) {
    Mapped m;
    m.name = std::string(word);
    switch (vocabulary) {
    case Vocabulary::Race:
        if (const NameRow* row = findName(kSameRaces, word))
            m.target = row->target;
        break;
    case Vocabulary::Class:
        if (const NameRow* row = findName(kSameClasses, word))
            m.target = row->target;
        break;
    case Vocabulary::Damage:
        if (const NameRow* row = findName(kSameDamage, word))
            m.target = row->target;
        break;
    case Vocabulary::Liquid:
        if (const NameRow* row = findName(kSameLiquids, word))
            m.target = row->target;
        break;
    case Vocabulary::Spell:
        m = mapSpellWord(word);
        break;
    case Vocabulary::Special:
        m = mapSpecial(word);
        break;
    case Vocabulary::ItemType: {
        // The test type > 0 rejects both "not listed" and index 0, which an empty word would
        // match. For example, "potion" gives 10 and maps as ROM 10, while SMAUG's "drinkcon" finds
        // nothing and falls through.
        const int type = positionOf(kRomItemNames, word);
        if (type > 0)
            return mapNumber(vocabulary, Family::Rom, type);
        break;
    }
    default:
        break;
    }
    if (m.target < 0)
        if (const auto choice = findChoice(vocabulary, family, -1, m.name))
            return *choice;
    return m;
}

// Each table's word list gives the SMAUG number as the word's position, compared without regard to
// case; -1 when the word is not listed.
int fussWordNumber(FussTable table, std::string_view word) {
    switch (table) {
    case FussTable::Act:
        return positionOf(kSmaugActNames, word);
    case FussTable::Affect:
        return positionOf(kSmaugAffectNames, word);
    case FussTable::RoomFlag:
        return positionOf(kSmaugRoomNames, word);
    case FussTable::Sector: {
        const int s = positionOf(kSmaugSectorNames, word);
        if (s >= 0)
            return s;
        // r2 .. r16 stand for numbers the game has no sector for.
        const std::string w = lower(word);
        // For example, "r2" gives 17 and "r16" gives 31; "r1" was already found in the list at 16.
        // atoi reads only the leading digits, so "r2x" also gives 17.
        if (w.size() >= 2 && w[0] == 'r' && std::isdigit(static_cast<unsigned char>(w[1])))
            return 15 + std::atoi(w.c_str() + 1);
        return -1;
    }
    case FussTable::ItemType:
        return positionOf(kSmaugItemNames, word);
    case FussTable::ExtraFlag:
        return positionOf(kSmaugExtraNames, word);
    case FussTable::WearFlag:
        return positionOf(kSmaugWearNames, word);
    case FussTable::ExitFlag:
        break;
    }
    // Exit flag words are looked up in kSmaugExitNames, so "locked" gives 2.
    return positionOf(kSmaugExitNames, word);
}

// Bounds-checked; out-of-range numbers give an empty view. The view refers to a string literal, so
// callers may keep it.
std::string_view smaugRaceName(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= kSmaugRaces.size())
        return {};
    return kSmaugRaces[static_cast<std::size_t>(number)];
}

// For example, 8 gives "paladin", which kSameClasses then maps to 4; out-of-range numbers give an
// empty view.
std::string_view smaugClassName(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= kSmaugClasses.size())
        return {};
    return kSmaugClasses[static_cast<std::size_t>(number)];
}

} // namespace area::convert
