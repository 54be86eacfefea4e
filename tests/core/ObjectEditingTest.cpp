/*
 * Tests the object editing functions on an AreaModel: adding objects by vnum, filling an
 * ObjectForm from a stored object and storing it back, removing objects, and editing an object's
 * extra descriptions. Several tests write the area with writeArea to check the record text a
 * stored object produces. One test runs over real area files to check that showing and storing
 * every object leaves the saved text unchanged.
 */
#include "core/editing/ObjectEditing.h"

#include "../RealAreasFolder.h"
#include "core/editing/ExtraDescriptionEditing.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/model/Vocabulary.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace area;

namespace {

std::vector<std::string> vnums(const AreaModel& model) {
    std::vector<std::string> out;
    for (const auto& o : model.objects)
        out.push_back(o.vnum);
    return out;
}

// Objects are pushed in the order given, without the sorting that addObject applies.
AreaModel modelWith(std::initializer_list<const char*> objectVnums) {
    AreaModel model;
    for (const char* v : objectVnums)
        model.objects.push_back(newObject(v));
    return model;
}

// Maps an item type number to its position in the item type list, which is what
// ObjectForm::itemType holds.
int positionOfType(int type) {
    return positionOfValue(itemTypes(), type);
}

} // namespace

TEST(ObjectAdd, RefusesEmptyAndExistingVnums) {
    AreaModel model = modelWith({"3001"});
    // Blank, padded-blank, non-digit and negative text all count as an empty vnum, while a padded
    // existing vnum is trimmed and found.
    for (const char* typed : {"", "   ", "30x1", "-5"})
        EXPECT_EQ(addObject(model, typed).status, ObjectAddStatus::EmptyVnum) << typed;
    EXPECT_EQ(addObject(model, "3001").status, ObjectAddStatus::Exists);
    EXPECT_EQ(addObject(model, " 3001 ").status, ObjectAddStatus::Exists);
    EXPECT_EQ(vnums(model), std::vector<std::string>{"3001"});
}

TEST(ObjectAdd, KeepsByteOrderAndTheCurrentObject) {
    AreaModel model = modelWith({"102"});
    model.currentObject = 0;
    // Vnums are ordered as strings, byte by byte: "1010" sorts before "102" because '1' < '2' at
    // the third character. The current object index moves from 0 to 1 so that it stays on "102".
    auto added = addObject(model, "1010"); // byte order: "1010" before "102"
    EXPECT_EQ(added.status, ObjectAddStatus::Added);
    EXPECT_EQ(added.index, 0);
    EXPECT_EQ(model.currentObject, 1);
    EXPECT_EQ(model.objects[1].vnum, "102");

    addObject(model, "1002");
    addObject(model, "999");
    EXPECT_EQ(vnums(model), (std::vector<std::string>{"1002", "1010", "102", "999"}));
    EXPECT_EQ(model.objects[static_cast<std::size_t>(model.currentObject)].vnum, "102");

    EXPECT_EQ(nextObjectVnum("3000"), "3001");
    EXPECT_EQ(nextObjectVnum(" 41 "), "42");
}

