// Which control edits which value, per item type: the dialogs of "Edit type" as data.

#include "core/editing/ObjectValueLayout.h"
#include "core/editing/ObjectValueLists.h"

namespace area {

namespace {

using Sv = std::string_view;

// Each table's order is the stored meaning: a Choice stores position plus offset and a Bits entry
// n stores 2^n. Reordering or inserting entries would therefore change what values already in
// files mean.
constexpr Sv kRogueTools[] = {"Lock pick - doors", "Poisoning weapons", "Blackjack",
                              "Trap disarming", "Lock pick - chests"};
// Position 0, "None", stores 0; used by the shield follow-on dialog for v2.
constexpr Sv kChargeTypes[] = {"None",      "Venom",       "Flash",       "Jolt",
                               "Frostbite", "Flametongue", "Retribution", "Pulse"};
// Shown as a multiple-selection list: ticking the first and third entries gives bits 1 + 4 = 5.
constexpr Sv kArcheryFlags[] = {
    "ARC_CRITICAL - improves odds of critical hit",
    "ARC_HINDER - hinders archery",
    "ARC_LONG - improves longshot skill",
    "ARC_SCATTER - improves scattershot skill",
    "ARC_AIM - improves aimed shot skill",
    "ARC_FLEE - improves fleeing shot skill",
    "ARC_DAMAGE - improves damage",
    "ARC_HIT - improves accuracy",
    "ARC_HELD - improves held shot skill",
};
// Check boxes for a container's v1: "Pickproof" plus "Locked" gives 2 + 8 = 10.
constexpr Sv kContainerAccess[] = {"Openable / closeable", "Pickproof", "Closed", "Locked"};
constexpr Sv kTrapTypes[] = {"None",  "Poison gas", "Poison darts", "Poison needles", "Gas spores",
                             "Venom", "Blade",      "Detonator",    "Electric"};
constexpr Sv kPortalDrain[] = {"Random drain", "Always drain", "Never drain"};
constexpr Sv kBowTypes[] = {
    "Short bow", "Long bow", "Light crossbow", "Heavy crossbow", "Compound bow",
    "Sling",     "Gun",      "Dart gun",       "Generic"};
constexpr Sv kWarheads[] = {
    "Standard",
    "Steel",
    "Barbed",
    "Splinter",
    "Flaming",
    "Explosive",
    "Piercing",
    "Poison",
    "Ice",
    "Lightning",
    "Ebony",
    "Mithril",
    "Sableroix",
    "Glass",
    "Cluster",
    "Sunray",
    "Displacement",
    "Terror",
    "Faerie arrow",
    "Green arrow",
    "Moonshard arrow",
    "Autumn arrow",
    "Thundercrack arrow",
};
constexpr Sv kAmmo[] = {"Arrow", "Bolt", "Stone", "Bullet", "Dart", "Shot"};
constexpr Sv kWeaponTypes[] = {"One-handed only", "Two-handed only", "One or two-handed",
                               "Hafted",          "Chain",           "Double",
                               "Ethereal",        "Concealable"};
constexpr Sv kDamageTypes[] = {"Hit",   "Slice", "Stab",     "Slash", "Whip",   "Claw", "Blast",
                               "Pound", "Crush", "Puncture", "Bite",  "Pierce", "Chop", "Smacking"};
// Paired by position with kLightDurationValues: "Infinite" stores "-1". The third value is empty,
// so that button takes the tick count typed into its field.
constexpr Sv kLightDurations[] = {"Infinite but doesn't provide light", "Infinite",
                                  "Specify tick duration:"};
constexpr Sv kLightDurationValues[] = {"0", "-1", ""};
constexpr Sv kFountainAffects[] = {"Poison drinker", "Transfer drinker to room vnum = object vnum",
                                   "Load mob vnum = object vnum"};
// Used with offset -1 in markings(), so "Opens no doors" stores -1, "North" 0 and "Down" 5.
constexpr Sv kMarkingDoors[] = {"Opens no doors", "North", "East", "South", "West", "Up", "Down"};
constexpr Sv kMarkingFlags[] = {"Default",      "Thief mark", "Magical mark", "Hidden",
                                "Psionic mark", "Alertness",  "Woodcraft"};
// The door-bit part of the markings value: "Door" and "Locked" give 1 + 4 = 5, and a typed room is
// added after a "-".
constexpr Sv kDoorBits[] = {"Door",
                            "Closed",
                            "Locked",
                            "Pickproof",
                            "Bashproof",
                            "Phaseproof",
                            "Slamming - whole group",
                            "Slamming - random chance",
                            "Slamming - increase chance"};
constexpr Sv kThrowingEffects[] = {
    "Drops to ground when it hits", "Disappears when it hits", "Disappears when it misses",
    "Returns when it hits",         "Returns when it misses",  "Good as a melee weapon",
    "Bad as a melee weapon",        "Nil melee damage",        "Sting: high chance of poisoning",
    "Area: damages multiple mobs",  "Not catchable",           "Easy to catch",
};
// Paired with kThrowingPoisonValues: "Poisonable but empty" stores "-1" and "Not poisonable" "-2".
// "Poisoned" has an empty value, so it stores the position chosen in the arrow-poison list shown
// under it.
constexpr Sv kThrowingPoisonStates[] = {"Poisoned", "Poisonable but empty", "Not poisonable"};
constexpr Sv kThrowingPoisonValues[] = {"", "-1", "-2"};

// Designated initializers leave every other field at its default; a Fixed slot writes ValueSlot's
// default fixedValue of "0".
ValueSlot fixedZero() {
    return {.kind = SlotKind::Fixed};
}
ValueSlot unchanged() {
    return {.kind = SlotKind::Unchanged};
}
ValueSlot number(Sv label) {
    return {.kind = SlotKind::Number, .label = label};
}
ValueSlot choice(Sv label, std::span<const Sv> entries, int offset = 0) {
    return {.kind = SlotKind::Choice, .label = label, .choices = entries, .choiceOffset = offset};
}
ValueSlot bits(Sv label, std::span<const Sv> entries, BitsStyle style = BitsStyle::CheckBoxes) {
    return {.kind = SlotKind::Bits, .label = label, .choices = entries, .bitsStyle = style};
}
ValueSlot check(Sv label) {
    return {.kind = SlotKind::Check, .label = label};
}
ValueSlot spell(Sv label) {
    return {.kind = SlotKind::Spell, .label = label, .spells = SpellTable::Slots};
}
// A spell value: a name drop-down in immortal mode, its slot number otherwise.
ValueSlot spellOrNumber(bool immortal, Sv immortalLabel, Sv numberLabel) {
    // Outside immortal mode the slot is a plain Number field, so the typed slot number is stored
    // as text and no spell table is involved.
    return immortal ? spell(immortalLabel) : number(numberLabel);
}

ValueLayout values(Sv caption, ValueSlot v0, ValueSlot v1, ValueSlot v2, ValueSlot v3) {
    // Always sets rule Values and leaves immortalMode false; the builders that depend on the mode
    // set it afterwards.
    return {.caption = caption, .rule = ValueRule::Values, .valueSlots = {v0, v1, v2, v3}};
}

ValueLayout threeSpells(Sv caption, bool immortal) {
    ValueLayout layout = values(caption, number("Spell level:"),
                                spellOrNumber(immortal, "Spell 1:", "Slot number of spell 1:"),
                                spellOrNumber(immortal, "Spell 2:", "Slot number of spell 2:"),
                                spellOrNumber(immortal, "Spell 3:", "Slot number of spell 3:"));
    // Records the mode the layout was built for; the spell slots above already differ by mode.
    layout.immortalMode = immortal;
    return layout;
}

ValueLayout charged(Sv caption, bool immortal, Sv immortalSpellLabel) {
    ValueLayout layout =
        values(caption, number("Spell level:"), number("Max charges:"), number("Current charges:"),
               spellOrNumber(immortal, immortalSpellLabel, "Slot number of spell:"));
    layout.immortalMode = immortal;
    return layout;
}

ValueLayout poisonDoses(Sv caption) {
    // v1 and v2 are Fixed, so "OK" overwrites whatever they held with "0".
    return values(caption, choice("Poison type:", poisonTypes()), fixedZero(), fixedZero(),
                  number("Number of doses:"));
}

ValueLayout portal(Sv caption) {
    return values(caption, number("Destination room vnum:"), choice("Portal drain:", kPortalDrain),
                  fixedZero(), fixedZero());
}

ValueLayout light() {
    // Only v2 has a control; v0, v1 and v3 are written as "0" on every store.
    ValueSlot duration{
        .kind = SlotKind::Radio, .choices = kLightDurations, .radioValues = kLightDurationValues};
    return values("Light", fixedZero(), fixedZero(), duration, fixedZero());
}

ValueLayout weapon() {
    // Only v3 is edited, as one code combining weapon type and damage. v0 to v2 are Unchanged, so
    // their stored texts pass through untouched.
    ValueSlot code{.kind = SlotKind::WeaponCode,
                   .label = "Weapon type:",
                   .choices = kWeaponTypes,
                   .otherChoices = kDamageTypes,
                   .otherLabel = "Weapon damage:"};
    return values("Weapon", unchanged(), unchanged(), unchanged(), code);
}

ValueLayout ticket(bool immortal) {
    // v1 and v2 start with empty labels; followChoice fills them according to the ticket type in
    // v3.
    ValueLayout layout = values("Ticket", number("Vnum of mob accepting ticket:"), number(""),
                                number(""), choice("Ticket type:", ticketTypes(immortal)));
    layout.rule = ValueRule::Ticket;
    layout.immortalMode = immortal;
    ValueStates none;
    // Default states have every choice at -1, so this labels the fields for no type picked;
    // openValues repeats the step with the object's real type.
    followChoice(layout, none);
    return layout;
}

ValueLayout fountain() {
    // Check boxes (the default style) for the three effects, plus a room field, all kept in v3.
    ValueSlot affects{.kind = SlotKind::BitsAndRoom,
                      .label = "Fountain affects",
                      .choices = kFountainAffects,
                      .otherLabel = "Transport drinker to room:"};
    return values("Fountain", number("Slot number of \"good\" spell:"),
                  number("Slot number of \"bad\" spell:"), choice("Liquid type:", liquids()),
                  affects);
}

ValueLayout markings() {
    // The door bits use a list rather than check boxes and share v3 with an optional room.
    ValueSlot doors{.kind = SlotKind::BitsAndRoom,
                    .label = "Door bits:",
                    .choices = kDoorBits,
                    .otherLabel = "Room affected (leave blank if current room):",
                    .bitsStyle = BitsStyle::List};
    return values("Markings", number("Lowest level that can see the item:"),
                  choice("Door affected:", kMarkingDoors, -1),
                  bits("Marking flags:", kMarkingFlags, BitsStyle::List), doors);
}

ValueLayout throwingWeapon() {
    // A Radio slot with a second list: the free "Poisoned" button stores a position in
    // arrowPoisonTypes instead of typed text.
    ValueSlot poison{.kind = SlotKind::Radio,
                     .choices = kThrowingPoisonStates,
                     .otherChoices = arrowPoisonTypes(),
                     .otherLabel = "Poison:",
                     .radioValues = kThrowingPoisonValues};
    return values("Throwing weapons", bits("Weapon effects:", kThrowingEffects, BitsStyle::List),
                  number("Min damage:"), number("Max damage:"), poison);
}

ValueLayout noEditRequired() {
    // Every slot is Fixed, so confirming the message stores "0" in all four values, as its text
    // says.
    return {.caption = "No edit needed",
            .rule = ValueRule::NoEditRequired,
            .text = "No edit required - all values set to zero",
            .valueSlots = {fixedZero(), fixedZero(), fixedZero(), fixedZero()}};
}

ValueLayout armor() {
    // Every slot is Unchanged, so this dialog itself stores nothing. Armor values change only
    // through the two follow-on layouts that armorFollowOnLayout builds.
    return {.caption = "Armor",
            .rule = ValueRule::ArmorChoice,
            .text = "Only shield charges and archery modifications can be amended.  (For shields "
                    "and archery items respectively).",
            .valueSlots = {unchanged(), unchanged(), unchanged(), unchanged()}};
}

} // namespace

// Maps the stored type number to its dialog. Wand and Staff differ only in the immortal spell
// label, and Scroll and Pill share the three-spell layout.
ValueLayout valueLayoutFor(int itemType, bool immortal) {
    switch (itemType) {
    case 1:
        return light();
    case 2:
        return threeSpells("Scroll", immortal);
    case 3:
        return charged("Wand", immortal, "Spell:");
    case 4:
        return charged("Staff", immortal, "Slot number of spell:");
    case 5:
        return weapon();
    case 6:
        return ticket(immortal);
    case 7:
        return values("Rogue tools", bits("Tool type:", kRogueTools), number("Number of uses:"),
                      number("Quality (%):"), fixedZero());
    case 9:
        return armor();
    case 10:
        // Potion passes false, so it keeps number fields even in immortal mode.
        return threeSpells("Potion", false);
    case 11:
        return poisonDoses("Poisoned weapon");
    case 14:
        return poisonDoses("Poison");
    case 15:
        return values("Container", number("Capacity:"), bits("Accessibility:", kContainerAccess),
                      number("Key Vnum:"), choice("Trap type:", kTrapTypes));
    case 17:
        return values("Drink container", number("Capacity:"), number("Current quantity:"),
                      choice("Liquid type:", liquids()), check("Poisoned drink"));
    case 18:
        return values("Keys", number("Charges:"), number("Failure rate:"), check("Forged:"),
                      unchanged());
    case 19:
        return values("Food", number("Nutritional value (number of ticks hunger is sated):"),
                      fixedZero(), fixedZero(), check("Poisoned food"));
    case 20:
        return values("Gold", number("Gold pieces:"), fixedZero(), fixedZero(), fixedZero());
    case 25:
        return fountain();
    case 26:
        return threeSpells("Pill", immortal);
    case 28:
        return portal("Portal");
    case 29:
        return portal("Nexus");
    case 30:
        return markings();
    case 31:
        return values("Weapon", choice("Bow type:", kBowTypes), unchanged(), unchanged(),
                      unchanged());
    case 32:
        return values("Arrows", choice("Warhead:", kWarheads), choice("Ammo:", kAmmo),
                      choice("Poison:", arrowPoisonTypes()), number("Number of arrows:"));
    case 35:
        return throwingWeapon();
    case 37:
        return values("Spellbook", number("SN of spell:"), number("Minimum level to read:"),
                      number("Gain from reading (1 to 20%):"), number("Maximum % book can teach:"));
    // These types share the "No edit required" message and store "0" in all four values.
    case 8:
    case 12:
    case 13:
    case 22:
    case 33:
        return noEditRequired();
    default:
        // A default ValueLayout has rule Nothing and an empty caption. This covers type 0,
        // negative numbers and any type without a case here.
        return {};
    }
}

ValueLayout armorFollowOnLayout(ArmorFollowOn which) {
    // The shield dialog sets charge type (v2) and count (v3) and writes "0" to v0 and v1. Any
    // other choice gives archery flags in v3, with v0 to v2 written as "0".
    if (which == ArmorFollowOn::ShieldCharges)
        return values("Charged shield", fixedZero(), fixedZero(),
                      choice("Charge type:", kChargeTypes), number("Number of charges:"));
    return values("Archery Mods", fixedZero(), fixedZero(), fixedZero(),
                  bits("Archery flags:", kArcheryFlags, BitsStyle::List));
}

} // namespace area
