/*
 * Formats findings as text. findingSubject names the record by its kind's name and vnum, or, for
 * resets, by its one-based list position plus a one-based equipment index. findingLine wraps that
 * subject with the file, an optional line number, the severity, the rule and the message.
 */
#include "core/check/FindingText.h"

#include <array>

namespace area {

std::string findingSubject(const Finding& finding) {
    std::string subject(recordKindName(finding.kind));
    switch (finding.kind) {
    case RecordKind::Area:
        return subject;
    case RecordKind::MobReset:
    case RecordKind::GroundObjectReset:
    case RecordKind::ContainerReset:
    case RecordKind::DoorReset:
    case RecordKind::RandomExitReset:
    case RecordKind::EquipReset:
        // Resets have no vnum of their own: their place in the list tells them apart.
        return subject + " " + std::to_string(finding.position + 1) +
               (finding.equipment >= 0 ? "." + std::to_string(finding.equipment + 1) : "");
    // Rooms, mobiles, objects, shops, specials and helps show their vnum as stored, even when it
    // is not a number; a help's is its level.
    default:
        return subject + " " + finding.vnum;
    }
}

std::string findingLine(const Finding& finding, std::string_view file) {
    std::string out(file);
    out += ':';
    if (finding.line)
        out += std::to_string(finding.line) + ":";
    out += ' ';
    out += severityName(finding.severity);
    out += ": [";
    out += finding.rule;
    out += "] ";
    out += findingSubject(finding);
    out += ": ";
    out += finding.message;
    return out;
}

} // namespace area
