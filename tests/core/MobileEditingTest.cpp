/*
 * Tests the mobile editor together with its spawn and special procedure parts. Mobiles are kept in
 * byte-wise vnum text order, so adding or copying one can shift indices, and the current selection
 * index has to follow the mobile it named. mobileForm turns a stored mobile into drop-down
 * positions and lists, storeMobile writes a form back, and values without a drop-down entry show
 * as -1 and survive the store. A mobile's special procedure lives in the area's separate specials
 * list, keyed by vnum, which storeMobile creates, rewrites or removes. The last tests write the
 * area with writeArea and read it back with readArea to check defaults, spawn and special.
 */
#include "core/editing/MobileEditing.h"

#include "core/editing/MobileSpawn.h"
#include "core/editing/MobileSpecial.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/model/SpecialProcedures.h"

#include <gtest/gtest.h>

using namespace area;

namespace {

// Lists the mobiles' vnums in model order, for checking the sort.
std::vector<std::string> vnums(const AreaModel& model) {
    std::vector<std::string> out;
    for (const auto& m : model.mobiles)
        out.push_back(m.vnum);
    return out;
}

// Uses newMobile so each record carries the same defaults an added mobile gets.
AreaModel modelWith(std::initializer_list<const char*> mobileVnums) {
    AreaModel model;
    for (const char* v : mobileVnums)
        model.mobiles.push_back(newMobile(v));
    return model;
}

// The special drop-down holds "None" at 0 ahead of the procedure table, so a table index maps to
// that index plus one.
int choiceOf(std::string_view name) {
    return specialProcedureIndex(name) + 1;
}

} // namespace

TEST(MobileAdd, RefusesEmptyAndExistingVnums) {
    AreaModel model = modelWith({"3001"});
    // Blank, non-digit and negative vnums all report EmptyVnum, an existing vnum is found even
    // with spaces around it, and neither case adds a record.
    EXPECT_EQ(addMobile(model, "").status, MobileAddStatus::EmptyVnum);
    EXPECT_EQ(addMobile(model, "   ").status, MobileAddStatus::EmptyVnum);
    EXPECT_EQ(addMobile(model, "30x1").status, MobileAddStatus::EmptyVnum);
    EXPECT_EQ(addMobile(model, "-5").status, MobileAddStatus::EmptyVnum);
    EXPECT_EQ(addMobile(model, "3001").status, MobileAddStatus::Exists);
    EXPECT_EQ(addMobile(model, " 3001 ").status, MobileAddStatus::Exists);
    EXPECT_EQ(vnums(model), std::vector<std::string>{"3001"});
}

TEST(MobileAdd, InsertsInVnumTextOrderAndKeepsTheCurrentMobile) {
    AreaModel model = modelWith({"200", "400"});
    model.currentMobile = 1; // "400"

    // Trace: {"200", "400"} with the selection at 1; "1000" goes to index 0, pushing "400" to 2,
    // so the selection moves to 2. "500" then lands at 3, after the selected mobile, and the
    // selection stays at 2.
    auto added = addMobile(model, "1000"); // "1000" sorts before "200" byte-wise
    EXPECT_EQ(added.status, MobileAddStatus::Added);
    EXPECT_EQ(added.index, 0);
    EXPECT_EQ(model.currentMobile, 2);

    added = addMobile(model, "500");
    EXPECT_EQ(added.index, 3);
    EXPECT_EQ(model.currentMobile, 2);
    EXPECT_EQ(model.mobiles[static_cast<std::size_t>(model.currentMobile)].vnum, "400");
    EXPECT_EQ(vnums(model), (std::vector<std::string>{"1000", "200", "400", "500"}));
}

