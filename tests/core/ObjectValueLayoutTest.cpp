/*
 * Tests the value dialog model for objects. valueLayoutFor picks a ValueLayout from an item type
 * and the immortal mode, and openValues turns the four stored value texts into control states.
 * followChoice reshapes slots after a choice, and storeValues turns the control states back into
 * value texts. A compact notation describes control states, so that one table row per item type
 * can state what the dialog shows and what it saves. Further tests cover dispatch, the armor
 * follow-on dialogs, ticket fields, values the dialog cannot show, Trash zeroing and the order of
 * the choice lists.
 */
#include "core/editing/ObjectValueLayout.h"

#include "core/editing/ObjectEditing.h"
#include "core/model/Vocabulary.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace area;

namespace {

// Slot states in a short notation, one text per value: "c=3" choice, "o=12" other choice,
// "t=50" text, "x=1010" check boxes (1 ticked), "s=heal" the spell drop-down on that name.
SlotState parseState(const ValueSlot& slot, std::string_view notation) {
    SlotState s;
    std::istringstream in{std::string(notation)};
    std::string token;
    // Tokens are split on blanks, and a key is the first two characters, so each token must read
    // "k=value". "s=" swallows every token after it, so it must come last.
    while (in >> token) {
        std::string key = token.substr(0, 2);
        std::string rest = token.substr(2);
        if (key == "c=")
            s.choice = std::stoi(rest);
        else if (key == "o=")
            s.otherChoice = std::stoi(rest);
        else if (key == "t=")
            s.text = rest;
        else if (key == "x=")
            for (char bit : rest)
                s.checked.push_back(bit == '1');
        else if (key == "s=") {
            std::string name = rest;
            std::string more;
            while (in >> more) // spell names hold blanks: the rest of the text
                name += " " + more;
            // The spell name is looked up among the slot's drop-down texts, and its position
            // becomes the choice; a name that is missing fails the test.
            auto names = slotChoiceTexts(slot);
            auto at = std::find(names.begin(), names.end(), name);
            EXPECT_NE(at, names.end()) << name;
            s.choice = static_cast<int>(at - names.begin());
        }
    }
    return s;
}

// Reads one notation per value into the states for that layout. An empty notation leaves that
// value's SlotState as default-constructed.
ValueStates parseStates(const ValueLayout& layout, const std::array<const char*, 4>& notation) {
    ValueStates states;
    for (std::size_t v = 0; v < 4; ++v)
        states[v] = parseState(layout.valueSlots[v], notation[v]);
    return states;
}

struct ValueCase {
    int itemType;
    bool immortal;
    ObjectValues stored;
    std::array<const char*, 4> shown;
    std::array<const char*, 4> edited;
    ObjectValues saved;
};

// One row per item type: the stored values, what the dialog shows, what the builder leaves
// in the controls, and the values "OK" writes.
const ValueCase kValueCases[] = {
    {1,
     false,
     {"5", "5", "-1", "5"},
     {"", "", "c=1", ""},
     {"", "", "c=2 t=50", ""},
     {"0", "0", "50", "0"}},
    {2,
     false,
     {"10", "650", "0", "9999"},
     {"t=10", "t=650", "t=0", "t=9999"},
     {"t=12", "t=4", "t=0", "t=9999"},
     {"12", "4", "0", "9999"}},
    {2,
     true,
     {"10", "650", "0", "9"},
     {"t=10", "s=detect alignment", "s=0 - reserved", "t=9"},
     {"t=10", "s=aura sight", "s=armor", "t=9"},
     {"10", "650", "1", "9"}},
    {3,
     true,
     {"20", "5", "3", "36"},
     {"t=20", "t=5", "t=3", "s=sanctuary"},
     {"t=20", "t=5", "t=3", "s=fireball"},
     {"20", "5", "3", "26"}},
    {4,
     false,
     {"20", "5", "3", "36"},
     {"t=20", "t=5", "t=3", "t=36"},
     {"t=20", "t=", "t=3", "t=28"},
     {"20", "0", "3", "28"}},
    {5,
     false,
     {"0", "1", "6", "312"},
     {"", "", "", "c=3 o=12"},
     {"", "", "", "c=0 o=1"},
     {"0", "1", "6", "001"}},
    {6,
     false,
     {"3001", "3054", "-3060", "1"},
     {"t=3001", "t=3054", "t=3060", "c=2"},
     {"t=3001", "t=3054", "t=20", "c=1"},
     {"3001", "3054", "20", "1"}},
    {6,
     true,
     {"3001", "59", "30", "3"},
     {"t=3001", "s=heal", "t=30", "c=3"},
     {"t=3001", "s=fireball", "t=40", "c=3"},
     {"3001", "51", "40", "3"}},
    {7,
     false,
     {"5", "3", "80", "7"},
     {"x=10100", "t=3", "t=80", ""},
     {"x=01001", "t=3", "t=80", ""},
     {"2|16", "3", "80", "0"}},
    {9, false, {"1", "2", "3", "4"}, {"", "", "", ""}, {"", "", "", ""}, {"1", "2", "3", "4"}},
    {10,
     true,
     {"30", "4", "36", "0"},
     {"t=30", "t=4", "t=36", "t=0"},
     {"t=30", "t=4", "t=36", "t=16"},
     {"30", "4", "36", "16"}},
    {11,
     false,
     {"4", "9", "9", "3"},
     {"c=4", "", "", "t=3"},
     {"c=8", "", "", "t=3"},
     {"8", "0", "0", "3"}},
    {14,
     false,
     {"11", "0", "0", "2"},
     {"c=11", "", "", "t=2"},
     {"c=0", "", "", "t=5"},
     {"0", "0", "0", "5"}},
    {15,
     false,
     {"100", "1|4", "3001", "2"},
     {"t=100", "x=1010", "t=3001", "c=2"},
     {"t=100", "x=1111", "t=3001", "c=8"},
     {"100", "1|2|4|8", "3001", "8"}},
    {17,
     false,
     {"10", "5", "2", "0"},
     {"t=10", "t=5", "c=2", "x=0"},
     {"t=10", "t=5", "c=19", "x=1"},
     {"10", "5", "19", "1"}},
    {18,
     false,
     {"3", "10", "1", "77"},
     {"t=3", "t=10", "x=1", ""},
     {"t=3", "t=10", "x=0", ""},
     {"3", "10", "0", "77"}},
    {19,
     false,
     {"12", "4", "4", "0"},
     {"t=12", "", "", "x=0"},
     {"t=12", "", "", "x=1"},
     {"12", "0", "0", "1"}},
    {20,
     false,
     {"500", "1", "1", "1"},
     {"t=500", "", "", ""},
     {"t=500", "", "", ""},
     {"500", "0", "0", "0"}},
    {25,
     false,
     {"28", "33", "0", "1|4-3001"},
     {"t=28", "t=33", "c=0", "x=101 t=3001"},
     {"t=28", "t=33", "c=13", "x=010 t="},
     {"28", "33", "13", "2"}},
    {26,
     false,
     {"5", "1", "2", "3"},
     {"t=5", "t=1", "t=2", "t=3"},
     {"t=5", "t=1", "t=2", "t=4"},
     {"5", "1", "2", "4"}},
    {26,
     true,
     {"5", "1", "2", "3"},
     {"t=5", "s=armor", "s=teleport", "s=bless"},
     {"t=5", "s=armor", "s=teleport", "s=heal"},
     {"5", "1", "2", "28"}},
    {28,
     false,
     {"3001", "2", "5", "5"},
     {"t=3001", "c=2", "", ""},
     {"t=3001", "c=0", "", ""},
     {"3001", "0", "0", "0"}},
    {29,
     false,
     {"3001", "1", "0", "0"},
     {"t=3001", "c=1", "", ""},
     {"t=3002", "c=1", "", ""},
     {"3002", "1", "0", "0"}},
    {30,
     false,
     {"10", "-1", "1|2", "1|4-3054"},
     {"t=10", "c=0", "x=1100000", "x=101000000 t=3054"},
     {"t=10", "c=6", "x=0100000", "x=110000000 t="},
     {"10", "5", "2", "1|2"}},
    {31,
     false,
     {"3", "7", "8", "9"},
     {"c=3", "", "", ""},
     {"c=8", "", "", ""},
     {"8", "7", "8", "9"}},
    {32,
     false,
     {"22", "5", "11", "30"},
     {"c=22", "c=5", "c=11", "t=30"},
     {"c=0", "c=1", "c=8", "t=12"},
     {"0", "1", "8", "12"}},
    {35,
     false,
     {"1|2048", "2", "8", "-2"},
     {"x=100000000001", "t=2", "t=8", "c=2"},
     {"x=100000000001", "t=2", "t=8", "c=0 o=5"},
     {"1|2048", "2", "8", "5"}},
    {37,
     false,
     {"51", "10", "5", "75"},
     {"t=51", "t=10", "t=5", "t=75"},
     {"t=51", "t=10", "t=5", "t=80"},
     {"51", "10", "5", "80"}},
    {8, false, {"1", "2", "3", "4"}, {"", "", "", ""}, {"", "", "", ""}, {"0", "0", "0", "0"}},
    {12, false, {"1", "2", "3", "4"}, {"", "", "", ""}, {"", "", "", ""}, {"0", "0", "0", "0"}},
    {13, false, {"1", "2", "3", "4"}, {"", "", "", ""}, {"", "", "", ""}, {"0", "0", "0", "0"}},
    {22, false, {"1", "2", "3", "4"}, {"", "", "", ""}, {"", "", "", ""}, {"0", "0", "0", "0"}},
    {33, false, {"1", "2", "3", "4"}, {"", "", "", ""}, {"", "", "", ""}, {"0", "0", "0", "0"}},
};

// A parameterised fixture fed with kValueCases; it adds no members.
class ObjectValueEncoding : public ::testing::TestWithParam<ValueCase> {};

} // namespace

