#pragma once

// One table per vocabulary: what each source value means and what it becomes here. Facts
// (same meaning, renamed) stand in Vocabularies.cpp; the choices made where the source has no
// exact counterpart stand together in one table in Choices.cpp. A value found in neither has
// no counterpart and is reported as dropped.

#include <string>
#include <string_view>
#include <vector>

namespace area::convert {

// Whose numbering a value is in. SmaugFUSS's words are turned into stock SMAUG numbers first.
enum class Family { Rom, Merc, Smaug, Variant };

enum class Vocabulary {
    Act,
    Affect,
    RoomFlag,
    Sector,
    ItemType,
    ExtraFlag,
    WearFlag,
    Apply,
    WearLocation,
    Race,
    Class,
    Damage,
    Liquid,
    Spell,
    Special,
};

struct Mapped {
    int target = -1;      // -1: no counterpart
    std::string name;     // the source's name for the value ("ACT_PET", "Vampire"), "" unknown
    bool guessed = false; // by nearest meaning, not the same thing
    std::string note;     // why, for a guess or a renaming ("SMAUG's poison/death save")
};

// A number of the family's vocabulary.
Mapped mapNumber(Vocabulary vocabulary, Family family, int value);
// A word of the source (a ROM item type, a race, a spell name, a liquid, a damage noun ...).
Mapped mapWord(Vocabulary vocabulary, Family family, std::string_view word);

// SmaugFUSS keyword values: the position of a word in the game's name table, which is the
// stock SMAUG number; -1 for a word the table does not hold.
enum class FussTable { Act, Affect, RoomFlag, Sector, ItemType, ExtraFlag, WearFlag, ExitFlag };
int fussWordNumber(FussTable table, std::string_view word);

// Stock SMAUG's race and class names by number ("" beyond the table).
std::string_view smaugRaceName(int number);
std::string_view smaugClassName(int number);

// One choice, for the documentation of the program's deliberate behaviours.
struct ChoiceText {
    std::string vocabulary;
    std::string source;
    std::string target;
};
std::vector<ChoiceText> conversionChoices();

} // namespace area::convert