TEST(MobileAdd, NewMobileHasTheBuilderDefaults) {
    AreaModel model;
    auto added = addMobile(model, "3001");
    const Mobile& m = model.mobiles.at(static_cast<std::size_t>(added.index));
    EXPECT_EQ(m.vnum, "3001");
    EXPECT_EQ(m.alignment, "0");
    EXPECT_EQ(m.level, "1");
    // actBits 1 shows in the form as act position 0, and the new mobile has no affect bits.
    EXPECT_EQ(m.actBits, 1);
    EXPECT_EQ(m.affectBits, 0);
    EXPECT_EQ(m.race, 24);
    EXPECT_EQ(m.class_, 3);
    EXPECT_EQ(m.sex, "0");
    EXPECT_EQ(m.legendTeam, "0");
    EXPECT_EQ(m.spawnConditionIndex, -1);
    EXPECT_EQ(m.spawnTypeIndex, -1);

    MobileForm form = mobileForm(model, added.index);
    EXPECT_EQ(form.actPositions, std::vector<int>{0});
    EXPECT_TRUE(form.affectPositions.empty());
    EXPECT_EQ(form.race, 24);
    EXPECT_EQ(form.class_, 3);
    EXPECT_EQ(form.sex, 0);
    EXPECT_EQ(form.legendTeam, 0);
    // Special 0 is "None": no specials record names the new mobile.
    EXPECT_EQ(form.special, 0);
}

TEST(MobileStore, ActAndAffectListsGiveTheStoredFlags) {
    // Each row gives list positions and the expected stored values; positions go through the
    // tables rather than being bit numbers, e.g. act position 8 gives 512 and 12 gives 32768. The
    // act value 1 is stored even with an empty act list.
    struct Case {
        std::vector<int> act;
        std::vector<int> affect;
        double actBits;
        const char* actText;
        double affectBits;
    } cases[] = {
        {{}, {}, 1, "1", 0},
        {{0}, {0}, 1, "1", 1},
        {{8, 12}, {}, 33281, "1|512|32768", 0}, // ACT_TRAIN, ACT_IDENTIFY
        {{7, 11, 19}, {27}, 1 + 128 + 4096 + 4194304, "1|128|4096|4194304", 134217728}, // AFF_DEX
        {{1, 9}, {26, 28, 29}, 1 + 2 + 1024, "1|2|1024", 67108864.0 + 268435456 + 536870912},
    };
    for (const auto& c : cases) {
        AreaModel model = modelWith({"10"});
        MobileForm form = mobileForm(model, 0);
        form.actPositions = c.act;
        form.affectPositions = c.affect;
        ASSERT_EQ(storeMobile(model, 0, form), MobileStoreStatus::Stored);
        const Mobile& m = model.mobiles[0];
        EXPECT_EQ(m.actBits, c.actBits) << c.actText;
        EXPECT_EQ(m.actFlags, c.actText);
        EXPECT_EQ(m.affectBits, c.affectBits) << c.actText;

        // Showing the stored mobile selects the same entries again (plus ACT_IS_NPC).
        MobileForm shown = mobileForm(model, 0);
        // The shown act list always starts with position 0 for the value storing always sets, so
        // it is prepended when the row lacks it.
        std::vector<int> act = c.act;
        if (act.empty() || act.front() != 0)
            act.insert(act.begin(), 0);
        EXPECT_EQ(shown.actPositions, act);
        EXPECT_EQ(shown.affectPositions, c.affect);
    }
}

TEST(MobileStore, BitsWithoutAnEntryInTheListsAreKept) {
    AreaModel model = modelWith({"10"});
    // 256 and 8192 have no act position and bit 30 no affect position, so the form cannot show
    // them.
    model.mobiles[0].actBits = 1 + 256 + 8192 + 512; // 256 and 8192 have no entry
    model.mobiles[0].affectBits = 1073741824.0 + 2;  // bit 30 has no entry
    MobileForm form = mobileForm(model, 0);
    EXPECT_EQ(form.actPositions, (std::vector<int>{0, 8}));
    EXPECT_EQ(form.affectPositions, std::vector<int>{1});
    form.actPositions = {0, 9}; // ACT_PRACTICE instead of ACT_TRAIN
    form.affectPositions = {0}; // AFF_BLIND instead of AFF_INVISIBLE
    // Swapping position 8 (512) for 9 (1024) changes only that bit; the text lists the kept bits
    // in value order, and affect keeps bit 30 while its 2 becomes 1.
    storeMobile(model, 0, form);
    EXPECT_EQ(model.mobiles[0].actBits, 1 + 256 + 8192 + 1024);
    EXPECT_EQ(model.mobiles[0].actFlags, "1|256|1024|8192");
    EXPECT_EQ(model.mobiles[0].affectBits, 1073741824.0 + 1);
}