// Each row is checked both ways: opening its stored values must give the shown states, and storing
// the edited states must give the saved values.
TEST_P(ObjectValueEncoding, ShowsTheStoredValuesAndStoresTheEditedControls) {
    const ValueCase& c = GetParam();
    ValueLayout layout = valueLayoutFor(c.itemType, c.immortal);
    ValueStates shown = openValues(layout, c.stored);
    // Two worked rows. Type 5 opens "312" as choice 3 with other choice 12, and choice 0 with
    // other choice 1 stores "001". Type 7 opens "5" as boxes 10100, and boxes 01001 store "2|16".
    ValueStates expected = parseStates(layout, c.shown);
    // Type 25 splits "1|4-3001" into the boxes 101 and the text 3001. With boxes 010 and no text,
    // it stores just "2".
    for (std::size_t v = 0; v < 4; ++v)
        EXPECT_EQ(shown[v], expected[v]) << "v" << v << " shown as '" << c.shown[v] << "'";

    ValueStates edited = parseStates(layout, c.edited);
    // followChoice runs first because a choice can change what the other slots mean, as the ticket
    // test below shows.
    followChoice(layout, edited);
    // Slots left out of the notation differ by type. Type 1 writes "0" over its stored v0, v1 and
    // v3, and type 31 keeps 7, 8 and 9. Types 8, 12, 13, 22 and 33 zero all four values.
    EXPECT_EQ(storeValues(layout, edited, c.stored), c.saved);
}

