/*
 * Tests the mobile reset editor, where each entry names one mobile by vnum with an optional room,
 * limit and comment, and holds its own list of equipment resets. Entries are added from vnum text,
 * filled through a form that storeMobReset checks before writing anything, and read back through
 * showMobReset, which joins the stored text with descriptions looked up in the area. Equipment
 * resets hang off one entry by index and map a drop-down wear position onto the stored wear
 * location. Every test starts from smallArea so lookups have one known mobile, room and object to
 * find.
 */
#include "core/editing/MobResetEditing.h"

#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <gtest/gtest.h>

using namespace area;

namespace {

// One mobile (3001), one room (3100) and one object (3200); any other vnum used below has no
// record and shows as "(missing)".
AreaModel smallArea() {
    AreaModel model;
    Mobile guard;
    guard.vnum = "3001";
    guard.shortDescription = "the guard";
    model.mobiles.push_back(guard);
    Room hall;
    hall.vnum = "3100";
    hall.name = "The Hall";
    model.rooms.push_back(hall);
    Object sword;
    sword.vnum = "3200";
    sword.shortDescription = "a sword";
    model.objects.push_back(sword);
    return model;
}

} // namespace

TEST(MobReset, AddingOneMobileTwiceGivesTwoEntriesOfTheirOwn) {
    AreaModel model = smallArea();
    // An empty choice and text that is not all digits are refused before any entry exists, so the
    // first real add gets index 0.
    EXPECT_EQ(addMobReset(model, "").status, ResetAddStatus::NothingChosen);
    EXPECT_EQ(addMobReset(model, "30x1").status, ResetAddStatus::NotAVnum);
    ASSERT_EQ(addMobReset(model, "3001").index, 0);
    // Surrounding spaces are trimmed, and adding the same mobile again gives a second entry with
    // its own fields, starting with an empty limit.
    ASSERT_EQ(addMobReset(model, " 3001 ").index, 1);
    EXPECT_EQ(model.mobResets[1].mobVnum, "3001");
    EXPECT_EQ(model.mobResets[1].limit, "");

    EXPECT_TRUE(storeMobReset(model, 0, {"3100", "2", "first"}).changed);
    ASSERT_EQ(addEquipReset(model, 0, "3200").index, 0);
    // Storing into entry 0 and giving it equipment leaves entry 1 untouched, so the two entries
    // share nothing.
    EXPECT_EQ(model.mobResets[1].roomVnum, "");
    EXPECT_TRUE(model.mobResets[1].equipment.empty());

    MobResetView view = showMobReset(model, 0);
    EXPECT_EQ(view.form.room, "3100");
    EXPECT_EQ(view.form.limit, "2");
    EXPECT_EQ(view.form.comment, "first");
    EXPECT_EQ(view.mobileDescription, "the guard");
    EXPECT_EQ(view.roomName, "The Hall");
}

TEST(MobReset, StoreRefusesTypedTextThatWouldBreakTheLine) {
    struct Case {
        MobResetForm form;
        ResetStoreStatus status;
        ResetField field;
    };
    // Rows cover an inner space or letters in the room, two words in the limit, and a room with an
    // empty limit, refused on the limit field. Outer spaces are trimmed, a limit of -1 is
    // accepted, and a form holding only a comment stores.
    const Case cases[] = {
        {{"3100", "1", ""}, ResetStoreStatus::Stored, ResetField::None},
        {{" 3100 ", " -1 ", ""}, ResetStoreStatus::Stored, ResetField::None},
        {{"31 00", "1", ""}, ResetStoreStatus::Invalid, ResetField::Room},
        {{"hall", "1", ""}, ResetStoreStatus::Invalid, ResetField::Room},
        {{"3100", "1 2", ""}, ResetStoreStatus::Invalid, ResetField::Limit},
        {{"3100", "", ""}, ResetStoreStatus::Invalid, ResetField::Limit}, // room read as limit
        {{"", "", "just a note"}, ResetStoreStatus::Stored, ResetField::None},
    };
    for (const Case& c : cases) {
        AreaModel model = smallArea();
        addMobReset(model, "3001");
        const AreaModel before = model;
        ResetStoreOutcome outcome = storeMobReset(model, 0, c.form);
        EXPECT_EQ(outcome.status, c.status) << c.form.room << "/" << c.form.limit;
        EXPECT_EQ(outcome.field, c.field) << c.form.room << "/" << c.form.limit;
        // A refused store must leave the model as it was; a successful one yields no message for
        // the user.
        if (c.status != ResetStoreStatus::Stored)
            EXPECT_EQ(model, before) << "a refused store changes nothing";
        else
            EXPECT_TRUE(resetStoreMessage(outcome) == std::nullopt);
    }
    AreaModel model = smallArea();
    // With no entries, index 0 is out of range and the store reports NoEntry.
    EXPECT_EQ(storeMobReset(model, 0, {}).status, ResetStoreStatus::NoEntry);
    ASSERT_TRUE(resetStoreMessage({ResetStoreStatus::Invalid, ResetField::Limit, false}));
}

