// What the edit operations accept can never break the file: no vnum 0, no line end in a
// field the writer puts on one line, nothing but a number where the game reads one.

#include "core/editing/ApplyEditing.h"
#include "core/editing/AreaHeaderEditing.h"
#include "core/editing/DoorEditing.h"
#include "core/editing/ExtraDescriptionEditing.h"
#include "core/editing/HelpEditing.h"
#include "core/editing/MobileEditing.h"
#include "core/editing/MobileSpawn.h"
#include "core/editing/ObjectEditing.h"
#include "core/editing/RoomEditing.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <gtest/gtest.h>

using namespace area;

// A vnum made only of zeros, with or without blanks, is refused by every add and copy entry point,
// each pass working on a fresh model.
TEST(EditGuards, AVnumOfZeroIsRefusedForEveryRecord) {
    for (const char* typed : {"0", "00", " 000 "}) {
        SCOPED_TRACE(typed);
        AreaModel model;
        EXPECT_FALSE(addRoom(model, typed, true).ok());
        EXPECT_EQ(addMobile(model, typed).status, MobileAddStatus::EmptyVnum);
        EXPECT_EQ(addObject(model, typed).status, ObjectAddStatus::EmptyVnum);
        // copyMobile needs a source at index 0, so one mobile with vnum 10 is added first.
        model.mobiles.push_back(newMobile("10"));
        EXPECT_EQ(copyMobile(model, 0, typed).status, MobileCopyStatus::EmptyVnum);
        // A door to room 0 would create it.
        EXPECT_EQ(checkDoorForm({typed, 0, "", "", ""}), DoorStoreStatus::BadDestination);
    }
    AreaModel model;
    EXPECT_TRUE(addRoom(model, "010", true).ok()) << "leading zeros name a room all the same";
}

// A line end typed or pasted into a field the writer puts on one line becomes a blank.
TEST(EditGuards, LineEndsInOneLineFieldsAreStoredAsBlanks) {
    // Mixes CRLF, LF and a lone CR plus a trailing tilde: each line end becomes one blank and the
    // tilde disappears, which gives stored.
    const std::string pasted = "first\r\nsecond\nthird\rfourth~";
    const std::string stored = "first second third fourth";
    AreaModel model;
    ASSERT_TRUE(addRoom(model, "1", true).ok());
    model.currentRoom = 0;
    // The room name is a one-line field and the description a multi-line one, so the same pasted
    // text is stored two ways.
    storeCurrentRoom(model, {pasted, pasted, -1});
    EXPECT_EQ(model.rooms[0].name, stored);
    // In a description each of CRLF, LF and CR becomes CRLF, and the tilde is still dropped.
    EXPECT_EQ(model.rooms[0].description, "first\r\nsecond\r\nthird\r\nfourth")
        << "a description keeps its lines, with the file's line ends";

    RoomEditorState state;
    state.currentDirection = 0;
    // Destination 1 is the room itself, so the door loops back; only the keywords are checked
    // here.
    ASSERT_EQ(storeDoor(model, state, {"1", 0, pasted, pasted, ""}, DoorButton::OneWay).status,
              DoorStoreStatus::Stored);
    EXPECT_EQ(model.rooms[0].exits[0].keywords, stored);

    ExtraDescriptionEditor extras(model.rooms[0].extraDescriptions);
    ASSERT_TRUE(extras.add(pasted, {}));
    EXPECT_EQ(model.rooms[0].extraDescriptions[0].keywords, stored);

    MobileAddOutcome mobile = addMobile(model, "10");
    // mobileForm fills a form from the stored mobile, so only the two changed fields differ when
    // it is stored back.
    MobileForm mobileTyped = mobileForm(model, mobile.index);
    mobileTyped.keywords = mobileTyped.shortDescription = pasted;
    storeMobile(model, mobile.index, mobileTyped);
    EXPECT_EQ(model.mobiles[0].keywords, stored);
    EXPECT_EQ(model.mobiles[0].shortDescription, stored);
    // Only the spawn message carries pasted text; the number fields hold single numbers, so the
    // store succeeds.
    ASSERT_EQ(storeSpawn(model.mobiles[0], {0, {0}, "10", "1", pasted}), SpawnStoreStatus::Stored);
    EXPECT_EQ(model.mobiles[0].spawnMessage, stored);

    ObjectAddOutcome object = addObject(model, "20");
    ObjectForm objectTyped = objectForm(model, object.index);
    objectTyped.keywords = objectTyped.shortDescription = objectTyped.longDescription = pasted;
    storeObject(model, object.index, objectTyped);
    EXPECT_EQ(model.objects[0].keywords, stored);
    EXPECT_EQ(model.objects[0].shortDescription, stored);
    EXPECT_EQ(model.objects[0].longDescription, stored);

    HelpsEditor helps(model.helps);
    // A help is added, selected and then finished with the details; the keywords are read only
    // after finish, where the store takes place.
    HelpAddOutcome help = helps.add("5", {});
    HelpDetails details{pasted, pasted};
    helps.select(help.index, {});
    helps.finish(&details);
    EXPECT_EQ(model.helps[0].keywords, stored);

    // Only the third header field carries the pasted text, and header.name is where it lands.
    EXPECT_EQ(storeAreaHeader(model, {"Anna", "1 50", pasted}), AreaHeaderStoreStatus::Stored);
    EXPECT_EQ(model.header.name, stored);
    AreaDataForm data = areaDataForm(model);
    // Seeker condition, command and mob get plain values so that only the seeker text carries line
    // ends.
    data.texts.seekerCondition = "1";
    data.texts.seekerCommand = "say";
    data.texts.seekerMob = "10";
    data.texts.seekerText = pasted;
    EXPECT_EQ(storeAreaData(model, data, false).status, AreaDataStoreStatus::Stored);
    EXPECT_EQ(model.areaData.seekerText, stored);
    // Here the line end becomes a blank too, which makes the field two words, so the whole store
    // is refused.
    data.texts.seekerCommand = "say\r\nhello";
    EXPECT_EQ(storeAreaData(model, data, false).status, AreaDataStoreStatus::NotOneWord)
        << "a one-word field with a line end in it holds a blank";

    // Saved and reopened, every field reads back as stored.
    AreaModel reopened;
    // Writes with DOS line ends, normalises and reads into a new model, so the round trip goes
    // through the real writer and reader.
    readArea(normalizeAreaText(writeArea(model, LineEnds::Dos)), reopened);
    EXPECT_EQ(reopened.header.name, stored);
    EXPECT_EQ(reopened.areaData.seekerText, stored);
    ASSERT_EQ(reopened.helps.size(), 1u);
    EXPECT_EQ(reopened.helps[0].keywords, stored);
}