INSTANTIATE_TEST_SUITE_P(EveryItemType, ObjectValueEncoding, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) {
                             // A test name joins the type, "immortal" when set, and the row index.
                             // The index keeps apart rows that share a type, such as the two type
                             // 2 rows.
                             return "type" + std::to_string(info.param.itemType) +
                                    (info.param.immortal ? "immortal" : "") + "_" +
                                    std::to_string(info.index);
                         });

TEST(ObjectValueLayouts, DispatchFollowsTheItemTypeAndMode) {
    // Some type and mode pairs get no dialog at all, while type 9 leads to the armor choice and
    // type 13 needs no edit.
    EXPECT_EQ(valueLayoutFor(16, false).rule, ValueRule::Nothing);
    EXPECT_EQ(valueLayoutFor(0, true).rule, ValueRule::Nothing);
    EXPECT_EQ(valueLayoutFor(9, false).rule, ValueRule::ArmorChoice);
    EXPECT_EQ(valueLayoutFor(9, false).text, "Only shield charges and archery modifications can "
                                             "be amended.  (For shields and archery items "
                                             "respectively).");
    ValueLayout trash = valueLayoutFor(13, false);
    EXPECT_EQ(trash.rule, ValueRule::NoEditRequired);
    EXPECT_EQ(trash.text, "No edit required - all values set to zero");
    EXPECT_EQ(trash.caption, "No edit needed");
    EXPECT_EQ(valueLayoutFor(31, false).caption, "Weapon"); // the bow's dialog is titled so

    // The immortal twins name their spell drop-downs differently; the others ask for slots.
    EXPECT_EQ(valueLayoutFor(2, true).valueSlots[1].label, "Spell 1:");
    EXPECT_EQ(valueLayoutFor(2, false).valueSlots[1].label, "Slot number of spell 1:");
    EXPECT_EQ(valueLayoutFor(3, true).valueSlots[3].label, "Spell:");
    EXPECT_EQ(valueLayoutFor(4, true).valueSlots[3].label, "Slot number of spell:");
    EXPECT_EQ(valueLayoutFor(4, true).valueSlots[3].kind, SlotKind::Spell);
    EXPECT_EQ(valueLayoutFor(26, false).valueSlots[3].kind, SlotKind::Number);
    // The spell drop-down of type 26 in immortal mode lists 338 names, fewer than the 555 of the
    // ticket's spell slot below.
    EXPECT_EQ(slotChoiceTexts(valueLayoutFor(26, true).valueSlots[1]).size(), 338u);
}