TEST(MobReset, CommentsStayOnTheirLine) {
    AreaModel model = smallArea();
    addMobReset(model, "3001");
    // In the stored comment CR and LF each became a space, the tilde is gone and the trailing
    // blanks are trimmed, while the leading space stays.
    storeMobReset(model, 0, {"3100", "1", " two\r\nlines~ \t"});
    EXPECT_EQ(model.mobResets[0].comment, " two  lines");
}

TEST(MobReset, ListMarksEntriesNamingVnumsTheAreaLacks) {
    AreaModel model = smallArea();
    addMobReset(model, "3001");
    // The list shows this entry's vnum exactly as typed, leading zero included, yet still finds
    // the guard's description.
    addMobReset(model, "03001"); // the game reads it as 3001
    addMobReset(model, "3099");
    // Equipment goes on entry 2, whose mobile 3099 is missing; the object lookups work the same
    // either way.
    addEquipReset(model, 2, "3200");
    addEquipReset(model, 2, "3299");
    EXPECT_EQ(mobResetListTexts(model),
              (std::vector<std::string>{"3001  the guard", "03001  the guard", "3099 (missing)"}));
    EXPECT_EQ(equipResetListTexts(model, 2),
              (std::vector<std::string>{"3200  a sword", "3299 (missing)"}));
    EXPECT_EQ(showMobReset(model, 2).mobileDescription, "(missing)");
    EXPECT_EQ(showEquipReset(model, 2, 1).objectDescription, "(missing)");
    EXPECT_EQ(showEquipReset(model, 2, 0).objectDescription, "a sword");
}

TEST(MobReset, RemovingAnEntryTakesItsObjectsAndTheSelection) {
    AreaModel model = smallArea();
    addMobReset(model, "3001");
    addMobReset(model, "3001");
    addEquipReset(model, 0, "3200");
    // The selection points at the entry that survives, yet removing the other entry still clears
    // it to -1.
    model.currentMobReset = 1;
    EXPECT_EQ(removeMobReset(model, 0), ResetRemoveStatus::Removed);
    ASSERT_EQ(model.mobResets.size(), 1u);
    EXPECT_TRUE(model.mobResets[0].equipment.empty());
    EXPECT_EQ(model.currentMobReset, -1);
    // After removal only index 0 exists, so index 1 is out of range.
    EXPECT_EQ(removeMobReset(model, 1), ResetRemoveStatus::NoEntry);
}