// A field the game reads as a number takes a number (or, where it holds flags, a flag
// text); anything else is refused with the field's name, and the stored value stays.
TEST(EditGuards, NumberFieldsRefuseWhatTheGameCannotRead) {
    AreaModel model;
    ObjectAddOutcome object = addObject(model, "20");
    // member points at a string member of ObjectForm, so one loop body covers Weight, Worth and
    // Quality.
    struct Case {
        const char* field;
        std::string ObjectForm::*member;
    } objectCases[] = {{"Weight", &ObjectForm::weight},
                       {"Worth", &ObjectForm::worth},
                       {"Quality", &ObjectForm::quality}};
    for (const Case& c : objectCases) {
        // Letters, a letter after a number, a flag separator and a bare minus sign are all refused
        // in these fields.
        for (const char* typed : {"heavy", "-5x", "1|2", "-"}) {
            SCOPED_TRACE(std::string(c.field) + " " + typed);
            // Snapshot before the store, to show a refusal leaves the object unchanged.
            const Object before = model.objects[0];
            ObjectForm form = objectForm(model, object.index);
            form.*c.member = typed;
            std::string refused;
            EXPECT_EQ(storeObject(model, object.index, form, &refused),
                      ObjectStoreStatus::NotANumber);
            EXPECT_EQ(refused, c.field);
            EXPECT_EQ(model.objects[0], before);
        }
        ObjectForm form = objectForm(model, object.index);
        // A negative number is accepted, so the check is for a number, not for a non-negative one.
        form.*c.member = "-12";
        EXPECT_EQ(storeObject(model, object.index, form), ObjectStoreStatus::Stored) << c.field;
    }

    // The editor writes into the object's applies in place; after select, storeField sets the
    // modifier, and refusedNumber is true after a refused store and false again after an accepted
    // one.
    ApplyEditor applies(model.objects[0].applies, false);
    ASSERT_TRUE(applies.add(0));
    applies.select(0, {});
    applies.storeField("abc");
    EXPECT_TRUE(applies.refusedNumber());
    // A refused modifier keeps the "0" the new apply started with.
    EXPECT_EQ(model.objects[0].applies[0].modifier, "0");
    applies.storeField("-3");
    EXPECT_FALSE(applies.refusedNumber());
    EXPECT_EQ(model.objects[0].applies[0].modifier, "-3");

    // A value: a number, or a flag text where the value holds flags.
    ValueLayout layout = valueLayoutFor(7, false); // rogue tools: uses are a number
    // openValues turns the stored values into editable states by the layout; state 1 is the uses
    // field named in the refusal.
    ValueStates states = openValues(layout, model.objects[0].values);
    states[1].text = "abc";
    std::string refused;
    EXPECT_EQ(storeObjectValues(model, object.index, layout, states, &refused),
              ObjectValuesStatus::NotANumber);
    EXPECT_EQ(refused, "Number of uses:");
    // A refusal stores none of the four values.
    EXPECT_EQ(model.objects[0].values, (ObjectValues{"0", "0", "0", "0"}));

    MobileAddOutcome mobile = addMobile(model, "10");
    // Alignment and level each refuse a bare minus and report their own field name.
    for (auto member : {&MobileForm::alignment, &MobileForm::level}) {
        MobileForm form = mobileForm(model, mobile.index);
        form.*member = "-";
        std::string field;
        EXPECT_EQ(storeMobile(model, mobile.index, form, &field), MobileStoreStatus::NotANumber);
        EXPECT_TRUE(field == "Alignment" || field == "Level") << field;
    }
    // A number with a blank inside is refused in a spawn number field.
    EXPECT_EQ(storeSpawn(model.mobiles[0], {0, {0}, "10 5", "1", ""}),
              SpawnStoreStatus::NotANumber);
}