TEST(ObjectValueLayouts, ArmorLeadsToTheShieldAndArcheryDialogs) {
    // The shield dialog opens v2 "3" on choice 3, "Jolt". Storing choice 7 writes "7", zeroes v0
    // and v1, and keeps v3 "10".
    ValueLayout shield = armorFollowOnLayout(ArmorFollowOn::ShieldCharges);
    ObjectValues stored{"1", "1", "3", "10"};
    ValueStates states = openValues(shield, stored);
    EXPECT_EQ(states[2].choice, 3); // Jolt
    EXPECT_EQ(slotChoiceTexts(shield.valueSlots[2])[3], "Jolt");
    states[2].choice = 7;
    EXPECT_EQ(storeValues(shield, states, stored), (ObjectValues{"0", "0", "7", "10"}));

    ValueLayout archery = armorFollowOnLayout(ArmorFollowOn::ArcheryMods);
    EXPECT_EQ(archery.valueSlots[3].bitsStyle, BitsStyle::List);
    // Archery bits show as a list of nine boxes. "1|256" ticks box 0 and box 8, since 256 is 1 <<
    // 8, and ticking box 1 adds 2.
    states = openValues(archery, {"0", "0", "0", "1|256"});
    EXPECT_EQ(states[3].checked,
              (std::vector<bool>{true, false, false, false, false, false, false, false, true}));
    states[3].checked[1] = true;
    EXPECT_EQ(storeValues(archery, states, {"0", "0", "0", "1|256"})[3], "1|2|256");
}

TEST(ObjectValueLayouts, ATicketsFieldsFollowItsType) {
    ValueLayout layout = valueLayoutFor(6, true);
    ValueStates states = openValues(layout, {"3001", "3054", "10", "0"});
    EXPECT_EQ(layout.valueSlots[1].label, "Vnum of destination room:");
    EXPECT_EQ(layout.valueSlots[2].label, "Level limit (0 is none):");
    EXPECT_EQ(slotChoiceTexts(layout.valueSlots[3]).size(), 8u);
    EXPECT_EQ(slotChoiceTexts(valueLayoutFor(6, false).valueSlots[3]).size(), 7u);

    // "Casts spell" in immortal mode: the first field becomes a skill drop-down.
    states[3].choice = 3;
    states[1].text = "59";
    // followChoice rebuilds slot 1 as a spell drop-down of 555 names and turns its text "59" into
    // the choice for "heal".
    followChoice(layout, states);
    EXPECT_EQ(layout.valueSlots[1].kind, SlotKind::Spell);
    EXPECT_EQ(layout.valueSlots[1].label, "SN of spell cast:");
    EXPECT_EQ(slotChoiceTexts(layout.valueSlots[1]).size(), 555u);
    EXPECT_EQ(slotChoiceTexts(layout.valueSlots[1])[static_cast<std::size_t>(states[1].choice)],
              "heal");

    // "Give object - multiple tickets": v2 is stored with a leading "-", once.
    states[3].choice = 2;
    // Going back to choice 2 turns slot 1 into a number again and keeps its text. v2, typed as
    // "-3060", is stored with one '-', not two.
    followChoice(layout, states);
    EXPECT_EQ(layout.valueSlots[1].kind, SlotKind::Number);
    EXPECT_EQ(states[1].text, "59");
    EXPECT_EQ(layout.valueSlots[2].label, "Last Vnum of required ticket items:");
    states[2].text = "-3060";
    EXPECT_EQ(storeValues(layout, states, {"3001", "3054", "10", "0"}),
              (ObjectValues{"3001", "59", "-3060", "1"}));

    // Ticket v3 stores the choice position minus one: choice 2 is stored as "1" and choice 7 as
    // "6".
    states[3].choice = 7; // "Group Transport"
    EXPECT_EQ(storeValues(layout, states, {"3001", "3054", "10", "0"})[3], "6");
}

