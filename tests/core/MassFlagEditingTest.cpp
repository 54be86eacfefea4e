// The mass flag tools: one flag added to or removed from many records, and one sector set.

#include "core/powertoys/MassFlagEditing.h"

#include "core/model/FlagCodec.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace area {
namespace {

// A model whose records of the field's collection carry these flag texts, in this order.
AreaModel modelWith(MassFlagField field, const std::vector<std::string>& texts) {
    // Builds one record per text in the field's own collection, with vnums counting up from 3001,
    // so row position i in the tables below is index i of rooms, mobiles or objects.
    AreaModel model;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string vnum = std::to_string(3001 + i);
        // The stored number is parsed from the same text, so each record starts with text and
        // number agreeing.
        const double number = flagTextToNumber(texts[i]);
        switch (field) {
        case MassFlagField::RoomFlags: {
            Room& room = model.rooms.emplace_back();
            room.vnum = vnum;
            room.roomFlags = texts[i];
            room.roomFlagBits = number;
            break;
        }
        case MassFlagField::MobileAct:
        case MassFlagField::MobileAffect: {
            Mobile& mobile = model.mobiles.emplace_back();
            mobile.vnum = vnum;
            // Act and affect share one branch; the ternary picks which text and number pair
            // receives the row's flags and leaves the other pair at its default.
            const bool act = field == MassFlagField::MobileAct;
            (act ? mobile.actFlags : mobile.affectFlags) = texts[i];
            (act ? mobile.actBits : mobile.affectBits) = number;
            break;
        }
        case MassFlagField::ObjectExtra:
        case MassFlagField::ObjectWear: {
            // Objects keep only the flag text for these two fields, so no number is set here.
            Object& object = model.objects.emplace_back();
            object.vnum = vnum;
            (field == MassFlagField::ObjectExtra ? object.extraFlags : object.wearFlags) = texts[i];
            break;
        }
        }
    }
    return model;
}

// The field's text and, where the record keeps one, its number.
struct Flags {
    std::string text;
    double number;
};

// Objects hold no number for these fields, so theirs is parsed from the text; the number check in
// the tests then becomes a check that the written text reads back as the expected value.
Flags flagsOf(const AreaModel& model, MassFlagField field, std::size_t i) {
    switch (field) {
    case MassFlagField::RoomFlags:
        return {model.rooms[i].roomFlags, model.rooms[i].roomFlagBits};
    case MassFlagField::MobileAct:
        return {model.mobiles[i].actFlags, model.mobiles[i].actBits};
    case MassFlagField::MobileAffect:
        return {model.mobiles[i].affectFlags, model.mobiles[i].affectBits};
    case MassFlagField::ObjectExtra:
        return {model.objects[i].extraFlags, flagTextToNumber(model.objects[i].extraFlags)};
    case MassFlagField::ObjectWear:
        return {model.objects[i].wearFlags, flagTextToNumber(model.objects[i].wearFlags)};
    }
    // Reached only for a field value outside the enumeration; gives an empty text and zero.
    return {};
}

// One table row: bit is the flag's index in the field's table (its value is 2 to that power),
// selected holds record indices as a caller might pass them, after is the expected text of every
// record and changed the expected indices of the records actually altered.
struct FlagCase {
    const char* what;
    MassFlagField field;
    std::vector<std::string> before;
    int bit;
    bool add;
    std::vector<int> selected;
    std::vector<std::string> after;
    std::vector<int> changed;
};

class MassFlagCases : public ::testing::TestWithParam<FlagCase> {};

// The preview runs first on the untouched model and the edit second, so both must report the same
// indices; a preview that altered the model would leave the edit nothing to do.
TEST_P(MassFlagCases, ChangesOnlyTheSelectedRecordsThatNeedIt) {
    const FlagCase& c = GetParam();
    AreaModel model = modelWith(c.field, c.before);
    EXPECT_EQ(massFlagChanges(model, c.field, c.bit, c.add, c.selected), c.changed);
    const MassFlagOutcome outcome = c.add ? addMassFlag(model, c.field, c.bit, c.selected)
                                          : removeMassFlag(model, c.field, c.bit, c.selected);
    EXPECT_EQ(outcome.changed, c.changed);
    // An edit that alters no record, such as adding a bit every selected record already has, must
    // report NothingChanged rather than Changed.
    EXPECT_EQ(outcome.status,
              c.changed.empty() ? MassFlagStatus::NothingChanged : MassFlagStatus::Changed);
    for (std::size_t i = 0; i < c.after.size(); ++i) {
        const Flags flags = flagsOf(model, c.field, i);
        EXPECT_EQ(flags.text, c.after[i]) << "record " << i;
        // Comparing the number with the parsed expected text checks that text and number are still
        // in step after the edit.
        EXPECT_EQ(flags.number, flagTextToNumber(c.after[i])) << "record " << i;
    }
}