TEST(EquipReset, WearPositionIsTheDropDownPositionMinusOne) {
    struct Case {
        int position;
        const char* stored;
        bool given;
    };
    // The stored wear location is the position minus one, e.g. 11 stores "10"; only position 0,
    // "None" stored as "-1", marks the object as given.
    const Case cases[] = {{0, "-1", true}, {1, "0", false}, {11, "10", false}, {20, "19", false}};
    for (const Case& c : cases) {
        AreaModel model = smallArea();
        addMobReset(model, "3001");
        addEquipReset(model, 0, "3200");
        if (c.position == 0) // a new object already shows "None": pick another first
            storeEquipReset(model, 0, 0, {5, false});
        storeEquipReset(model, 0, 0, {c.position, false});
        const EquipReset& equip = model.mobResets[0].equipment[0];
        EXPECT_EQ(equip.wearLocation, c.stored) << kWearPositionNames[c.position];
        EXPECT_EQ(equip.given, c.given) << kWearPositionNames[c.position];
        EXPECT_EQ(showEquipReset(model, 0, 0).form.wearPosition, c.position);
    }
    EXPECT_EQ(kWearPositionNames.front(), "None");
    EXPECT_EQ(kWearPositionNames.back(), "Float");
    // An empty wear location shows as position 0, "None"; "20" and non-numbers have no drop-down
    // entry and give -1.
    EXPECT_EQ(wearPositionOf(""), 0);
    EXPECT_EQ(wearPositionOf("20"), -1);
    EXPECT_EQ(wearPositionOf("x"), -1);
}

TEST(EquipReset, RebootOnlyStoresTwoAndUntickingClearsIt) {
    AreaModel model = smallArea();
    addMobReset(model, "3001");
    addEquipReset(model, 0, "3200");
    // A reboot-only object stores limit "2" and one without it "0"; the form reads the tick back
    // from that limit.
    storeEquipReset(model, 0, 0, {17, true}); // Wield, reboot only
    EXPECT_EQ(model.mobResets[0].equipment[0].limit, "2");
    EXPECT_TRUE(showEquipReset(model, 0, 0).form.rebootOnly);
    storeEquipReset(model, 0, 0, {17, false});
    EXPECT_EQ(model.mobResets[0].equipment[0].limit, "0");
    EXPECT_FALSE(showEquipReset(model, 0, 0).form.rebootOnly);
}

TEST(EquipReset, AWearLocationWithoutAnEntryStaysWhileItsPositionIsLeftAlone) {
    AreaModel model = smallArea();
    addMobReset(model, "3001");
    addEquipReset(model, 0, "3200");
    // Wear location "25" has no drop-down entry, so the form shows -1 and the raw text comes back
    // in wearText instead.
    model.mobResets[0].equipment[0].wearLocation = "25";
    model.mobResets[0].equipment[0].given = false;
    EquipResetView view = showEquipReset(model, 0, 0);
    EXPECT_EQ(view.form.wearPosition, -1);
    EXPECT_EQ(view.wearText, "25");
    // Storing the shown form with -1 leaves the position alone, so nothing changes and "25"
    // survives.
    EXPECT_FALSE(storeEquipReset(model, 0, 0, view.form).changed);
    EXPECT_EQ(model.mobResets[0].equipment[0].wearLocation, "25");
}

TEST(EquipReset, AddAndRemoveKeepKeptLinesBesideTheirObjects) {
    AreaModel model = smallArea();
    addMobReset(model, "3001");
    EXPECT_EQ(addEquipReset(model, 0, "").status, ResetAddStatus::NothingChosen);
    EXPECT_EQ(addEquipReset(model, 0, "abc").status, ResetAddStatus::NotAVnum);
    EXPECT_EQ(addEquipReset(model, 4, "3200").status, ResetAddStatus::NoEntry);
    addEquipReset(model, 0, "3200");
    // The kept line sits after the first object, which is also the last one.
    model.mobResets[0].unread = {{1, "* after the sword\r\n"}};
    addEquipReset(model, 0, "3201");
    EXPECT_EQ(model.mobResets[0].unread[0].after, 2u) << "still after the last object";
    // Removing object 0 lowers the line's count by one, keeping it after the one remaining object.
    EXPECT_EQ(removeEquipReset(model, 0, 0), ResetRemoveStatus::Removed);
    EXPECT_EQ(model.mobResets[0].unread[0].after, 1u);
    // One object is left, so index 1 is out of range.
    EXPECT_EQ(removeEquipReset(model, 0, 1), ResetRemoveStatus::NoEntry);
}