// Opening a dialog and pressing "OK" must not change what the dialog could not show or did
// not touch: odd texts, unknown numbers, bits without an entry.
TEST(ObjectValueLayouts, ShowingAndStoringUnchangedKeepsEveryValueText) {
    // The odd texts are a leading zero, a bit combination, a non-number and a plain digit. For
    // every type from 0 to 40 in both modes, each slot that is not Fixed must give its text back
    // unchanged.
    const ObjectValues odd{"07", "1|64", "abc", "9"};
    for (bool immortal : {false, true}) {
        for (int type = 0; type <= 40; ++type) {
            ValueLayout layout = valueLayoutFor(type, immortal);
            ValueStates states = openValues(layout, odd);
            ObjectValues saved = storeValues(layout, states, odd);
            for (std::size_t v = 0; v < 4; ++v) {
                if (layout.valueSlots[v].kind != SlotKind::Fixed) {
                    EXPECT_EQ(saved[v], odd[v]) << "type " << type << " v" << v;
                }
            }
        }
    }
}

TEST(ObjectValueLayouts, ValuesTheDialogCannotShowAreKeptUntilChanged) {
    // A weapon type beyond the list: damage changes, the type digit stays.
    ValueLayout weapon = valueLayoutFor(5, false);
    // "912" opens with no choice because its first digit, 9, has no entry; the 12 becomes the
    // other choice and the full text is kept. Changing the other choice to 3 keeps the 9 and gives
    // "903", and picking choice 2 gives "203".
    ValueStates states = openValues(weapon, {"0", "0", "0", "912"});
    EXPECT_EQ(states[3].choice, -1);
    EXPECT_EQ(states[3].otherChoice, 12);
    EXPECT_EQ(states[3].text, "912");
    states[3].otherChoice = 3;
    EXPECT_EQ(storeValues(weapon, states, {"0", "0", "0", "912"})[3], "903");
    states[3].choice = 2;
    EXPECT_EQ(storeValues(weapon, states, {"0", "0", "0", "912"})[3], "203");

    // An unknown spell number in the immortal scroll: raw, kept beside a changed spell.
    ValueLayout scroll = valueLayoutFor(2, true);
    // Spell number 9 has no drop-down entry, so v1 opens with no choice and its raw text.
    // storeValues keeps that text while v2 changes to heal.
    ObjectValues stored{"10", "9", "9", "9"};
    states = openValues(scroll, stored);
    EXPECT_EQ(states[1].choice, -1);
    EXPECT_EQ(states[1].text, "9");
    states[2] = parseState(scroll.valueSlots[2], "s=heal");
    EXPECT_EQ(storeValues(scroll, states, stored), (ObjectValues{"10", "9", "28", "9"}));

    // A container's access bits beyond the four boxes stay when a box changes.
    ValueLayout container = valueLayoutFor(15, false);
    // Bit 64 lies beyond the four access boxes, so ticking box 1 gives "1|2|64" with 64 kept.
    states = openValues(container, {"10", "1|64", "0", "0"});
    states[1].checked[1] = true;
    EXPECT_EQ(storeValues(container, states, {"10", "1|64", "0", "0"})[1], "1|2|64");

    // A typed value never breaks the values line: blanks go, nothing typed is "0".
    ValueLayout spellbook = valueLayoutFor(37, false);
    states = openValues(spellbook, {"1", "2", "3", "4"});
    // Blanks are removed, an empty text becomes "0" and '~' is dropped. So " 1 2 " stores "12" and
    // "5~" stores "5", while the untouched v3 keeps "4".
    states[0].text = " 1 2 ";
    states[1].text = "";
    states[2].text = "5~";
    EXPECT_EQ(storeValues(spellbook, states, {"1", "2", "3", "4"}),
              (ObjectValues{"12", "0", "5", "4"}));
}

