#pragma once

// What the area check reports: one finding per problem, tied to the record it concerns.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace area {

enum class Severity { Error, Warning, Note };

// "error", "warning", "note".
std::string_view severityName(Severity severity);
std::optional<Severity> severityFromName(std::string_view name);

// The kind of record a finding concerns. Resets name their own kind; `Area` stands for the
// file as a whole (the #AREA line, unread text).
enum class RecordKind {
    Area,
    Help,
    Room,
    Mobile,
    Object,
    MobReset,
    EquipReset,
    GroundObjectReset,
    ContainerReset,
    DoorReset,
    RandomExitReset,
    Shop,
    Special,
};

// "room", "mobile", "mob reset" ...
std::string_view recordKindName(RecordKind kind);

inline constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

struct Finding {
    Severity severity = Severity::Note;
    std::string_view rule; // the rule's id, "exit-missing-room" ...
    RecordKind kind = RecordKind::Area;
    std::string vnum;                   // the record's vnum; for a reset, the vnum it names first
    std::size_t position = kNoPosition; // index in the model's sequence of that kind
    int equipment = -1;                 // index in the mob reset's equipment (E and G lines)
    int exit = -1;                      // direction 0 to 5 when the finding is about an exit
    std::size_t line = 0;               // line in the file, 1 for the first; 0 when unknown
    std::string message;                // one line, bytes as in the area (Windows-1252)
};

} // namespace area