TEST(MobileStore, TextsAndDropDownsAreWritten) {
    AreaModel model = modelWith({"10"});
    MobileForm form = mobileForm(model, 0);
    form.keywords = "guard city";
    form.shortDescription = "the city guard";
    form.longDescription = "A guard stands here.";
    form.description = "Tall.\r\nVery tall.";
    form.alignment = "-350";
    form.level = "12";
    form.race = 13;
    form.class_ = 23;
    // Sex and legend team are held as text in the mobile but chosen by position in the form, so 2
    // and 3 are written as "2" and "3"; race and class stay numbers.
    form.sex = 2;
    form.legendTeam = 3;
    storeMobile(model, 0, form);
    const Mobile& m = model.mobiles[0];
    EXPECT_EQ(m.keywords, "guard city");
    EXPECT_EQ(m.shortDescription, "the city guard");
    EXPECT_EQ(m.longDescription, "A guard stands here.");
    EXPECT_EQ(m.description, "Tall.\r\nVery tall.");
    EXPECT_EQ(m.alignment, "-350");
    EXPECT_EQ(m.level, "12");
    EXPECT_EQ(m.race, 13);
    EXPECT_EQ(m.class_, 23);
    EXPECT_EQ(m.sex, "2");
    EXPECT_EQ(m.legendTeam, "3");
}

TEST(MobileStore, ValuesWithoutAnEntryAreKept) {
    // The legend team is not offered without immortal mode (-1), and values from other
    // codebases have no drop-down entry: storing must not lose them.
    AreaModel model = modelWith({"10"});
    Mobile& m = model.mobiles[0];
    m.legendTeam = "2";
    m.race = 77;
    m.class_ = -4;
    m.sex = "9";
    // Race 77, class -4 and sex "9" have no entry and show as -1; storing -1 leaves each field as
    // it was.
    MobileForm form = mobileForm(model, 0);
    EXPECT_EQ(form.race, -1);
    EXPECT_EQ(form.class_, -1);
    EXPECT_EQ(form.sex, -1);
    form.legendTeam = -1;
    storeMobile(model, 0, form);
    EXPECT_EQ(m.legendTeam, "2");
    EXPECT_EQ(m.race, 77);
    EXPECT_EQ(m.class_, -4);
    EXPECT_EQ(m.sex, "9");
}

TEST(MobileStore, OutOfRangeIndexStoresNothing) {
    AreaModel model = modelWith({"10"});
    MobileForm form;
    // -1 and an index equal to the count are both out of range; the mobile keeps its level "1".
    EXPECT_EQ(storeMobile(model, -1, form), MobileStoreStatus::NoMobile);
    EXPECT_EQ(storeMobile(model, 1, form), MobileStoreStatus::NoMobile);
    EXPECT_EQ(model.mobiles[0].level, "1");
}

TEST(MobileSpecialChoice, ShowsTheFirstRecordForTheVnumOrNone) {
    AreaModel model = modelWith({"10", "20", "30"});
    // Vnum "20" has two records and only the first counts; "spec_janitor" matches whatever its
    // case; "10x" does not name mobile "10", which therefore shows "None".
    model.specials = {
        {"20", "SPEC_FIDO"}, {"20", "SPEC_THIEF"}, {"30", "spec_janitor"}, {"10x", "SPEC_PUFF"}};
    EXPECT_EQ(mobileForm(model, 0).special, 0);
    EXPECT_EQ(mobileForm(model, 1).special, choiceOf("SPEC_FIDO"));
    EXPECT_EQ(mobileForm(model, 2).special, choiceOf("SPEC_JANITOR"));
    model.specials[0].specName = "SPEC_NOT_IN_THIS_GAME";
    // A name not in the table gives -1 rather than "None", so the record is left alone on store.
    EXPECT_EQ(mobileForm(model, 1).special, -1);
}

