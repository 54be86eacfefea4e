#pragma once

// Reset and special lines: read by fields separated by runs of blanks, written by the
// writer's rules. The reader keeps a line as it stands when the writer's line for its fields
// would lose something it held, and the writer writes that line back with the changes to
// its fields merged in.

#include "core/format/AreaText.h"
#include "core/model/AreaModel.h"

#include <array>
#include <string>
#include <string_view>

namespace area::detail {

// The fields of a line after its letter (and, for resets, the number after the letter),
// up to the count the letter defines; the comment follows the '*' or, without one, the
// last of those fields.
struct LineFields {
    std::array<std::string_view, 3> fields{};
    std::string_view comment;
};
// `line` without its leading letter and number; `count` fields at most 3.
LineFields splitLineFields(std::string_view rest, std::size_t count);

// A reset line's letter and the offset of what follows its second word ("M 0"); letter 0
// when the line is not a reset this game reads: M, O, P, D, R with 0; E and G with 0 or 1.
struct ResetLineStart {
    char letter = 0;
    std::size_t restAt = 0;
};
ResetLineStart resetLineStart(std::string_view line);

MobReset parseMobReset(std::string_view rest);
EquipReset parseEquipReset(std::string_view rest, bool given);
GroundObjectReset parseObjectReset(std::string_view rest);
DoorReset parseDoorReset(std::string_view rest);
RandomExitReset parseRandomExitReset(std::string_view rest);
// A special line without its leading "M".
Special parseSpecial(std::string_view rest);

// The writer's normal form of an equipment reset (an empty wear location is "-1"; a worn
// location makes it an E line unless its limit is 2).
EquipReset normalizedEquip(EquipReset equip);

// The lines as the writer writes them, without line end.
std::string mobResetLine(const MobReset& reset);
std::string equipResetLine(const EquipReset& equip); // of a normalized record
std::string objectResetLine(char letter, const GroundObjectReset& reset);
std::string doorResetLine(const DoorReset& reset);
std::string randomExitResetLine(const RandomExitReset& reset);
std::string specialLine(const Special& special);

// The line to write: the writer's own, or the one kept from the file with the changes to
// the record's fields merged in.
std::string mobResetText(const MobReset& reset);
std::string equipResetText(const EquipReset& equip); // of a normalized record
std::string objectResetText(char letter, const GroundObjectReset& reset);
std::string doorResetText(const DoorReset& reset);
std::string randomExitResetText(const RandomExitReset& reset);
std::string specialText(const Special& special);

} // namespace area::detail
