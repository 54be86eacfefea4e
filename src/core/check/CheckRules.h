#pragma once

// The rules of the area check. Each rule has one severity; the README lists them.

#include "core/check/Finding.h"

#include <span>
#include <string_view>

namespace area {

struct CheckRule {
    std::string_view id;
    Severity severity;
    std::string_view finds; // what the rule finds, for the README and the help
};

namespace rules {
// Exits and doors
inline constexpr CheckRule kExitMissingRoom{
    "exit-missing-room", Severity::Error,
    "an exit to a vnum inside the area's room range (a gap) that is no room, or to no vnum"};
inline constexpr CheckRule kExitOtherArea{"exit-other-area", Severity::Note,
                                          "an exit to a room outside the area's range"};
inline constexpr CheckRule kExitToSelf{"exit-to-self", Severity::Warning,
                                       "an exit that leads back into the same room"};
inline constexpr CheckRule kOneWayExit{
    "one-way-exit", Severity::Note,
    "an exit whose destination has no exit the opposite way leading back"};
inline constexpr CheckRule kDoorNoReverse{
    "door-no-reverse", Severity::Warning,
    "a door (an exit with a lock state) whose destination has no exit back"};
inline constexpr CheckRule kDoorLockMismatch{
    "door-lock-mismatch", Severity::Warning,
    "two exits leading to each other with different lock states"};
inline constexpr CheckRule kDoorKeyMissing{"door-key-missing", Severity::Warning,
                                           "a key vnum that names no object of the area"};
// Resets
inline constexpr CheckRule kResetMissingMobile{"reset-missing-mobile", Severity::Error,
                                               "an M reset of a mobile the area does not have"};
inline constexpr CheckRule kResetMissingObject{
    "reset-missing-object", Severity::Error,
    "an E, G, O or P reset of an object the area does not have"};
inline constexpr CheckRule kResetMissingRoom{
    "reset-missing-room", Severity::Error,
    "an M, O, D or R reset into a room the area does not have"};
inline constexpr CheckRule kResetMissingContainer{
    "reset-missing-container", Severity::Error,
    "a P reset into a container object the area does not have"};
inline constexpr CheckRule kResetNotContainer{
    "reset-not-container", Severity::Error,
    "a P reset into an object that is not a container (item type 15, or a corpse)"};
inline constexpr CheckRule kResetWearPosition{
    "reset-wear-position", Severity::Warning,
    "an E reset on a wear position the object cannot be worn on, or on no wear position"};
inline constexpr CheckRule kResetDoorWithoutDoor{
    "reset-door-without-door", Severity::Error,
    "a D reset on a missing exit or on an exit without a door"};
inline constexpr CheckRule kResetLimitZero{"reset-limit-zero", Severity::Warning,
                                           "an M reset with a limit of 0: the mobile never loads"};
// Shops and specials
inline constexpr CheckRule kShopMissingMobile{"shop-missing-mobile", Severity::Error,
                                              "a shop whose keeper the area does not have"};
inline constexpr CheckRule kShopDuplicate{"shop-duplicate", Severity::Error,
                                          "a second shop for the same keeper"};
inline constexpr CheckRule kSpecialMissingMobile{"special-missing-mobile", Severity::Error,
                                                 "a special of a mobile the area does not have"};
inline constexpr CheckRule kSpecialDuplicate{"special-duplicate", Severity::Error,
                                             "a second special for the same mobile"};
inline constexpr CheckRule kSpecialUnknown{"special-unknown", Severity::Error,
                                           "a special name outside the 48 the game knows"};
// Records
inline constexpr CheckRule kNoRooms{
    "no-rooms", Severity::Error,
    "an area without rooms: the file is no area, or its #ROOMS section is lost"};
inline constexpr CheckRule kDuplicateVnum{"duplicate-vnum", Severity::Error,
                                          "a second room, mobile or object with the same vnum"};
inline constexpr CheckRule kVnumNotNumber{
    "vnum-not-number", Severity::Error,
    "a room, mobile or object vnum that is not a positive number"};
inline constexpr CheckRule kVnumOutOfRange{
    "vnum-out-of-range", Severity::Warning,
    "a vnum outside the area's range: the run of hundreds holding most vnums of its kind"};
// Texts
inline constexpr CheckRule kEmptyName{"empty-name", Severity::Warning,
                                      "a room without a name, a mobile or object without keywords"};
inline constexpr CheckRule kEmptyShortDescription{"empty-short-description", Severity::Warning,
                                                  "a mobile or object without a short description"};
inline constexpr CheckRule kColourUnbalanced{
    "colour-unbalanced", Severity::Warning,
    "a text with an odd number of '|': its colour codes pair up wrongly"};
inline constexpr CheckRule kColourUnknown{"colour-unknown", Severity::Note,
                                          "a word between bars that is no colour code (|Q|)"};
inline constexpr CheckRule kLineTooLong{
    "line-too-long", Severity::Note,
    "a text line wider than the game's 80 columns (colour codes take no room)"};
// The load
inline constexpr CheckRule kKeptUnread{"kept-unread", Severity::Warning,
                                       "a section, record or line the reader kept unread"};
} // namespace rules

// Every rule, in the order the check runs them.
std::span<const CheckRule> checkRules();

} // namespace area
