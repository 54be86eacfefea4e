#pragma once

// The "Edit type" dialogs of the object editor as data. Each item type's dialog is a
// ValueLayout: a caption and, for each of the object's four values v0-v3, a ValueSlot that
// says which control edits it. A dialog builds its controls from the slots, fills them from
// showValues(), lets the builder work, and hands the controls' states to storeValues().
//
// How a dialog drives it:
//   ValueLayout layout = valueLayoutFor(itemType, immortalMode);
//   switch (layout.rule) { NoEditRequired: message, then store; ArmorChoice: two buttons,
//                          then armorFollowOnLayout(); Nothing: no dialog; Values/Ticket: }
//   ValueStates states = openValues(layout, object.values);
//   ... controls edit `states`; after a choice changes call followChoice(layout, states)
//       and relabel (the ticket's fields change with its type) ...
//   "OK": storeObjectValues(model, index, layout, states) (ObjectEditing.h), which is
//         object.values = storeValues(layout, states, object.values);

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace area {

enum class SlotKind {
    Unchanged,   // no control; the value is kept
    Fixed,       // no control; "OK" writes `fixedValue` ("set to "0"")
    Number,      // a plain field showing the value's text; the typed text is stored
    Spell,       // a sorted drop-down of the spell names of `spells`; stores the name's number
    Choice,      // a drop-down of `choices`; stores position + `choiceOffset`
    Bits,        // check boxes or a multiple-selection list: entry n is bit value 2^n
    Check,       // one check box labelled `label`: "1" ticked, "0" not
    Radio,       // radio buttons `choices`, each standing for `radioValues[n]`; the button whose
                 // value is empty takes the field's text, or with `otherChoices` the position
                 // chosen in that list (labelled `otherLabel`)
    WeaponCode,  // `choices` (weapon type) and `otherChoices` (damage) in one value: "312"
    BitsAndRoom, // check boxes or a list (`choices`) and a room field (`otherLabel`) in one
                 // value: the bits' text form, then "-" and the room when one is given
};

enum class SpellTable { None, Slots, SkillNumbers };
enum class BitsStyle { CheckBoxes, List };

struct ValueSlot {
    SlotKind kind = SlotKind::Unchanged;
    std::string_view label{}; // beside the control; a Check slot's box text
    std::span<const std::string_view> choices{};
    std::span<const std::string_view> otherChoices{};
    std::string_view otherLabel{};
    std::span<const std::string_view> radioValues{};
    int choiceOffset = 0; // Choice: stored number = position + offset ("Opens no doors" = -1)
    SpellTable spells = SpellTable::None;
    BitsStyle bitsStyle = BitsStyle::CheckBoxes;
    std::string_view fixedValue = "0";
};

enum class ValueRule {
    Values,         // a dialog of the four slots
    Ticket,         // the slots, with v1/v2 relabelled by the ticket type (followChoice)
    ArmorChoice,    // `text` and the buttons "Shield charges" / "Archery mods"; no values
    NoEditRequired, // message `text` with caption `caption`; storing sets all values "0"
    Nothing,        // the type has no dialog: nothing happens
};

struct ValueLayout {
    std::string_view caption{}; // the dialog's title
    ValueRule rule = ValueRule::Nothing;
    std::string_view text{}; // Armor's note, or the message of NoEditRequired
    bool immortalMode = false;
    // v0 to v3. Not "slots": Qt defines that word away in every file that includes it.
    std::array<ValueSlot, 4> valueSlots{};
};

// What one slot's controls hold.
struct SlotState {
    // Number: the field. Radio: the field under the free button. BitsAndRoom: the room field.
    // Spell, Choice, WeaponCode and Radio: the stored text when the dialog cannot show it as a
    // choice (an unknown spell number, a type out of range); stored back as it stands while
    // no choice is made, so a value the dialog cannot show is kept.
    std::string text;
    int choice = -1;           // Spell, Choice, Radio, WeaponCode (weapon type): position, -1 none
    int otherChoice = -1;      // WeaponCode: damage; Radio: the list under the free button
    std::vector<bool> checked; // Bits, BitsAndRoom: one per entry; Check: one
    bool operator==(const SlotState&) const = default;
};

using ValueStates = std::array<SlotState, 4>;
using ObjectValues = std::array<std::string, 4>;

// The dialog of an item type (the stored number); the immortal twins of Scroll, Wand, Staff,
// Pill and Ticket offer spell names where the others ask for numbers.
ValueLayout valueLayoutFor(int itemType, bool immortalMode);

// Armor's two buttons.
enum class ArmorFollowOn { ShieldCharges, ArcheryMods };
inline constexpr std::string_view kShieldChargesButton = "Shield charges";
inline constexpr std::string_view kArcheryModsButton = "Archery mods";
ValueLayout armorFollowOnLayout(ArmorFollowOn which);

// The entries of a list-like slot: `choices`, or the names of its spell table in name order.
std::vector<std::string> slotChoiceTexts(const ValueSlot& slot);

// Values -> control states.
ValueStates showValues(const ValueLayout& layout, const ObjectValues& values);

// Control states -> values. `before` are the object's values when the dialog opened: a
// slot whose state is still what showValues gave keeps its text exactly, unchanged slots
// keep theirs, and parts of a value the dialog could not show survive edits of other parts.
ObjectValues storeValues(const ValueLayout& layout, const ValueStates& states,
                         const ObjectValues& before);

// showValues, then followChoice: what a dialog calls when it opens. The layout's labels
// then match the values shown.
ValueStates openValues(ValueLayout& layout, const ObjectValues& values);

// A choice changed: for a ticket, the v1 and v2 fields take the labels (and v1 the control,
// a skill drop-down for "Casts spell" in immortal mode) of the chosen type; v1's state is
// carried over to the new control. No effect on other layouts.
void followChoice(ValueLayout& layout, ValueStates& states);

} // namespace area