TEST(ObjectAdd, ANewObjectIsTrashWithTheTemplateDefaults) {
    AreaModel model;
    addObject(model, "3000");
    const Object& o = model.objects[0];
    EXPECT_EQ(o.itemType, "13");
    EXPECT_EQ(o.extraFlags, "0");
    EXPECT_EQ(o.wearFlags, "0");
    EXPECT_EQ(o.weight, "5");
    EXPECT_EQ(o.worth, "0");
    EXPECT_EQ(o.quality, "");
    EXPECT_EQ(o.values, (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(objectForm(model, 0).itemType, positionOfType(13));

    // Saved untouched it is a whole record the game reads.
    AreaModel saved = model;
    std::string text = writeArea(saved, LineEnds::Unix);
    // Four '~' lines follow the vnum before the type line, so the blank texts still close their
    // fields.
    EXPECT_NE(text.find("#3000\n~\n~\n~\n~\n13 0 0\n0 0 0 0\n5 0 0\n"), std::string::npos) << text;
}

TEST(ObjectStore, WritesTheFormAndTakesATypeOnlyWhenPicked) {
    AreaModel model = modelWith({"10"});
    ObjectForm form = objectForm(model, 0);
    form.keywords = "sword~ long";
    form.shortDescription = "a long sword";
    // The form text is cleaned on store: '~' is dropped from the keywords, blanks are dropped from
    // the weight, and an empty worth becomes "0".
    form.weight = " 1 2 ";
    form.worth = "";
    form.quality = "80";
    form.itemType = positionOfType(5);
    // Position 18 lands on bit 19 because bit 18 has no entry: 1 << 19 = 524288. Wear position 13
    // is 1 << 13 = 8192.
    form.extraPositions = {0, 18}; // "Glow" and "Sharp" (bit 19)
    form.wearPositions = {0, 13};
    ASSERT_EQ(storeObject(model, 0, form), ObjectStoreStatus::Stored);
    const Object& o = model.objects[0];
    EXPECT_EQ(o.keywords, "sword long");
    EXPECT_EQ(o.shortDescription, "a long sword");
    EXPECT_EQ(o.weight, "12"); // a blank would split the "weight worth" line
    EXPECT_EQ(o.worth, "0");
    EXPECT_EQ(o.quality, "80");
    EXPECT_EQ(o.itemType, "5");
    EXPECT_EQ(o.extraFlags, "1|524288");
    EXPECT_EQ(o.wearFlags, "1|8192");

    form = objectForm(model, 0);
    form.quality = "";
    storeObject(model, 0, form);
    EXPECT_EQ(model.objects[0].quality, ""); // no "Q" line

    EXPECT_EQ(storeObject(model, 1, form), ObjectStoreStatus::NoObject);
    EXPECT_EQ(storeObject(model, -1, form), ObjectStoreStatus::NoObject);
}

TEST(ObjectStore, TypesWithoutAnEntryStayUntilAnotherIsPicked) {
    // None of these types has a list entry of its own. Storing the unchanged form must not replace
    // the type with the entry it is shown as.
    for (int type : {16, 21, 23, 24, 27, 34, 36, 40, 0}) {
        AreaModel model = modelWith({"10"});
        model.objects[0].itemType = std::to_string(type);
        storeObject(model, 0, objectForm(model, 0));
        EXPECT_EQ(model.objects[0].itemType, std::to_string(type));
    }
    AreaModel model = modelWith({"10"});
    model.objects[0].itemType = "16";
    ObjectForm form = objectForm(model, 0);
    EXPECT_EQ(form.itemType, positionOfType(15)); // shown as "Container"
    form.itemType = positionOfType(17);
    storeObject(model, 0, form);
    EXPECT_EQ(model.objects[0].itemType, "17");

    // A non-numeric type text opens as position -1, and storing that form keeps the text.
    model.objects[0].itemType = "weapon"; // another game's word: shown as nothing, kept
    EXPECT_EQ(objectForm(model, 0).itemType, -1);
    storeObject(model, 0, objectForm(model, 0));
    EXPECT_EQ(model.objects[0].itemType, "weapon");
}

TEST(ObjectStore, FlagBitsTheListsCannotShowAreKept) {
    AreaModel model = modelWith({"10"});
    Object& o = model.objects[0];
    o.extraFlags = "1|262144"; // bit 18 has no entry
    // Both flag texts carry a bit the lists cannot show (1 << 18 = 262144, and P). An unchanged
    // store keeps both texts verbatim.
    o.wearFlags = "AP";        // letter form; P (bit 15, "Float") has no entry
    storeObject(model, 0, objectForm(model, 0));
    EXPECT_EQ(o.extraFlags, "1|262144");
    EXPECT_EQ(o.wearFlags, "AP");

    ObjectForm form = objectForm(model, 0);
    EXPECT_EQ(form.extraPositions, std::vector<int>{0});
    EXPECT_EQ(form.wearPositions, std::vector<int>{0});
    form.extraPositions = {1};
    form.wearPositions = {0, 1};
    storeObject(model, 0, form);
    // Once the boxes change, the hidden bits are written beside the new ones and the letter form
    // comes back as numbers, with P written as 32768.
    EXPECT_EQ(o.extraFlags, "2|262144");
    EXPECT_EQ(o.wearFlags, "1|2|32768");
}

TEST(ObjectRemove, TakesOnlyTheObjectAndSelectsNothing) {
    AreaModel model = modelWith({"10", "20"});
    model.currentObject = 1;
    // A ground reset naming vnum 20 is left in place by the removal.
    model.groundObjectResets.push_back({"20", "3001", "", ""});
    EXPECT_EQ(removeObject(model, 1), ObjectRemoveStatus::Removed);
    EXPECT_EQ(vnums(model), std::vector<std::string>{"10"});
    EXPECT_EQ(model.currentObject, -1);
    EXPECT_EQ(model.groundObjectResets.size(), 1u);
    EXPECT_EQ(removeObject(model, 3), ObjectRemoveStatus::NoObject);
    EXPECT_EQ(model.objects.size(), 1u);
}

// The panel stores the shown object on every selection change, so looking through an area
// must leave its saved text byte for byte as it was.
TEST(ObjectStore, ShowingAndStoringEveryObjectKeepsTheSavedText) {
    // The test skips when no real area files are found, and files that fail to open are passed
    // over. The EXPECT_GT below fails if no file opened.
    const std::vector<std::filesystem::path> areaFiles = area::testing::realAreaFiles();
    if (areaFiles.empty())
        GTEST_SKIP() << "no real area files";
    int files = 0;
    for (const std::filesystem::path& path : areaFiles) {
        AreaModel model;
        if (!openAreaFile(path.string(), model).ok)
            continue;
        ++files;
        // The baseline text is written from a copy, leaving model as opened for the stores below.
        AreaModel opened = model;
        const std::string before = writeArea(opened, LineEnds::Dos);
        // Every object is shown and then stored back in turn.
        for (int i = 0; i < static_cast<int>(model.objects.size()); ++i)
            storeObject(model, i, objectForm(model, i));
        EXPECT_EQ(writeArea(model, LineEnds::Dos), before) << path;
    }
    EXPECT_GT(files, 0);
}

TEST(ObjectExtraDescriptions, TheSharedDialogLogicEditsTheObjectsOwnList) {
    AreaModel model = modelWith({"10"});
    ExtraDescriptionEditor editor(model.objects[0].extraDescriptions);
    // A keyword of blanks is refused. "rune~s" is saved as "runes~": its '~' is dropped and the
    // line is closed with one.
    EXPECT_FALSE(editor.add("  ", ""));
    ASSERT_TRUE(editor.add("rune~s", ""));
    editor.finish("Old runes.");
    AreaModel saved = model;
    std::string text = writeArea(saved, LineEnds::Unix);
    EXPECT_NE(text.find("E\nrunes~\nOld runes.\n~\n"), std::string::npos) << text;
}
