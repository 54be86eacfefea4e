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

// The fields a value fix sets, for findings whose fix puts a value into its bounds.
enum class FixField {
    None,
    MobileSex,
    MobileAlignment,
    MobileRace,
    MobileClass,
    RoomSector,
    ExitLockState,
    DoorResetState,
    RandomExitCount,
    ShopOpenHour,
    ShopCloseHour,
    ShopProfitBuy,
    ShopProfitSell,
};

// What a finding's fix does, when it has one (see CheckFixes.h).
enum class FixKind {
    None,
    SetValue,     // `field` of the record becomes `value`
    SetNpcFlag,   // the mobile gets ACT_IS_NPC
    AddWayBack,   // the exit's destination gets the exit back, in its free opposite slot
    RemoveRecord, // the reset, equipment line, shop or special goes
    SplitAtTilde, // text after a '~' goes to a line of its own, and the record is read again
};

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
    FixKind fix = FixKind::None;
    FixField field = FixField::None; // for SetValue
    std::string value;               // for SetValue: the value the fix sets
};

} // namespace area