using F = MassFlagField;
// First row traced: bit 0 has value 1; "0" becomes "1", "1" already has it and is left alone, "8"
// becomes "1|8", so changed is {0, 2}. The "AD" rows show letter text kept as read when nothing
// changes, but rewritten as values joined by "|" once a bit is added.
INSTANTIATE_TEST_SUITE_P(
    MassFlagEditing, MassFlagCases,
    ::testing::Values(
        FlagCase{"dark on three rooms, one already dark (not doubled)",
                 F::RoomFlags,
                 {"0", "1", "8"},
                 0,
                 true,
                 {0, 1, 2},
                 {"1", "1", "1|8"},
                 {0, 2}},
        FlagCase{"removing Safe from a room without it keeps its text as read",
                 F::RoomFlags,
                 {"AD"},
                 10,
                 false,
                 {0},
                 {"AD"},
                 {}},
        FlagCase{
            "the mass tool's No Mob is bit value 2", F::RoomFlags, {"0"}, 1, true, {0}, {"2"}, {0}},
        FlagCase{
            "an unused room entry can be set", F::RoomFlags, {"1"}, 4, true, {0}, {"1|16"}, {0}},
        FlagCase{"only the selected records",
                 F::RoomFlags,
                 {"0", "0", "0"},
                 3,
                 true,
                 {1},
                 {"0", "8", "0"},
                 {1}},
        FlagCase{"repeated and unknown indices are ignored",
                 F::RoomFlags,
                 {"0", "0"},
                 0,
                 true,
                 {1, 1, -1, 7},
                 {"0", "1"},
                 {1}},
        FlagCase{"ACT_SENTINEL on act 1", F::MobileAct, {"1"}, 1, true, {0}, {"1|2"}, {0}},
        FlagCase{"removing a set act bit", F::MobileAct, {"1|2|64"}, 1, false, {0}, {"1|64"}, {0}},
        FlagCase{"AFF_DEX is 268435456 in the mass tool",
                 F::MobileAffect,
                 {"0"},
                 28,
                 true,
                 {0},
                 {"268435456"},
                 {0}},
        FlagCase{"Haggled, which the object editor lacks",
                 F::ObjectExtra,
                 {"0"},
                 18,
                 true,
                 {0},
                 {"262144"},
                 {0}},
        FlagCase{"an extra flag added to the letter form",
                 F::ObjectExtra,
                 {"AD"},
                 1,
                 true,
                 {0},
                 {"1|2|8"},
                 {0}},
        FlagCase{"Float on wear flags",
                 F::ObjectWear,
                 {"1", "32769"},
                 15,
                 true,
                 {0, 1},
                 {"1|32768", "32769"},
                 {0}},
        FlagCase{"removing an absent wear flag",
                 F::ObjectWear,
                 {"1|8192"},
                 0,
                 false,
                 {0},
                 {"8192"},
                 {0}}),
    [](const ::testing::TestParamInfo<FlagCase>& info) {
        // Names are built from the index because gtest names may hold only letters, digits and
        // underscores, which the descriptions do not.
        return "case" + std::to_string(info.index);
    });

// Each invalid input must give the same status from add and from remove, and leave the model equal
// to its starting copy.
TEST(MassFlagEditing, NoFlagOrNoRecordChangesNothing) {
    const AreaModel before = modelWith(MassFlagField::RoomFlags, {"0", "1"});
    const struct {
        int bit;
        std::vector<int> selected;
        MassFlagStatus status;
    } cases[] = {
        {-1, {0, 1}, MassFlagStatus::NoFlagChosen},
        {29, {0, 1}, MassFlagStatus::NoFlagChosen}, // the room table ends at bit 28
        {0, {}, MassFlagStatus::NoRecordChosen},
        {0, {2, -1}, MassFlagStatus::NoRecordChosen},
    };
    for (const auto& c : cases) {
        // A fresh copy per row keeps one row's result from leaking into the next.
        AreaModel model = before;
        EXPECT_EQ(addMassFlag(model, MassFlagField::RoomFlags, c.bit, c.selected).status, c.status);
        EXPECT_EQ(removeMassFlag(model, MassFlagField::RoomFlags, c.bit, c.selected).status,
                  c.status);
        EXPECT_EQ(model, before);
    }
}

