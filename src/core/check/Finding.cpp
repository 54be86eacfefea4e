/*
 * Converts severities and record kinds to the lowercase names used in reports, and parses a
 * severity name back. Severity names come from a table indexed by the enum's value, while record
 * kinds map through a switch.
 */
#include "core/check/Finding.h"

#include <array>

namespace area {

namespace {
// The order must match `Severity`, because `Error`, `Warning` and `Note` are 0, 1 and 2, and both
// functions below index this table by that value.
constexpr std::array<std::string_view, 3> kSeverityNames = {"error", "warning", "note"};
} // namespace

std::string_view severityName(Severity severity) {
    return kSeverityNames[static_cast<std::size_t>(severity)];
}

// The reverse of `severityName`: the match is exact and case-sensitive, so "Error" gives nullopt.
std::optional<Severity> severityFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSeverityNames.size(); ++i)
        if (kSeverityNames[i] == name)
            return static_cast<Severity>(i);
    return std::nullopt;
}

std::string_view recordKindName(RecordKind kind) {
    switch (kind) {
    case RecordKind::Area:
        return "area";
    case RecordKind::Help:
        return "help";
    case RecordKind::Room:
        return "room";
    case RecordKind::Mobile:
        return "mobile";
    case RecordKind::Object:
        return "object";
    case RecordKind::MobReset:
        return "mob reset";
    case RecordKind::EquipReset:
        return "equipment reset";
    case RecordKind::GroundObjectReset:
        return "object reset";
    case RecordKind::ContainerReset:
        return "container reset";
    case RecordKind::DoorReset:
        return "door reset";
    case RecordKind::RandomExitReset:
        return "random exit reset";
    case RecordKind::Shop:
        return "shop";
    case RecordKind::Special:
        return "special";
    }
    // Reached only for a value outside the enumerators, such as a bad cast, and falls back to the
    // whole-file kind's name.
    return "area";
}

} // namespace area
