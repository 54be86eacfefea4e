#pragma once

// Which object values name records, read off the "Edit type" dialogs. Every other type's
// values are levels, counts, bits or spell numbers: Keys (charges, failure rate, forged),
// Spellbook (a skill number), Arrows, Weapons and the spell carriers among them. The vnum
// shifter rewrites these values; the world's references read them.

#include "core/powertoys/VnumShift.h"

namespace area {

// How an object value holds its vnum.
enum class ValueForm {
    Whole,          // the value is the vnum
    AfterDash,      // "bits-room": the room follows the first "-" (absent: the object's room)
    TicketTarget,   // a room or an object, by the ticket type in v3
    TicketLastItem, // "-vnum" of the multiple-ticket kinds: an object, stored negated
};

struct ValueVnum {
    int itemType;
    int value;
    ValueForm form;
    VnumKind kind; // TicketTarget decides for itself
};

inline constexpr ValueVnum kValueVnums[] = {
    {6, 0, ValueForm::Whole, VnumKind::Mobile},          // Ticket: "Vnum of mob accepting ticket:"
    {6, 1, ValueForm::TicketTarget, VnumKind::Room},     // Ticket: destination room or object given
    {6, 2, ValueForm::TicketLastItem, VnumKind::Object}, // Ticket: last of the required items
    {15, 2, ValueForm::Whole, VnumKind::Object},         // Container: "Key Vnum:"
    {25, 3, ValueForm::AfterDash, VnumKind::Room},       // Fountain: "Transport drinker to room:"
    {28, 0, ValueForm::Whole, VnumKind::Room},           // Portal: "Destination room vnum:"
    {29, 0, ValueForm::Whole, VnumKind::Room},           // Nexus: "Destination room vnum:"
    {30, 3, ValueForm::AfterDash, VnumKind::Room},       // Markings: "Room affected"
};

// Ticket types (v3) whose v1 is a room, and those whose v1 is an object.
inline bool ticketSendsToRoom(int type) {
    return type == 0 || type == 6; // Transport, Group Transport
}
inline bool ticketGivesObject(int type) {
    return type == 1 || type == 5; // Give object, Give bound object
}

} // namespace area
