// How the "Edit type" dialogs turn an object's values into control states and back.

#include "core/editing/ObjectEditing.h"
#include "core/editing/ObjectValueLayout.h"
#include "core/editing/ObjectValueLists.h"
#include "core/model/FlagCodec.h"
#include "core/model/SpellTables.h"
#include "core/model/TextNumber.h"

#include <algorithm>

namespace area {

namespace {

// A value the dialog may read as a number: an optional sign and digits, nothing else. Other
// text ("", "abc", "1d6") is shown raw rather than as whatever number it starts with.
bool isIntegerText(std::string_view text) {
    // A single leading sign is skipped. "+12" is accepted, but "-" alone leaves empty text and is
    // rejected.
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Rejects -1, which the slot states use for "no choice".
bool inRange(std::span<const std::string_view> list, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < list.size();
}

// Any other table value returns the map as it was default-constructed, without filling it.
SpellMap spellMapOf(SpellTable table) {
    SpellMap map;
    if (table == SpellTable::Slots)
        map.fillSlotTable();
    else if (table == SpellTable::SkillNumbers)
        map.fillSkillNumberTable();
    return map;
}

// One box per list entry; box n reads bit n of the value.
std::vector<bool> checkedBits(double bits, std::size_t count) {
    std::vector<bool> checked(count);
    for (std::size_t n = 0; n < count; ++n)
        checked[n] = hasBit(bits, static_cast<int>(n));
    return checked;
}

// The ticked entries as bits, plus the bits of `before` that no entry stands for.
std::string storedBits(const std::vector<bool>& checked, std::size_t count, double before) {
    double bits = 0;
    for (int n = 0; n < 32; ++n) {
        const auto entry = static_cast<std::size_t>(n);
        bool set = entry < count ? (entry < checked.size() && checked[entry]) : hasBit(before, n);
        if (set)
            bits += bitValue(n);
    }
    return flagText(bits);
}

// Fountain and marking values: the bits' text form, then "-" and the room when one is given.
struct BitsAndRoom {
    std::string bits;
    std::string room;
};
// Splits at the first '-'. Without one, the whole value is the bits part and the room is empty.
BitsAndRoom splitBitsAndRoom(std::string_view value) {
    auto dash = value.find('-');
    if (dash == std::string_view::npos)
        return {std::string(value), {}};
    return {std::string(value.substr(0, dash)), std::string(value.substr(dash + 1))};
}

// The weapon's v3: weapon type digit and two damage digits ("312"); two digits are damage
// alone. Parts outside the lists come back as -1.
struct WeaponCode {
    bool readable = false;
    int type = -1;
    int damage = -1;
};
// Only 1 to 3 plain digits are readable. "312" gives type 3 and damage 12. "12" gives type 0 and
// damage 12. "-1" and "1234" come back unreadable, with both parts at -1.
WeaponCode readWeaponCode(std::string_view value) {
    if (value.empty() || value.size() > 3 ||
        value.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    int n = leadingInt(value);
    return {true, n / 100, n % 100};
}

// Pads damage to two digits: type 3 and damage 7 give "307".
std::string weaponCodeText(int type, int damage) {
    return std::to_string(type) + (damage < 10 ? "0" : "") + std::to_string(damage);
}

// The first button with an empty radio value is the one whose number comes from the other
// drop-down or the text field; -1 if no button has an empty value.
int freeRadioButton(const ValueSlot& slot) {
    for (std::size_t i = 0; i < slot.radioValues.size(); ++i)
        if (slot.radioValues[i].empty())
            return static_cast<int>(i);
    return -1;
}

// Fills only the state fields that suit the slot's kind. A value that fits no list is kept as raw
// text, so opening a dialog never loses what was stored.
SlotState showSlot(const ValueSlot& slot, const std::string& value) {
    SlotState s;
    switch (slot.kind) {
    case SlotKind::Unchanged:
    case SlotKind::Fixed:
        break;
    case SlotKind::Number:
        s.text = value;
        break;
    case SlotKind::Spell: {
        SpellMap map = spellMapOf(slot.spells);
        // Only integer text is looked up. The chosen position is the name's place in the entries'
        // iteration order, and storeSlot walks back to it with std::next.
        auto name = isIntegerText(value) ? map.name(leadingInt(value)) : std::nullopt;
        if (name) {
            const auto& entries = map.entries();
            s.choice = static_cast<int>(std::distance(entries.begin(), entries.find(*name)));
        } else {
            s.text = value;
        }
        break;
    }
    case SlotKind::Choice: {
        // The stored number is offset from the list position. With choiceOffset 1, the value "3"
        // selects position 2. The position is computed before the integer check but is only used
        // when the text passes it.
        int position = leadingInt(value) - slot.choiceOffset;
        if (isIntegerText(value) && inRange(slot.choices, position))
            s.choice = position;
        else
            s.text = value;
        break;
    }
    case SlotKind::Bits:
        s.checked = checkedBits(flagTextToNumber(value), slot.choices.size());
        break;
    case SlotKind::Check:
        // Any nonzero number ticks the box.
        s.checked = {leadingInt(value) != 0};
        break;
    case SlotKind::Radio: {
        // The first button whose fixed value matches numerically wins, and the function returns at
        // once. Otherwise the free button is selected, and the value goes into the other drop-down
        // if it is in range there, or into the text field if not.
        for (std::size_t i = 0; i < slot.radioValues.size(); ++i) {
            if (!slot.radioValues[i].empty() && isIntegerText(value) &&
                leadingInt(value) == leadingInt(slot.radioValues[i])) {
                s.choice = static_cast<int>(i);
                return s;
            }
        }
        s.choice = freeRadioButton(slot);
        if (!slot.otherChoices.empty() && isIntegerText(value) &&
            inRange(slot.otherChoices, leadingInt(value)))
            s.otherChoice = leadingInt(value);
        else
            s.text = value;
        break;
    }
    case SlotKind::WeaponCode: {
        // Type and damage are chosen separately. If either is off its list, the raw text is also
        // kept so nothing is hidden.
        WeaponCode code = readWeaponCode(value);
        if (code.readable && inRange(slot.choices, code.type))
            s.choice = code.type;
        if (code.readable && inRange(slot.otherChoices, code.damage))
            s.otherChoice = code.damage;
        if (s.choice < 0 || s.otherChoice < 0)
            s.text = value;
        break;
    }
    case SlotKind::BitsAndRoom: {
        BitsAndRoom parts = splitBitsAndRoom(value);
        s.checked = checkedBits(flagTextToNumber(parts.bits), slot.choices.size());
        s.text = parts.room;
        break;
    }
    }
    return s;
}

// The reverse of showSlot: turns a control state back into the stored text, using before where a
// kind keeps or merges the old value.
std::string storeSlot(const ValueSlot& slot, const SlotState& s, const std::string& before) {
    switch (slot.kind) {
    case SlotKind::Unchanged:
        return before;
    case SlotKind::Fixed:
        return std::string(slot.fixedValue);
    case SlotKind::Number:
        return numberFieldText(s.text);
    case SlotKind::Spell: {
        SpellMap map = spellMapOf(slot.spells);
        const auto& entries = map.entries();
        if (s.choice >= 0 && static_cast<std::size_t>(s.choice) < entries.size())
            return std::to_string(std::next(entries.begin(), s.choice)->second);
        return numberFieldText(s.text);
    }
    case SlotKind::Choice:
        if (inRange(slot.choices, s.choice))
            return std::to_string(s.choice + slot.choiceOffset);
        return numberFieldText(s.text);
    case SlotKind::Bits:
        // Bits beyond the listed boxes are kept from the old value.
        return storedBits(s.checked, slot.choices.size(), flagTextToNumber(before));
    case SlotKind::Check:
        return !s.checked.empty() && s.checked[0] ? "1" : "0";
    case SlotKind::Radio: {
        // A choice outside the choices list or the radio values keeps the old value. A button with
        // a fixed value stores that text. The free button stores the other drop-down's position as
        // a number, or else the typed text.
        if (!inRange(slot.choices, s.choice) ||
            static_cast<std::size_t>(s.choice) >= slot.radioValues.size())
            return before;
        std::string_view fixed = slot.radioValues[static_cast<std::size_t>(s.choice)];
        if (!fixed.empty())
            return std::string(fixed);
        if (!slot.otherChoices.empty() && inRange(slot.otherChoices, s.otherChoice))
            return std::to_string(s.otherChoice);
        return numberFieldText(s.text);
    }
    case SlotKind::WeaponCode: {
        // If neither part was picked, the old value stays. Otherwise a missing part comes from the
        // old code, or is 0. For example, type 2 picked with no damage and before "312" gives
        // "212".
        if (s.choice < 0 && s.otherChoice < 0)
            return before;
        // A part the builder left alone keeps what the value held, even beyond the lists.
        WeaponCode old = readWeaponCode(before);
        int type = s.choice >= 0 ? s.choice : (old.readable ? old.type : 0);
        int damage = s.otherChoice >= 0 ? s.otherChoice : (old.readable ? old.damage : 0);
        return weaponCodeText(type, damage);
    }
    case SlotKind::BitsAndRoom: {
        BitsAndRoom old = splitBitsAndRoom(before);
        std::string out = storedBits(s.checked, slot.choices.size(), flagTextToNumber(old.bits));
        // A blank room field means no room (the fountain's or marking's own room).
        if (s.text.find_first_not_of(" \t~") != std::string::npos)
            out += "-" + numberFieldText(s.text);
        return out;
    }
    }
    return before;
}

// A state still as showSlot gave it; check lists compared entry by entry, missing as unticked.
bool sameAsShown(const ValueSlot& slot, SlotState state, const std::string& before) {
    SlotState shown = showSlot(slot, before);
    state.checked.resize(shown.checked.size());
    return state == shown;
}

// Fixed slots always write their value. An untouched state returns before exactly, so a value such
// as "+5" or "abc" is not rewritten through storeSlot.
std::string storeWithUnchangedKept(const ValueSlot& slot, const SlotState& state,
                                   const std::string& before) {
    if (slot.kind == SlotKind::Fixed)
        return std::string(slot.fixedValue);
    if (sameAsShown(slot, state, before))
        return before;
    return storeSlot(slot, state, before);
}

// Strips every leading space and minus sign, so " --5" becomes "5".
std::string_view withoutLeadingMinus(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '-'))
        text.remove_prefix(1);
    return text;
}

// A "multiple tickets" ticket: v2 read with its sign.
bool startsWithMinus(std::string_view text) {
    auto first = text.find_first_not_of(' ');
    return first != std::string_view::npos && text[first] == '-';
}

// v0 and v1 go through their slots, but v3 and v2 are read together, because the sign of v2 picks
// the twin. For a multiple-ticket type, v2 is shown without its minus, which the type choice
// implies. For example, v3 "5" and v2 "-3010" in normal mode give position 5 and the text "3010".
// An unknown v3 keeps choice -1 and its raw text.
ValueStates showTicket(const ValueLayout& layout, const ObjectValues& values) {
    ValueStates states;
    states[0] = showSlot(layout.valueSlots[0], values[0]);
    states[1] = showSlot(layout.valueSlots[1], values[1]);
    const bool negative = startsWithMinus(values[2]);
    const int position = isIntegerText(values[3]) ? ticketPositionOf(leadingInt(values[3]),
                                                                     negative, layout.immortalMode)
                                                  : -1;
    states[3].choice = position;
    if (position < 0)
        states[3].text = values[3];
    const TicketType* type = ticketTypeAt(position, layout.immortalMode);
    states[2].text =
        type && type->negativeV2 ? std::string(withoutLeadingMinus(values[2])) : values[2];
    return states;
}

// v2 and v3 are rewritten only if either differs from what showTicket makes of before, so
// untouched values keep their exact form. A chosen type writes its stored number. A
// multiple-ticket type gets exactly one leading minus: choosing "Give object - multiple tickets"
// with v2 "3010" stores v3 "1" and v2 "-3010".
ObjectValues storeTicket(const ValueLayout& layout, const ValueStates& states,
                         const ObjectValues& before) {
    ObjectValues out = before;
    out[0] = storeWithUnchangedKept(layout.valueSlots[0], states[0], before[0]);
    out[1] = storeWithUnchangedKept(layout.valueSlots[1], states[1], before[1]);
    const ValueStates shown = showTicket(layout, before);
    if (states[3] == shown[3] && states[2] == shown[2])
        return out;
    const TicketType* type = ticketTypeAt(states[3].choice, layout.immortalMode);
    out[3] = type ? std::to_string(type->storedType) : numberFieldText(states[3].text);
    if (type && type->negativeV2)
        out[2] = "-" + numberFieldText(withoutLeadingMinus(states[2].text));
    else
        out[2] = numberFieldText(states[2].text);
    return out;
}

} // namespace

// Spell slots list the spell map's names; other kinds list their choices.
std::vector<std::string> slotChoiceTexts(const ValueSlot& slot) {
    if (slot.kind == SlotKind::Spell)
        return spellMapOf(slot.spells).names();
    return {slot.choices.begin(), slot.choices.end()};
}

ValueStates showValues(const ValueLayout& layout, const ObjectValues& values) {
    if (layout.rule == ValueRule::Ticket)
        return showTicket(layout, values);
    ValueStates states;
    for (std::size_t v = 0; v < 4; ++v)
        states[v] = showSlot(layout.valueSlots[v], values[v]);
    return states;
}

// Nothing and ArmorChoice layouts return the values unchanged. Values and NoEditRequired layouts
// are stored slot by slot with untouched slots kept.
ObjectValues storeValues(const ValueLayout& layout, const ValueStates& states,
                         const ObjectValues& before) {
    switch (layout.rule) {
    case ValueRule::Nothing:
    case ValueRule::ArmorChoice:
        return before;
    case ValueRule::Ticket:
        return storeTicket(layout, states, before);
    case ValueRule::Values:
    case ValueRule::NoEditRequired:
        break;
    }
    ObjectValues out;
    for (std::size_t v = 0; v < 4; ++v)
        out[v] = storeWithUnchangedKept(layout.valueSlots[v], states[v], before[v]);
    return out;
}

// Takes the layout by non-const reference because followChoice rewrites its ticket slots to match
// the shown type before the dialog uses them.
ValueStates openValues(ValueLayout& layout, const ObjectValues& values) {
    ValueStates states = showValues(layout, values);
    followChoice(layout, states);
    return states;
}

// For tickets, rebuilds the v1 slot and the v2 label from the selected type, or from "Transport"
// for an unknown one. In immortal mode "Casts spell" gets a spell drop-down from the skill-number
// table; every other case gets a plain number field. When the v1 kind changes, the state is
// converted: a chosen spell is stored as its number, and a number is looked up as a spell.
void followChoice(ValueLayout& layout, ValueStates& states) {
    if (layout.rule != ValueRule::Ticket)
        return;
    const TicketType* type = ticketTypeAt(states[3].choice, layout.immortalMode);
    if (!type)
        type = ticketTypeAt(0, layout.immortalMode); // unknown types read as "Transport"
    ValueSlot v1{.kind = SlotKind::Number, .label = type->v1Label};
    if (layout.immortalMode && type->storedType == 3)
        v1 = {.kind = SlotKind::Spell, .label = type->v1Label, .spells = SpellTable::SkillNumbers};
    if (v1.kind != layout.valueSlots[1].kind) {
        // Carry what the builder sees over: a number into the drop-down, a name as its number.
        std::string value = layout.valueSlots[1].kind == SlotKind::Spell
                                ? storeSlot(layout.valueSlots[1], states[1], states[1].text)
                                : states[1].text;
        states[1] = showSlot(v1, value);
    }
    layout.valueSlots[1] = v1;
    layout.valueSlots[2].label = type->v2Label;
}

} // namespace area