TEST(ObjectValueLayouts, EditTypeOnTrashZeroesTheObjectsValues) {
    AreaModel model;
    model.objects.push_back(newObject("10"));
    // newObject gives an object of type 13, whose layout is NoEditRequired. An index past the end
    // gives the Nothing layout.
    ValueLayout trash = objectValueLayout(model, 0, false); // a new object is Trash
    EXPECT_EQ(trash.rule, ValueRule::NoEditRequired);
    EXPECT_EQ(objectValueLayout(model, 1, true).rule, ValueRule::Nothing);
    model.objects[0].values = {"1", "2", "3", "4"};
    // Empty states are enough for a NoEditRequired layout, which writes "0" to all four values.
    EXPECT_EQ(storeObjectValues(model, 0, trash, {}), ObjectValuesStatus::Stored);
    EXPECT_EQ(model.objects[0].values, (ObjectValues{"0", "0", "0", "0"}));
    // Index 1 is past the only object, so nothing is written.
    EXPECT_EQ(storeObjectValues(model, 1, trash, {}), ObjectValuesStatus::NoObject);
}

TEST(ObjectValueLayouts, ListsHoldTheGamesChoicesInStoredOrder) {
    struct ListCase {
        int itemType;
        std::size_t value;
        bool other; // the slot's second list
        std::size_t size;
        std::size_t position;
        std::string_view name;
    };
    const ListCase cases[] = {
        {11, 0, false, 12, 8, "Doom toxin (mob only)"},
        {32, 2, false, 12, 8, "Doom toxin"},
        {35, 3, true, 12, 11, "Liquid pain"},
        {17, 2, false, 20, 19, "Champagne"},
        {25, 2, false, 20, 8, "Local speciality"},
        {28, 1, false, 3, 2, "Never drain"},
        {15, 3, false, 9, 4, "Gas spores"},
        {15, 1, false, 4, 0, "Openable / closeable"},
        {7, 0, false, 5, 4, "Lock pick - chests"},
        {31, 0, false, 9, 7, "Dart gun"},
        {32, 0, false, 23, 22, "Thundercrack arrow"},
        {32, 1, false, 6, 5, "Shot"},
        {5, 3, false, 8, 3, "Hafted"},
        {5, 3, true, 14, 12, "Chop"},
        {30, 1, false, 7, 0, "Opens no doors"},
        {30, 2, false, 7, 6, "Woodcraft"},
        {30, 3, false, 9, 8, "Slamming - increase chance"},
        {35, 0, false, 12, 8, "Sting: high chance of poisoning"},
        {25, 3, false, 3, 1, "Transfer drinker to room vnum = object vnum"},
        {1, 2, false, 3, 0, "Infinite but doesn't provide light"},
    };
    // Each case checks the size of a slot's list and one entry at its stored position, using the
    // second list when other is set.
    for (const ListCase& c : cases) {
        const ValueLayout layout = valueLayoutFor(c.itemType, false);
        const ValueSlot& slot = layout.valueSlots[c.value];
        auto list = c.other ? slot.otherChoices : slot.choices;
        ASSERT_EQ(list.size(), c.size) << c.name;
        EXPECT_EQ(list[c.position], c.name);
    }

    // "Opens no doors" is stored as -1, North as 0.
    ValueLayout markings = valueLayoutFor(30, false);
    ObjectValues stored{"1", "3", "0", "0"};
    ValueStates states = openValues(markings, stored);
    // Markings v1 stores the choice position minus one: "3" opens on choice 4, choice 0 stores
    // "-1" and choice 1 stores "0".
    EXPECT_EQ(states[1].choice, 4); // West
    states[1].choice = 0;
    EXPECT_EQ(storeValues(markings, states, stored)[1], "-1");
    states[1].choice = 1;
    EXPECT_EQ(storeValues(markings, states, stored)[1], "0");
}
