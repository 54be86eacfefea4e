#pragma once

// Choice lists that several "Edit type" dialogs share, and the ticket's types.

#include <span>
#include <string_view>

namespace area {

// Poison types 0-11 (Poisoned weapon, Poison); entry 8 is "Doom toxin (mob only)".
std::span<const std::string_view> poisonTypes();
// The same list as Arrows and Throwing weapons name it: entry 8 is "Doom toxin".
std::span<const std::string_view> arrowPoisonTypes();
// Liquids 0-19 (Drink container, Fountain).
std::span<const std::string_view> liquids();

// The "Ticket type:" drop-down; the immortal one adds "Authorise player for alternate port"
// before "Group Transport".
std::span<const std::string_view> ticketTypes(bool immortalMode);

struct TicketType {
    std::string_view name;
    int storedType;  // v3
    bool negativeV2; // "multiple tickets": v2 carries a leading "-"
    std::string_view v1Label;
    std::string_view v2Label;
};
// The entry at a position of ticketTypes(immortalMode); nullptr when off the list.
const TicketType* ticketTypeAt(int position, bool immortalMode);
// The position that shows a stored v3 (and the sign of v2), -1 when none does.
int ticketPositionOf(int storedType, bool negativeV2, bool immortalMode);

} // namespace area