TEST(MobileSpecialChoice, StoringCreatesChangesAndRemovesTheMobilesRecord) {
    AreaModel model = modelWith({"10", "20"});
    model.specials = {{"20", "SPEC_FIDO"}};
    // Shows the mobile afresh and stores the form with only the special changed.
    auto store = [&](int index, int choice) {
        MobileForm form = mobileForm(model, index);
        form.special = choice;
        storeMobile(model, index, form);
    };

    // A mobile without a record gets one appended after the others.
    store(0, choiceOf("SPEC_GUARD"));
    ASSERT_EQ(model.specials.size(), 2u);
    EXPECT_EQ(model.specials[1].mobVnum, "10");
    EXPECT_EQ(model.specials[1].specName, "SPEC_GUARD");

    // A second choice rewrites the existing record instead of adding another.
    store(0, choiceOf("SPEC_TOWNGUARD"));
    ASSERT_EQ(model.specials.size(), 2u);
    EXPECT_EQ(model.specials[1].specName, "SPEC_TOWNGUARD");

    // "None" removes this mobile's record and keeps the other mobile's.
    store(0, 0);
    ASSERT_EQ(model.specials.size(), 1u);
    EXPECT_EQ(model.specials[0].mobVnum, "20");
}

TEST(MobileSpecialChoice, ShowingAndStoringUnchangedKeepsRecordsAsLoaded) {
    AreaModel model = modelWith({"20"});
    model.specials = {{"20", "spec_fido"}, {"20", "SPEC_THIEF"}, {"20", "SPEC_UNKNOWN"}};
    const auto before = model.specials;
    // Storing the shown form must keep all three records with their case and order, unknown and
    // duplicate ones included.
    storeMobile(model, 0, mobileForm(model, 0));
    ASSERT_EQ(model.specials.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(model.specials[i].specName, before[i].specName);

    // "None" chosen by the builder means no special at all for this mobile.
    MobileForm form = mobileForm(model, 0);
    form.special = 0;
    storeMobile(model, 0, form);
    // "None" removes every record for the vnum, not only the first.
    EXPECT_TRUE(model.specials.empty());
}

TEST(MobileRemove, TakesOnlyTheMobileAndSelectsNothing) {
    AreaModel model = modelWith({"10", "20"});
    model.currentMobile = 1;
    // The reset, shop and special all name vnum 20, yet removing the mobile leaves them in place.
    model.mobResets.push_back(MobReset{"20", "1", "3001", "", {}});
    model.shops.push_back(Shop{"20", {}, "150", "50", "0", "23"});
    model.specials.push_back(Special{"20", "SPEC_FIDO"});

    EXPECT_EQ(removeMobile(model, 1), MobileRemoveStatus::Removed);
    EXPECT_EQ(vnums(model), std::vector<std::string>{"10"});
    // The selection is cleared rather than moved to another mobile.
    EXPECT_EQ(model.currentMobile, -1);
    EXPECT_EQ(model.mobResets.size(), 1u);
    EXPECT_EQ(model.shops.size(), 1u);
    EXPECT_EQ(model.specials.size(), 1u);

    EXPECT_EQ(removeMobile(model, 5), MobileRemoveStatus::NoMobile);
    EXPECT_EQ(removeMobile(model, -1), MobileRemoveStatus::NoMobile);
    EXPECT_EQ(model.mobiles.size(), 1u);
}

TEST(MobileCopy, RefusesExistingAndEmptyVnums) {
    AreaModel model = modelWith({"3001", "3002"});
    // Both existing vnums are refused whichever mobile is copied; a vnum with a letter gives
    // EmptyVnum and a bad source index NoMobile, all without adding a record.
    EXPECT_EQ(copyMobile(model, 0, "3001").status, MobileCopyStatus::Exists);
    EXPECT_EQ(copyMobile(model, 0, "3002").status, MobileCopyStatus::Exists);
    EXPECT_EQ(copyMobile(model, 0, "").status, MobileCopyStatus::EmptyVnum);
    EXPECT_EQ(copyMobile(model, 0, "3o01").status, MobileCopyStatus::EmptyVnum);
    EXPECT_EQ(copyMobile(model, -1, "4000").status, MobileCopyStatus::NoMobile);
    EXPECT_EQ(vnums(model), (std::vector<std::string>{"3001", "3002"}));
}

TEST(MobileCopy, CopiesEveryFieldInOrderButNotTheSpecials) {
    AreaModel model = modelWith({"200", "300"});
    Mobile& original = model.mobiles[1];
    original.keywords = "smith";
    original.description = "Sooty.\r\n";
    original.actBits = 131073;
    original.race = 4;
    original.legendTeam = "2";
    original.spawnConditionIndex = 1;
    original.spawnMessage = "Boo";
    model.specials.push_back(Special{"300", "SPEC_FIDO"});
    model.currentMobile = 1;

    // The copy's vnum "1000" sorts first, so it lands at index 0 and the original moves from 1 to
    // 2.
    auto copied = copyMobile(model, 1, "1000");
    ASSERT_EQ(copied.status, MobileCopyStatus::Copied);
    EXPECT_EQ(copied.index, 0);
    EXPECT_EQ(vnums(model), (std::vector<std::string>{"1000", "200", "300"}));
    // The panel still shows "300": the current index must follow it, or its next store
    // would write the shown fields into another mobile.
    EXPECT_EQ(model.currentMobile, 2);

    const Mobile& copy = model.mobiles[0];
    EXPECT_EQ(copy.keywords, "smith");
    EXPECT_EQ(copy.description, "Sooty.\r\n");
    EXPECT_EQ(copy.actBits, 131073);
    EXPECT_EQ(copy.race, 4);
    EXPECT_EQ(copy.legendTeam, "2");
    EXPECT_EQ(copy.spawnConditionIndex, 1);
    EXPECT_EQ(copy.spawnMessage, "Boo");
    // The specials list still holds just the original's record, and the copy shows "None".
    EXPECT_EQ(model.specials.size(), 1u);
    EXPECT_EQ(mobileForm(model, 0).special, 0);
}

TEST(MobileSave, NewMobileSavedWithoutEditsIsAnNpcAnimalWarriorOfLevelOne) {
    AreaModel model;
    model.resetToNew();
    auto added = addMobile(model, "3001");
    // Storing the unedited form must leave the mobile as addMobile created it.
    storeMobile(model, added.index, mobileForm(model, added.index));

    const std::string text = writeArea(model, LineEnds::Unix);
    const auto start = text.find("#3001\n");
    ASSERT_NE(start, std::string::npos) << text;
    // Cuts the text from this mobile's vnum header to the next "#0" line so the searches see only
    // this mobile.
    const std::string mobile = text.substr(start, text.find("#0\n", start) - start);
    EXPECT_NE(mobile.find("\n1 0 0 S\n1 0 0\n"), std::string::npos) << mobile; // act, affect
    EXPECT_NE(mobile.find("\nR 24\nC 3\n"), std::string::npos) << mobile;
    EXPECT_EQ(mobile.find("\nL "), std::string::npos) << mobile; // no legend team
    EXPECT_EQ(mobile.find("\nK "), std::string::npos) << mobile; // no spawn

    AreaModel reread;
    // Reading the written text back must give the same act text, level, race and class.
    readArea(normalizeAreaText(text), reread);
    ASSERT_EQ(reread.mobiles.size(), 1u);
    EXPECT_EQ(reread.mobiles[0].actFlags, "1");
    EXPECT_EQ(reread.mobiles[0].level, "1");
    EXPECT_EQ(reread.mobiles[0].race, 24);
    EXPECT_EQ(reread.mobiles[0].class_, 3);
}

TEST(MobileSave, SpawnAndSpecialSurviveARoundTrip) {
    AreaModel model;
    model.resetToNew();
    addMobile(model, "3001");
    MobileForm form = mobileForm(model, 0);
    form.special = specialProcedureIndex("SPEC_TOWNGUARD") + 1;
    storeMobile(model, 0, form);
    // storeSpawn works on the mobile itself; its empty room is shown back as "-1" after the round
    // trip.
    storeSpawn(model.mobiles[0], SpawnForm{2, {2, 4}, "3050", "", "The ground shakes."});

    AreaModel reread;
    // This round trip uses DOS line ends where the previous test used Unix ones.
    readArea(normalizeAreaText(writeArea(model, LineEnds::Dos)), reread);
    ASSERT_EQ(reread.mobiles.size(), 1u);
    SpawnForm shown = spawnForm(reread.mobiles[0]);
    EXPECT_EQ(shown.condition, 2);
    EXPECT_EQ(shown.types, (std::vector<int>{2, 4}));
    EXPECT_EQ(shown.vnum, "3050");
    EXPECT_EQ(shown.room, "-1");
    EXPECT_EQ(shown.message, "The ground shakes.");
    EXPECT_EQ(mobileForm(reread, 0).special, form.special);
}
