/*
 * Defines the check's rules as compile-time constants: each has an id, a severity, a plain-words
 * description and, for some, the name of a fix. The check functions pass these constants to the
 * context when they add a finding. `checkRules` gathers them into one list that also sets the
 * order the check runs them in. Grouped comments mark which kind of record each rule inspects.
 */
#pragma once

// The rules of the area check. Each rule has one severity and, where the cure is obvious and
// safe, a fix; the README lists them.

#include "core/check/Finding.h"

#include <span>
#include <string_view>

namespace area {

// One check rule. All of its members are views of string literals, so a rule can be copied freely
// and stay constexpr.
struct CheckRule {
    // The short hyphenated key a finding carries in `Finding::rule`, and the key `findCheckRule`
    // searches by.
    std::string_view id;
    // Fixed per rule: every finding of a rule carries this one severity.
    Severity severity;
    std::string_view finds; // what the rule finds, for the README and the help
    // A rule with a fix name does not promise a fix on each of its findings. The check sets
    // `Finding::fix` only where the cure applies to that case.
    std::string_view fix{}; // the name of its fix ("Set ACT_IS_NPC"), empty when it has none
};

namespace rules {
// Exits and doors
inline constexpr CheckRule kExitMissingRoom{
    "exit-missing-room", Severity::Error,
    "an exit to a vnum inside the area's room range (a gap) that is no room, or to no vnum"};
// Only a note: with no other areas in view, a room outside the range may well belong to another
// area. Inside the range, a gap is reported as exit-missing-room instead.
inline constexpr CheckRule kExitOtherArea{"exit-other-area", Severity::Note,
                                          "an exit to a room outside the area's range"};
inline constexpr CheckRule kExitToSelf{"exit-to-self", Severity::Warning,
                                       "an exit that leads back into the same room"};
// Its "Make the exit two-way" fix is attached only when the destination's opposite exit slot is
// free. When that slot leads elsewhere, the finding carries no fix.
inline constexpr CheckRule kOneWayExit{
    "one-way-exit", Severity::Note,
    "an exit whose destination has no exit the opposite way leading back", "Make the exit two-way"};
// A door is an exit whose lock state starts with a non-zero number. It gets this stronger warning
// in place of one-way-exit, with the same rule for attaching the fix.
inline constexpr CheckRule kDoorNoReverse{
    "door-no-reverse", Severity::Warning,
    "a door (an exit with a lock state) whose destination has no exit back",
    "Make the door two-way"};
// Reported once per pair, from the north, east or up side, so a mismatched pair yields one finding
// and not two.
inline constexpr CheckRule kDoorLockMismatch{
    "door-lock-mismatch", Severity::Warning,
    "two exits leading to each other with different lock states"};
// Keys outside the object range, or held by another area in view, do not count here. Those are
// handled by reference-other-area or stay silent.
inline constexpr CheckRule kDoorKeyMissing{
    "door-key-missing", Severity::Warning,
    "a key vnum inside the area's object range that names no object"};
// Directions 0 to 5 fill the six exit slots of a room.
inline constexpr CheckRule kExitBadDirection{
    "exit-bad-direction", Severity::Error,
    "an exit line `D6` and up: the game knows the directions 0 to 5 only"};
// Only one exit per direction can be kept, because a room has one slot per direction.
inline constexpr CheckRule kExitDuplicate{
    "exit-duplicate", Severity::Error,
    "the same exit direction twice in one room: only one of them survives a load"};
// Resets
inline constexpr CheckRule kResetMissingMobile{
    "reset-missing-mobile", Severity::Error,
    "an M reset of a mobile inside the area's range that no record holds", "Remove the reset"};
inline constexpr CheckRule kResetMissingObject{
    "reset-missing-object", Severity::Error,
    "an E, G, O or P reset of an object inside the area's range that no record holds",
    "Remove the reset"};
inline constexpr CheckRule kResetMissingRoom{
    "reset-missing-room", Severity::Error,
    "an M, O, D or R reset into a room inside the area's range that no record holds",
    "Remove the reset"};
inline constexpr CheckRule kResetMissingContainer{
    "reset-missing-container", Severity::Error,
    "a P reset into a container inside the area's range that no record holds", "Remove the reset"};
// The one cross-area rule shared by resets, shops, specials and keys. It is a note because the
// vnum may well be valid in the game's wider world.
inline constexpr CheckRule kReferenceOtherArea{
    "reference-other-area", Severity::Note,
    "a reset, shop, special or key naming a vnum outside the area's ranges: another area's"};
// Item type 15 is the only type counted as a container here, along with corpses.
inline constexpr CheckRule kResetNotContainer{
    "reset-not-container", Severity::Error,
    "a P reset into an object that is not a container (item type 15, or a corpse)"};
inline constexpr CheckRule kResetWearPosition{
    "reset-wear-position", Severity::Warning,
    "an E reset on a wear position the object cannot be worn on, or on no wear position"};
inline constexpr CheckRule kResetDoorWithoutDoor{
    "reset-door-without-door", Severity::Error,
    "a D reset on a missing exit or on an exit without a door"};
// A warning rather than an error: the file loads, but the reset does nothing.
inline constexpr CheckRule kResetLimitZero{"reset-limit-zero", Severity::Warning,
                                           "an M reset with a limit of 0: the mobile never loads"};
// Counts across the same mobile's earlier M resets. For example, with limit 2 and two earlier M
// resets of that mobile, the third never loads.
inline constexpr CheckRule kResetLimitReached{
    "reset-limit-reached", Severity::Warning,
    "an M reset whose limit the same mobile's earlier M resets already reach: it never loads"};
// Shops and specials
inline constexpr CheckRule kShopMissingMobile{
    "shop-missing-mobile", Severity::Error,
    "a shop whose keeper, inside the area's range, no record holds", "Remove the shop"};
inline constexpr CheckRule kShopDuplicate{"shop-duplicate", Severity::Error,
                                          "a second shop for the same keeper"};
inline constexpr CheckRule kSpecialMissingMobile{
    "special-missing-mobile", Severity::Error,
    "a special of a mobile inside the area's range that no record holds", "Remove the special"};
inline constexpr CheckRule kSpecialDuplicate{"special-duplicate", Severity::Error,
                                             "a second special for the same mobile"};
// The count of 48 known special names is fixed in this text.
inline constexpr CheckRule kSpecialUnknown{"special-unknown", Severity::Error,
                                           "a special name outside the 48 the game knows"};
// Records
inline constexpr CheckRule kNoRooms{
    "no-rooms", Severity::Error,
    "an area without rooms: the file is no area, or its #ROOMS section is lost"};
// A note, not an error: such a file is valid for the game, it just has nothing for the editor to
// build in.
inline constexpr CheckRule kNoAreaRecords{
    "no-area-records", Severity::Note,
    "a file of helps or of sections the editor does not edit (socials), without rooms, mobiles, "
    "objects or resets: the game loads it, there is no area to build in it"};
inline constexpr CheckRule kDuplicateVnum{"duplicate-vnum", Severity::Error,
                                          "a second room, mobile or object with the same vnum"};
inline constexpr CheckRule kVnumNotNumber{
    "vnum-not-number", Severity::Error,
    "a room, mobile or object vnum that is not a positive number"};
// The range is taken as the run of hundreds holding most vnums of the kind. For example, if most
// rooms are 3000-3099, a room 4512 is flagged.
inline constexpr CheckRule kVnumOutOfRange{
    "vnum-out-of-range", Severity::Warning,
    "a vnum outside the area's range: the run of hundreds holding most vnums of its kind"};
inline constexpr CheckRule kRoomNoEnd{
    "room-no-end", Severity::Error,
    "a room without its closing `S` line: the game reads the next room into it"};
// Values the game reads as numbers, and the bounds of its tables
inline constexpr CheckRule kValueNotNumber{
    "value-not-number", Severity::Error,
    "a field the game reads as a number that holds none (a room's flags line, a lock state, "
    "an object value, an apply)"};
// Its fix clamps to the nearer bound. The message text lists every bound the check enforces, so it
// must be kept in step with the check and the clamp.
inline constexpr CheckRule kValueOutOfBounds{
    "value-out-of-bounds", Severity::Error,
    "a value outside the game's bounds: sex 0-2, race 0-59, class 0-23, alignment -1000 to "
    "1000, sector 0-13, lock state 0-8, door reset state 0-2, randomized exits 0-6, shop hours "
    "0-23, profits 0 and up",
    "Clamp the value into its bounds"};
// Only a warning, because the game sets the flag itself. The fix writes the flag into the file.
inline constexpr CheckRule kMobileNotNpc{
    "mobile-not-npc", Severity::Warning,
    "a mobile without ACT_IS_NPC: the game sets it, the file should say it", "Set ACT_IS_NPC"};
// Texts
inline constexpr CheckRule kTextAfterTilde{
    "text-after-tilde", Severity::Error,
    "text after the `~` that ends a string: the game reads it as the start of the next one",
    "Move the text to its own line"};
inline constexpr CheckRule kEmptyName{"empty-name", Severity::Warning,
                                      "a room without a name, a mobile or object without keywords"};
inline constexpr CheckRule kEmptyShortDescription{"empty-short-description", Severity::Warning,
                                                  "a mobile or object without a short description"};
// Counts bars only: an odd count means at least one colour code is left unpaired.
inline constexpr CheckRule kColourUnbalanced{
    "colour-unbalanced", Severity::Warning,
    "a text with an odd number of '|': its colour codes pair up wrongly"};
inline constexpr CheckRule kColourUnknown{"colour-unknown", Severity::Note,
                                          "a word between bars that is no colour code (|Q|)"};
// Colour codes are left out of the width, so a line of 80 visible characters plus codes still
// passes.
inline constexpr CheckRule kLineTooLong{
    "line-too-long", Severity::Note,
    "a text line wider than the game's 80 columns (colour codes take no room)"};
// The header and helps
inline constexpr CheckRule kAreaHeader{
    "area-header", Severity::Error, "an #AREA line of this game without its level range in braces"};
// The level must come first on the help's first line for the game to read it.
inline constexpr CheckRule kHelpNoLevel{"help-no-level", Severity::Error,
                                        "a help whose first line does not start with its level"};
inline constexpr CheckRule kHelpKeywordDollar{
    "help-keyword-dollar", Severity::Error,
    "help keywords starting with `$`: the game stops reading helps there"};
// An unclosed quote makes the last keyword run to the end of the line.
inline constexpr CheckRule kHelpKeywordQuote{
    "help-keyword-quote", Severity::Warning,
    "help keywords with an unclosed quote: the last keyword runs to the line's end"};
// The load
inline constexpr CheckRule kUnreadLine{
    "unread-line", Severity::Error,
    "in a file of this game's format (this game's #AREA line and an #AREADATA section): a "
    "section, record or line the game's loader cannot read"};
// Kept-unread lines appear only for files of another game's format and are just noted. In this
// game's own format the same text is reported as unread-line, an error.
inline constexpr CheckRule kKeptUnread{
    "kept-unread", Severity::Note,
    "in another game's file: a section, record or line the reader kept unread"};
} // namespace rules

// Every rule, in the order the check runs them.
std::span<const CheckRule> checkRules();
// The rule of that id, or nullptr.
const CheckRule* findCheckRule(std::string_view id);

} // namespace area
