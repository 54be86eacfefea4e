#pragma once

// What a source file says, record by record, before anything is mapped: texts as they stand,
// numbers and flags in the source game's own numbering (SmaugFUSS's words already turned into
// stock SMAUG numbers), and the fields this game has no place for with their values.

#include "core/convert/Conversion.h"
#include "core/convert/Vocabularies.h"
#include "core/model/AreaModel.h"

#include <array>
#include <string>
#include <vector>

namespace area::convert {

// A field of the source this game has no counterpart for, with its value.
struct SourceLost {
    std::string field;
    std::string value;
};

struct SourceHelp {
    std::size_t line = 0;
    std::string level;
    std::string keywords;
    std::string text;
    std::vector<SourceLost> lost;
};

struct SourceMobile {
    std::size_t line = 0;
    std::string vnum, keywords, shortDescription, longDescription, description;
    std::vector<int> act, affect;
    std::string alignment = "0";
    std::string level = "0";
    std::string sex;       // a number, or ROM's word
    std::string race;      // a word or name; "" when the source has none
    std::string className; // a name; "" when the source has none
    bool hasRace = false;  // false: the source's own default applies
    bool hasClass = false;
    std::string special; // SmaugFUSS's Specfun, "" none
    std::vector<SourceLost> lost;
};

struct SourceApply {
    int location = 0;
    std::string modifier;
};

struct SourceObject {
    std::size_t line = 0;
    std::string vnum, keywords, shortDescription, longDescription, actionDescription;
    int itemType = -1;        // the family's number; -1 unknown
    std::string itemTypeWord; // the word as written, when the source writes one
    std::vector<int> extra, wear;
    std::array<std::string, 6> values; // as written (numbers, ROM's words, quoted spells)
    std::vector<std::string> spells;   // SMAUG's spell words, in value order
    std::string weight = "0";
    std::string cost = "0";
    std::vector<ExtraDescription> extras;
    std::vector<SourceApply> applies;
    std::vector<SourceLost> lost;
};

struct SourceExit {
    int direction = 0; // 0..5 here; higher ones are lost
    std::string description, keywords;
    std::string info = "0"; // ROM/Merc lock number, or SMAUG's exit bits, as written
    std::string key = "0";
    std::string toRoom;
};

struct SourceRoom {
    std::size_t line = 0;
    std::string vnum, name, description;
    std::vector<int> flags;
    int sector = 0;
    std::vector<SourceExit> exits;
    std::vector<ExtraDescription> extras;
    std::vector<SourceLost> lost;
};

struct SourceReset {
    std::size_t line = 0;
    char letter = 0;
    std::array<std::string, 4> args; // after the letter: extra, arg1, arg2, arg3
    std::string comment;
    std::string room; // for a reset written inside a room: that room's vnum
    std::vector<SourceLost> lost;
};

struct SourceShop {
    std::size_t line = 0;
    std::string keeper;
    std::array<int, 5> types{};
    std::string profitBuy, profitSell, openHour, closeHour;
};

struct SourceSpecial {
    std::size_t line = 0;
    std::string vnum;
    std::string name;
};

// A whole piece of the source with no counterpart (a section, a program, a line not read).
struct SourceDropped {
    std::size_t line = 0;
    ConvertedKind kind = ConvertedKind::Area;
    std::string vnum;
    std::string field;
    std::string value;
};

struct SourceArea {
    Family family = Family::Rom;
    std::string name, creator, levelRange;
    bool hasHeader = false;
    std::vector<SourceHelp> helps;
    std::vector<SourceMobile> mobiles;
    std::vector<SourceObject> objects;
    std::vector<SourceRoom> rooms;
    std::vector<SourceReset> resets;
    std::vector<SourceShop> shops;
    std::vector<SourceSpecial> specials;
    std::vector<SourceDropped> dropped;
    std::vector<std::string> notes;
};

// One reader per dialect; each takes the loader's normalized text (CR LF line ends).
SourceArea readRomOrMerc(std::string_view text, Family family);
SourceArea readSmaugLines(std::string_view text, bool variant);
SourceArea readSmaugFuss(std::string_view text);

// Flags as the file writes them: numbers, ROM's letters, joined by '|', and SMAUG's
// extended words joined by '&'. Gives the bit numbers set.
std::vector<int> decodeFlags(std::string_view text);

} // namespace area::convert