// Bit 30 is the last affect bit accepted and 31 the first refused.
TEST(MassFlagEditing, TheAffectTableReachesBit30AndWearBit15) {
    AreaModel model = modelWith(MassFlagField::MobileAffect, {"0"});
    EXPECT_EQ(addMassFlag(model, MassFlagField::MobileAffect, 30, {0}).status,
              MassFlagStatus::Changed);
    EXPECT_EQ(addMassFlag(model, MassFlagField::MobileAffect, 31, {0}).status,
              MassFlagStatus::NoFlagChosen);
    // The model has no objects at all, yet the status is NoFlagChosen rather than NoRecordChosen,
    // so the bit is checked before the records.
    EXPECT_EQ(addMassFlag(model, MassFlagField::ObjectWear, 16, {0}).status,
              MassFlagStatus::NoFlagChosen);
}

// A value that shows no bits as it stands (so large that adding a bit value leaves it
// unchanged) still gets the bit: the bit is what the builder sees afterwards. A negative
// value shows its bits in two's complement: -1 has bit 0 already.
TEST(MassFlagEditing, AddedBitIsSetEvenOnValuesArithmeticCannotHold) {
    AreaModel model = modelWith(MassFlagField::RoomFlags, {"0"});
    // 2^65 plus 1 rounds back to 2^65 in a double, so setting the bit by adding its value would
    // leave the number as it was.
    model.rooms[0].roomFlagBits = 36893488147419103232.0; // 2^65
    ASSERT_EQ(addMassFlag(model, MassFlagField::RoomFlags, 0, {0}).status,
              MassFlagStatus::Changed);
    EXPECT_TRUE(hasBit(model.rooms[0].roomFlagBits, 0));
    // The written text is just "1", so nothing of the oversized value is carried into it.
    EXPECT_EQ(model.rooms[0].roomFlags, "1");

    // Read in two's complement, -1 already has bit 0, so the add reports NothingChanged, and bit
    // 31 still being set shows the value was kept.
    model.rooms[0].roomFlagBits = -1;
    EXPECT_EQ(addMassFlag(model, MassFlagField::RoomFlags, 0, {0}).status,
              MassFlagStatus::NothingChanged);
    EXPECT_TRUE(hasBit(model.rooms[0].roomFlagBits, 31));
}

TEST(MassFlagEditing, FractionalValueKeepsItsBits) {
    AreaModel model = modelWith(MassFlagField::RoomFlags, {"0"});
    // 5.7 is taken as 5, that is bits 0 and 2; adding bit 1 gives 1|2|4, so the fraction is
    // dropped and the existing bits kept.
    model.rooms[0].roomFlagBits = 5.7;
    addMassFlag(model, MassFlagField::RoomFlags, 1, {0});
    EXPECT_EQ(model.rooms[0].roomFlags, "1|2|4");
}

TEST(MassFlagEditing, SetSector) {
    // All three rooms start with sector "1", so only a different sector counts as a change.
    AreaModel model = modelWith(MassFlagField::RoomFlags, {"0", "0", "0"});
    for (Room& room : model.rooms)
        room.sector = "1";
    const AreaModel before = model;

    // -1 and 14 are both refused as sectors and an empty selection is refused too; none of the
    // three may write anything, which the next check confirms.
    EXPECT_EQ(setMassSector(model, -1, {0, 1}).status, MassSectorStatus::NoSectorChosen);
    EXPECT_EQ(setMassSector(model, 14, {0, 1}).status, MassSectorStatus::NoSectorChosen);
    EXPECT_EQ(setMassSector(model, 9, {}).status, MassSectorStatus::NoRoomChosen);
    EXPECT_EQ(model, before);

    // The preview sorts the indices and drops the repeat: {2, 0, 2} gives {0, 2}, and unselected
    // room 1 keeps its sector.
    EXPECT_EQ(massSectorChanges(model, 9, {2, 0, 2}), (std::vector<int>{0, 2}));
    const MassSectorOutcome air = setMassSector(model, 9, {2, 0});
    EXPECT_EQ(air.status, MassSectorStatus::Changed);
    EXPECT_EQ(air.changed, (std::vector<int>{0, 2}));
    EXPECT_EQ(model.rooms[0].sector, "9");
    EXPECT_EQ(model.rooms[1].sector, "1");
    EXPECT_EQ(model.rooms[2].sector, "9");
    // Setting the sector the rooms already have changes none of them.
    EXPECT_EQ(setMassSector(model, 9, {0, 2}).status, MassSectorStatus::NothingChanged);
}

} // namespace
} // namespace area
