// Every choice the conversion makes by nearest meaning, in one table.

#include "core/convert/Choices.h"

#include <array>
#include <cctype>
#include <string>

namespace area::convert {

namespace {

// One bit per source family, so a single table row can serve several families at once. kAll is the
// four bits together (1|2|4|8 = 15), and familiesName prints "any" only for exactly that value.
enum FamilyMask : unsigned {
    kRom = 1,
    kMerc = 2,
    kSmaug = 4,
    kVariant = 8,
    kAll = 15,
};

// One row of the table. A row with an empty word matches by number; a row with a word matches by
// the lower-cased name; the row whose word is "*" is the fallback for a vocabulary and family.
struct Choice {
    Vocabulary vocabulary;
    unsigned families;
    // findChoice compares this only when the caller passes a value of 0 or more and the row's word
    // is empty, so word rows carry -1 here without effect.
    int value;        // a number of the source, or -1
    // This is compared with the caller's name after lower() has run, so a word holding an
    // upper-case letter could never match.
    const char* word; // a word of the source (lower case), "*" for any other, or ""
    // This is the game's own number for the meaning chosen. Wear locations use kAsGiven instead,
    // which marks the item as carried rather than worn.
    int target;
    // This goes unchanged into Mapped::note and into the target text that conversionChoices lists.
    const char* note;
};

// Order matters: within a vocabulary and family, the first exact match wins, and only the first
// "*" row seen is kept. Numbers are family-specific: Sector 16 gives City (1) for the modified
// SMAUG but Mountain (5) for stock SMAUG. Where a numeric row and a word row overlap, as with mead
// as Liquid 16 and as "mead", a call carrying both finds the numeric row first because it stands
// earlier.
constexpr Choice kChoices[] = {
    // Sectors this game has no such place for: the nearest kind of ground.
    {Vocabulary::Sector, kRom | kMerc, 8, "", 0, "unused sector taken as Inside"},
    {Vocabulary::Sector, kSmaug, 11, "", 0, "dunno taken as Inside"},
    {Vocabulary::Sector, kSmaug | kVariant, 13, "", 0, "underground taken as Inside"},
    {Vocabulary::Sector, kSmaug | kVariant, 14, "", 10, "lava taken as Desert"},
    {Vocabulary::Sector, kSmaug | kVariant, 15, "", 6, "swamp taken as Water_swim"},
    {Vocabulary::Sector, kSmaug, 16, "", 5, "ice taken as Mountain"},
    {Vocabulary::Sector, kVariant, 11, "", 2, "area entrance taken as Field"},
    {Vocabulary::Sector, kVariant, 16, "", 1, "city"},
    {Vocabulary::Sector, kVariant, 17, "", 1, "road taken as City"},
    {Vocabulary::Sector, kVariant, 18, "", 1, "road taken as City"},
    {Vocabulary::Sector, kVariant, 22, "", 1, "crossroad taken as City"},
    {Vocabulary::Sector, kVariant, 28, "", 1, "dock taken as City"},
    {Vocabulary::Sector, kVariant, 19, "", 7, "ocean taken as Water_noswim"},
    {Vocabulary::Sector, kVariant, 26, "", 7, "waterfall taken as Water_noswim"},
    {Vocabulary::Sector, kVariant, 20, "", 3, "jungle taken as Forest"},
    {Vocabulary::Sector, kVariant, 23, "", 3, "thick forest taken as Forest"},
    {Vocabulary::Sector, kVariant, 21, "", 2, "grassland taken as Field"},
    {Vocabulary::Sector, kVariant, 30, "", 2, "campsite taken as Field"},
    {Vocabulary::Sector, kVariant, 31, "", 2, "portal stone taken as Field"},
    {Vocabulary::Sector, kVariant, 32, "", 2, "deep mud taken as Field"},
    {Vocabulary::Sector, kVariant, 34, "", 2, "pastureland taken as Field"},
    {Vocabulary::Sector, kVariant, 35, "", 2, "valley taken as Field"},
    {Vocabulary::Sector, kVariant, 38, "", 2, "fog taken as Field"},
    {Vocabulary::Sector, kVariant, 39, "", 2, "no change taken as Field"},
    {Vocabulary::Sector, kVariant, 24, "", 5, "high mountain taken as Mountain"},
    {Vocabulary::Sector, kVariant, 36, "", 5, "mountain pass taken as Mountain"},
    {Vocabulary::Sector, kVariant, 25, "", 5, "arctic taken as Mountain"},
    {Vocabulary::Sector, kVariant, 42, "", 5, "snow taken as Mountain"},
    {Vocabulary::Sector, kVariant, 43, "", 5, "ore taken as Mountain"},
    {Vocabulary::Sector, kVariant, 27, "", 6, "river taken as Water_swim"},
    {Vocabulary::Sector, kVariant, 29, "", 6, "lake taken as Water_swim"},
    {Vocabulary::Sector, kVariant, 33, "", 10, "quicksand taken as Desert"},
    {Vocabulary::Sector, kVariant, 37, "", 10, "beach taken as Desert"},
    {Vocabulary::Sector, kVariant, 40, "", 9, "sky taken as Air"},
    {Vocabulary::Sector, kVariant, 41, "", 9, "cloud taken as Air"},

    // Item types: the nearest kind of thing.
    {Vocabulary::ItemType, kRom, 11, "", 9, "clothing taken as Armor"},
    {Vocabulary::ItemType, kRom, 33, "", 9, "jewelry taken as Armor"},
    {Vocabulary::ItemType, kRom, 31, "", 18, "room key taken as Key"},
    {Vocabulary::ItemType, kSmaug | kVariant, 11, "", 9, "worn taken as Armor"},
    // A corpse holds what the dead carried, and resets put things in it.
    {Vocabulary::ItemType, kAll, 23, "", 15, "corpse taken as Container"},
    {Vocabulary::ItemType, kAll, 24, "", 15, "corpse taken as Container"},
    {Vocabulary::ItemType, kSmaug | kVariant, 31, "", 15, "herb container taken as Container"},
    {Vocabulary::ItemType, kSmaug | kVariant, 42, "", 15, "rune pouch taken as Container"},
    {Vocabulary::ItemType, kSmaug | kVariant, 58, "", 15, "quiver taken as Container"},
    {Vocabulary::ItemType, kSmaug | kVariant, 62, "", 15, "keyring taken as Container"},
    {Vocabulary::ItemType, kVariant, 79, "", 15, "bag taken as Container"},
    {Vocabulary::ItemType, kVariant, 80, "", 15, "bag taken as Container"},
    {Vocabulary::ItemType, kVariant, 81, "", 15, "bag taken as Container"},
    {Vocabulary::ItemType, kVariant, 72, "", 33, "stone taken as Gemstone"},

    // Worn where this game has no such place: carried instead.
    {Vocabulary::WearLocation, kSmaug | kVariant, 19, "", kAsGiven, "worn on the ears: given"},
    {Vocabulary::WearLocation, kSmaug | kVariant, 20, "", kAsGiven, "worn on the eyes: given"},

    // Races by nearest kind.
    {Vocabulary::Race, kAll, -1, "pixie", 11, "taken as Sprite"},
    {Vocabulary::Race, kAll, -1, "half-ogre", 14, "taken as Ogre"},
    {Vocabulary::Race, kAll, -1, "half-troll", 15, "taken as Troll"},
    {Vocabulary::Race, kAll, -1, "sea-elf", 5, "taken as Elf"},
    {Vocabulary::Race, kAll, -1, "neanderthal", 0, "taken as Human"},
    {Vocabulary::Race, kAll, -1, "bugbear", 42, "taken as Hobgoblin"},
    {Vocabulary::Race, kAll, -1, "mold", 40, "taken as Fungoid"},
    {Vocabulary::Race, kAll, -1, "shrieker", 40, "taken as Fungoid"},
    {Vocabulary::Race, kAll, -1, "ant", 35, "taken as Insectoid"},
    {Vocabulary::Race, kAll, -1, "bee", 35, "taken as Insectoid"},
    {Vocabulary::Race, kAll, -1, "beetle", 35, "taken as Insectoid"},
    {Vocabulary::Race, kAll, -1, "fly", 35, "taken as Insectoid"},
    {Vocabulary::Race, kAll, -1, "locust", 35, "taken as Insectoid"},
    {Vocabulary::Race, kAll, -1, "spider", 35, "taken as Insectoid"},
    {Vocabulary::Race, kAll, -1, "insect", 35, "taken as Insectoid"},
    {Vocabulary::Race, kAll, -1, "centipede", 35, "taken as Insectoid"},
    {Vocabulary::Race, kAll, -1, "spirit", 32, "taken as Ghost"},
    {Vocabulary::Race, kAll, -1, "shadow", 32, "taken as Ghost"},
    {Vocabulary::Race, kAll, -1, "wyvern", 13, "taken as Dragon"},
    {Vocabulary::Race, kAll, -1, "modron", 20, "taken as Golem"},
    {Vocabulary::Race, kAll, -1, "doll", 20, "taken as Golem"},
    {Vocabulary::Race, kAll, -1, "school monster", 22, "taken as Mobile"},
    {Vocabulary::Race, kAll, -1, "unique", 22, "taken as Mobile"},
    // Animals of every kind.
    {Vocabulary::Race, kAll, -1, "ape", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "baboon", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "bat", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "bear", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "boar", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "cat", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "dog", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "fido", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "fox", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "lizard", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "pig", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "rabbit", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "song bird", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "water fowl", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "ferret", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "mule", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "rat", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "shrew", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "snake", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "stirge", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "wolf", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "worm", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "bovine", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "canine", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "feline", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "porcine", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "mammal", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "rodent", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "avis", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "reptile", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "amphibian", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "fish", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "crustacean", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "horse", 24, "an animal"},
    {Vocabulary::Race, kAll, -1, "animal", 24, "an animal"},
    // Any other race: ROM's unknown race as the game's default, SMAUG's as a plain mobile.
    {Vocabulary::Race, kRom | kMerc, -1, "*", 24, "no such race here: Animal (default)"},
    {Vocabulary::Race, kSmaug | kVariant, -1, "*", 22, "no such race here: taken as Mobile"},

    {Vocabulary::Class, kAll, -1, "*", 3, "no such class here: Warrior (default)"},

    // Weapon damage by the kind of blow.
    {Vocabulary::Damage, kAll, -1, "grep", 3, "taken as Slash"},
    {Vocabulary::Damage, kAll, -1, "suction", 8, "taken as Crush"},
    {Vocabulary::Damage, kAll, -1, "cleave", 12, "taken as Chop"},
    {Vocabulary::Damage, kAll, -1, "thrust", 2, "taken as Stab"},
    {Vocabulary::Damage, kAll, -1, "scratch", 5, "taken as Claw"},
    {Vocabulary::Damage, kAll, -1, "peck", 2, "taken as Stab"},
    {Vocabulary::Damage, kAll, -1, "peckb", 7, "taken as Pound"},
    {Vocabulary::Damage, kAll, -1, "beating", 7, "taken as Pound"},
    {Vocabulary::Damage, kAll, -1, "thwack", 7, "taken as Pound"},
    {Vocabulary::Damage, kAll, -1, "charge", 7, "taken as Pound"},
    {Vocabulary::Damage, kAll, -1, "stone", 7, "taken as Pound"},
    {Vocabulary::Damage, kAll, -1, "pea", 7, "taken as Pound"},
    {Vocabulary::Damage, kAll, -1, "smash", 8, "taken as Crush"},
    {Vocabulary::Damage, kAll, -1, "punch", 13, "taken as Smacking"},
    {Vocabulary::Damage, kAll, -1, "slap", 13, "taken as Smacking"},
    {Vocabulary::Damage, kAll, -1, "sting", 9, "taken as Puncture"},
    {Vocabulary::Damage, kAll, -1, "dart", 9, "taken as Puncture"},
    {Vocabulary::Damage, kAll, -1, "bolt", 11, "taken as Pierce"},
    {Vocabulary::Damage, kAll, -1, "arrow", 11, "taken as Pierce"},
    {Vocabulary::Damage, kAll, -1, "chomp", 10, "taken as Bite"},
    {Vocabulary::Damage, kAll, -1, "shbite", 10, "taken as Bite"},
    {Vocabulary::Damage, kAll, -1, "flbite", 10, "taken as Bite"},
    {Vocabulary::Damage, kAll, -1, "frbite", 10, "taken as Bite"},
    {Vocabulary::Damage, kAll, -1, "acbite", 10, "taken as Bite"},
    {Vocabulary::Damage, kAll, -1, "digestion", 6, "taken as Blast"},
    {Vocabulary::Damage, kAll, -1, "wrath", 6, "taken as Blast"},
    {Vocabulary::Damage, kAll, -1, "magic", 6, "taken as Blast"},
    {Vocabulary::Damage, kAll, -1, "divine", 6, "taken as Blast"},
    {Vocabulary::Damage, kAll, -1, "drain", 6, "taken as Blast"},
    {Vocabulary::Damage, kAll, -1, "slime", 6, "taken as Blast"},
    {Vocabulary::Damage, kAll, -1, "shock", 6, "taken as Blast"},
    {Vocabulary::Damage, kAll, -1, "flame", 6, "taken as Blast"},
    {Vocabulary::Damage, kAll, -1, "chill", 6, "taken as Blast"},
    {Vocabulary::Damage, kAll, -1, "*", 0, "no such blow here: taken as Hit"},

    // Liquids: beers and ales as Beer, spirits as Whisky, wines as Wine, juices as Grape juice.
    {Vocabulary::Liquid, kSmaug | kVariant, 16, "", 1, "mead taken as Beer"},
    {Vocabulary::Liquid, kSmaug | kVariant, 17, "", 5, "grog taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "root beer", 1, "taken as Beer"},
    {Vocabulary::Liquid, kAll, -1, "mead", 1, "taken as Beer"},
    {Vocabulary::Liquid, kAll, -1, "grog", 5, "taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "vodka", 5, "taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "absinthe", 5, "taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "brandy", 5, "taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "aquavit", 5, "taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "schnapps", 5, "taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "framboise", 5, "taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "rum", 5, "taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "cordial", 5, "taken as Whisky"},
    {Vocabulary::Liquid, kAll, -1, "icewine", 2, "taken as Wine"},
    {Vocabulary::Liquid, kAll, -1, "amontillado", 2, "taken as Wine"},
    {Vocabulary::Liquid, kAll, -1, "sherry", 2, "taken as Wine"},
    {Vocabulary::Liquid, kAll, -1, "cranberry juice", 18, "taken as Grape juice"},
    {Vocabulary::Liquid, kAll, -1, "*", 0, "no such liquid here: taken as Water"},
};

// isUndeadRace checks these words apart from kChoices. So "shadow" is both mapped to Ghost there
// and counted as undead here.
constexpr std::array<std::string_view, 7> kUndeadRaces = {"vampire", "ghoul", "shadow", "skeleton",
                                                          "undead",  "wight", "zombie"};

// Family::Variant, and any value the switch does not list, both give kVariant.
unsigned maskOf(Family family) {
    switch (family) {
    case Family::Rom:
        return kRom;
    case Family::Merc:
        return kMerc;
    case Family::Smaug:
        return kSmaug;
    case Family::Variant:
        break;
    }
    return kVariant;
}

// Each char is cast to unsigned char first, because std::tolower is undefined for negative values,
// which bytes above 127 become when char is signed.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// This gives the vocabulary's label for conversionChoices. A vocabulary not listed gives an empty
// label.
const char* vocabularyName(Vocabulary vocabulary) {
    switch (vocabulary) {
    case Vocabulary::Sector:
        return "sector";
    case Vocabulary::ItemType:
        return "item type";
    case Vocabulary::WearLocation:
        return "wear location";
    case Vocabulary::Race:
        return "race";
    case Vocabulary::Class:
        return "class";
    case Vocabulary::Damage:
        return "weapon damage";
    case Vocabulary::Liquid:
        return "liquid";
    default:
        break;
    }
    return "";
}

// Names are joined with ", " in fixed bit order, whatever order the mask was written in. For
// example, kSmaug | kVariant = 12 gives "SMAUG, SMAUG (modified)", and a mask of 0 gives "".
std::string familiesName(unsigned families) {
    if (families == kAll)
        return "any";
    std::string out;
    const std::pair<unsigned, const char*> names[] = {
        {kRom, "ROM"}, {kMerc, "Merc"}, {kSmaug, "SMAUG"}, {kVariant, "SMAUG (modified)"}};
    for (const auto& [mask, name] : names)
        if (families & mask)
            out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

} // namespace

// This walks kChoices once. It keeps the first "*" row as a fallback while looking for an exact
// row, and stops at the first exact match.
std::optional<Mapped> findChoice(Vocabulary vocabulary, Family family, int value,
                                 std::string_view name) {
    // The family becomes a single bit so that each row's mask can be tested with one AND.
    const unsigned mask = maskOf(family);
    // Lower-casing once here lets every word row compare with plain equality, so "Pixie" and
    // "PIXIE" both reach the pixie row.
    const std::string word = lower(name);
    const Choice* any = nullptr;
    for (const Choice& c : kChoices) {
        // Rows for another vocabulary, or for families that do not include the caller's, take no
        // part, not even as fallback.
        if (c.vocabulary != vocabulary || !(c.families & mask))
            continue;
        const std::string_view w = c.word;
        // A numeric row needs the caller's value to be 0 or more and equal to the row's value. A
        // word row matches on the name alone, even when a value was given. A "*" row takes this
        // branch only if the name itself is "*".
        if ((value >= 0 && c.value == value && w.empty()) || (!w.empty() && w == word)) {
            // An exact match replaces any "*" row already remembered, so a wildcard placed earlier
            // in the table never shadows an exact row.
            any = &c;
            break;
        }
        // Only the first wildcard for the vocabulary and family is kept. Later "*" rows matter
        // only to conversionChoices.
        if (w == "*" && !any)
            any = &c;
    }
    // A "*" fallback is refused for numeric lookups, except for races and classes, so an unlisted
    // number returns nullopt. For example, Damage with value 5 and name "foo" returns nullopt,
    // while value -1 and "foo" returns Hit (0). Sector 99 for ROM has neither an exact row nor a
    // wildcard, so it also returns nullopt.
    if (!any || (std::string_view(any->word) == "*" && value >= 0 &&
                 vocabulary != Vocabulary::Race && vocabulary != Vocabulary::Class))
        return std::nullopt;
    Mapped m;
    m.target = any->target;
    // The name keeps the source's own spelling, not the lower-cased form used for matching.
    m.name = std::string(name);
    // Every result of this table counts as guessed, including the catch-all defaults such as
    // Warrior for an unknown class.
    m.guessed = true;
    m.note = any->note;
    return m;
}

// The match is exact but ignores case: "Vampire" is undead, while "vampire lord" is not.
bool isUndeadRace(std::string_view name) {
    const std::string w = lower(name);
    for (std::string_view u : kUndeadRaces)
        if (u == w)
            return true;
    return false;
}

// This lists every table row in table order, including the wildcard rows and rows that share a
// note. So the listing has exactly one line per row of kChoices.
std::vector<ChoiceText> conversionChoices() {
    std::vector<ChoiceText> out;
    for (const Choice& c : kChoices) {
        ChoiceText t;
        t.vocabulary = vocabularyName(c.vocabulary);
        // An empty word shows the number instead. For example, {Sector, kRom|kMerc, 8} reads "ROM,
        // Merc: 8", the pixie row reads "any: pixie", and the first race fallback reads "ROM,
        // Merc: *".
        t.source = familiesName(c.families) + ": " +
                   (c.word[0] ? std::string(c.word) : std::to_string(c.value));
        t.target = c.note;
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace area::convert
