/*
 * Provides the fixed choice lists that object value dialogs show: poison types, liquids and ticket
 * types, all as compile-time arrays handed out as spans. Each ticket type pairs the name shown in
 * the drop-down with the number stored in v3, whether v2 carries a minus sign, and the labels for
 * v1 and v2. The normal and immortal lists hold pointers to those entries in drop-down order. The
 * name lists are built from the same pointer arrays, so position i of ticketTypes() and
 * ticketTypeAt(i) name the same entry. ticketPositionOf searches in the other direction, from
 * stored values back to a position.
 */
#include "core/editing/ObjectValueLists.h"

#include <array>

namespace area {

namespace {

using Sv = std::string_view;

// Both poison lists have 12 entries in the same order; only the text of entry 8 differs between
// them.
constexpr Sv kPoisonTypes[] = {"Poison",    "Toxin",     "Biotoxin",
                               "Virus",     "Venom",     "Plague",
                               "Necrotia",  "Heartbane", "Doom toxin (mob only)",
                               "Psychotia", "Pyrovirus", "Liquid pain"};
constexpr Sv kArrowPoisonTypes[] = {"Poison",     "Toxin",     "Biotoxin",  "Virus",
                                    "Venom",      "Plague",    "Necrotia",  "Heartbane",
                                    "Doom toxin", "Psychotia", "Pyrovirus", "Liquid pain"};
// Twenty entries, so valid positions are 0 to 19.
constexpr Sv kLiquids[] = {"Water",
                           "Beer",
                           "Wine",
                           "Ale",
                           "Darkale",
                           "Whisky",
                           "Lemonade",
                           "Firebreather",
                           "Local speciality",
                           "Slime mold juice",
                           "Milk",
                           "Tea",
                           "Coffee",
                           "Blood",
                           "Salt water",
                           "Cherry Cola",
                           "Pepsi",
                           "Orange juice",
                           "Grape juice",
                           "Champagne"};

// These labels are shared by several ticket types, so each text is written once.
constexpr Sv kRoomLabel = "Vnum of destination room:";
constexpr Sv kLevelLimitLabel = "Level limit (0 is none):";
constexpr Sv kObjectLabel = "Vnum of object given:";
constexpr Sv kObjectLevelLabel = "Level of object:";
constexpr Sv kLastTicketLabel = "Last Vnum of required ticket items:";

// Fields follow TicketType: name, stored v3, whether v2 is negative, v1 label, v2 label. The
// single and multiple twins share stored 1, or stored 5, and differ only in negativeV2.
constexpr TicketType kTransport{"Transport", 0, false, kRoomLabel, kLevelLimitLabel};
constexpr TicketType kGiveSingle{"Give object - single ticket", 1, false, kObjectLabel,
                                 kObjectLevelLabel};
constexpr TicketType kGiveMultiple{"Give object - multiple tickets", 1, true, kObjectLabel,
                                   kLastTicketLabel};
constexpr TicketType kCastsSpell{"Casts spell", 3, false,
                                 "SN of spell cast:", "Level of spell cast:"};
constexpr TicketType kAuthorise{"Authorise player for alternate port", 4, false,
                                "Port player authorised for:", "Unused:"};
constexpr TicketType kBoundSingle{"Give bound object - single ticket", 5, false, kObjectLabel,
                                  kObjectLevelLabel};
constexpr TicketType kBoundMultiple{"Give bound object - multiple tickets", 5, true, kObjectLabel,
                                    kLastTicketLabel};
// The game's number for a group transport does not depend on the editor's mode.
constexpr TicketType kGroupTransport{"Group Transport", 6, false, kRoomLabel, kLevelLimitLabel};

// Array order is drop-down order. The immortal list inserts kAuthorise at position 4, so later
// positions shift by one: "Give bound object - single ticket" is at 4 in the normal list and at 5
// in the immortal list.
constexpr std::array kNormalTickets = {&kTransport,     &kGiveSingle,  &kGiveMultiple,
                                       &kCastsSpell,    &kBoundSingle, &kBoundMultiple,
                                       &kGroupTransport};
constexpr std::array kImmortalTickets = {&kTransport,     &kGiveSingle,    &kGiveMultiple,
                                         &kCastsSpell,    &kAuthorise,     &kBoundSingle,
                                         &kBoundMultiple, &kGroupTransport};

// Copies each entry's name into a parallel array at compile time, so the drop-down texts cannot
// drift from the order ticketTypeAt uses.
template <std::size_t N>
constexpr std::array<Sv, N> namesOf(const std::array<const TicketType*, N>& list) {
    std::array<Sv, N> names{};
    for (std::size_t i = 0; i < N; ++i)
        names[i] = list[i]->name;
    return names;
}
constexpr auto kNormalTicketNames = namesOf(kNormalTickets);
constexpr auto kImmortalTicketNames = namesOf(kImmortalTickets);

// Shared by ticketTypeAt and ticketPositionOf so that both use the same list for a mode.
std::span<const TicketType* const> ticketsOf(bool immortalMode) {
    if (immortalMode)
        return kImmortalTickets;
    return kNormalTickets;
}

} // namespace

std::span<const std::string_view> poisonTypes() {
    return kPoisonTypes;
}
std::span<const std::string_view> arrowPoisonTypes() {
    return kArrowPoisonTypes;
}
std::span<const std::string_view> liquids() {
    return kLiquids;
}

std::span<const std::string_view> ticketTypes(bool immortalMode) {
    if (immortalMode)
        return kImmortalTicketNames;
    return kNormalTicketNames;
}

// A negative or too-large position gives nullptr. For example, position 7 is off the 7-entry
// normal list but is "Group Transport" in the 8-entry immortal list.
const TicketType* ticketTypeAt(int position, bool immortalMode) {
    auto list = ticketsOf(immortalMode);
    if (position < 0 || static_cast<std::size_t>(position) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(position)];
}

// Returns the first entry whose stored type matches. The sign of v2 only matters for stored 1 and
// 5, where it picks between the single and multiple twins. For example, stored 5 with a negative
// v2 gives position 5 in normal mode. Stored 4 in normal mode gives -1, because Authorise is only
// in the immortal list.
int ticketPositionOf(int storedType, bool negativeV2, bool immortalMode) {
    auto list = ticketsOf(immortalMode);
    for (std::size_t p = 0; p < list.size(); ++p) {
        const TicketType& t = *list[p];
        // Only the types that have a "multiple tickets" twin read the sign of v2.
        bool hasTwin = t.storedType == 1 || t.storedType == 5;
        if (t.storedType == storedType && (!hasTwin || t.negativeV2 == negativeV2))
            return static_cast<int>(p);
    }
    return -1;
}

} // namespace area
