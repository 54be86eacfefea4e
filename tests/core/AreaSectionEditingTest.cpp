/*
 * Checks the editing layer between the dialogs and the area model. Each test fills a form from the
 * model, changes it as a user would, stores it back, then asserts both the returned status and
 * what the model holds afterward. The header and area-data stores refuse input the reader could
 * not read back, and a refused store leaves the model as it was. The helps, shops and specials
 * editors share one pattern: select stores the typing of the entry on show before switching, add
 * checks for blanks and duplicates, and finish stores or drops the last typing.
 */
#include "core/editing/AreaHeaderEditing.h"
#include "core/editing/HelpEditing.h"
#include "core/editing/MobileSpecial.h"
#include "core/editing/ShopEditing.h"
#include "core/editing/SpecialEditing.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <gtest/gtest.h>

using namespace area;

// The Lord preset keeps its surrounding blanks, both in the preset text and in the stored level
// range. The '~' typed after the creator is not stored.
TEST(AreaHeaderEditing, PresetsAndStore) {
    EXPECT_EQ(levelRangePresetText(LevelRangePreset::Hero), "51  51");
    EXPECT_EQ(levelRangePresetText(LevelRangePreset::Lord), " LORD ");
    EXPECT_EQ(levelRangePresetText(LevelRangePreset::Legend), "LEGEND");
    AreaModel model;
    AreaHeaderForm form{"Valmyr~", std::string(levelRangePresetText(LevelRangePreset::Lord)),
                        "The Keep"};
    EXPECT_EQ(storeAreaHeader(model, form), AreaHeaderStoreStatus::Stored);
    EXPECT_EQ(model.header.levelRange, " LORD ");
    EXPECT_EQ(model.header.creator, "Valmyr");
    EXPECT_EQ(model.header.name, "The Keep");
}

// Each refused store returns a status naming the problem. The header compared at the end is the
// one set before either attempt, so neither refusal wrote anything.
TEST(AreaHeaderEditing, RefusesWhatCannotBeReadBackButKeepsTheFileOwn) {
    AreaModel model;
    model.header = {"1 50", "Old", "Name"};
    AreaHeaderForm blank = areaHeaderForm(model);
    blank.creator = "Jo Bob";
    EXPECT_EQ(storeAreaHeader(model, blank), AreaHeaderStoreStatus::BlankInCreator);
    AreaHeaderForm brace = areaHeaderForm(model);
    brace.levelRange = "1}50";
    EXPECT_EQ(storeAreaHeader(model, brace), AreaHeaderStoreStatus::BraceInLevelRange);
    EXPECT_EQ(model.header, (AreaHeader{"1 50", "Old", "Name"}));
}

// Each case starts from a stored flag text, sets the bits the list shows and checks the text after
// storing. Bits outside the list survive, and a text whose shown bits did not change is kept
// exactly as written.
TEST(AreaDataEditing, FlagsKeepUnlistedBitsAndUnchangedText) {
    struct Case {
        const char* stored;
        bool immortal;
        double listBits;
        const char* expected;
    };
    const Case cases[] = {
        {"16|1", false, 1, "16|1"},       // unchanged: text as written
        {"1|16|32", false, 2, "2|16|32"}, // 16 and 32 are not shown, so kept
        {"1|16", true, 1, "1"},           // immortal mode shows bit 16: deselected, gone
        {"1|256", false, 0, "256"},       // a bit no list shows
        {"", false, 0, ""},               // nothing then, nothing now: no "F" line appears
        {"1|2", false, 0, "0"},           // an emptied selection
        {"5", false, 5, "5"},             // a plain number stays as written
    };
    // A fresh model for each case, so no case sees the flags left by the one before.
    for (const Case& c : cases) {
        AreaModel model;
        model.areaData.areaFlags = c.stored;
        AreaDataForm form = areaDataForm(model);
        form.flagBits = c.listBits;
        EXPECT_EQ(storeAreaData(model, form, c.immortal).status, AreaDataStoreStatus::Stored);
        EXPECT_EQ(model.areaData.areaFlags, c.expected) << c.stored;
    }
    // Immortal mode adds two entries to the four shown otherwise, and the sixth of them has the
    // value 32.
    EXPECT_EQ(areaFlagEntries(false).size(), 4u);
    ASSERT_EQ(areaFlagEntries(true).size(), 6u);
    EXPECT_EQ(areaFlagEntries(true)[4].name, "Elite hero area");
    EXPECT_EQ(areaFlagEntries(true)[5].value(), 32);
}

// Typed texts are trimmed before they are stored (" 2 " becomes "2"), and a '~' is dropped from
// the seeker text. A field left as the form read it, such as the dump room, keeps its value.
TEST(AreaDataEditing, StoresAsTypedAndRefusesLinesThatWouldNotReadBack) {
    AreaModel model;
    model.areaData.dumpRoom = "3001";
    AreaDataForm form = areaDataForm(model);
    form.texts.planeNumber = " 2 ";
    form.texts.jailRoom = "3002";
    form.texts.seekerText = "Run~ now";
    form.texts.seekerCondition = "1";
    form.texts.seekerCommand = "2";
    form.texts.seekerMob = "3003";
    ASSERT_EQ(storeAreaData(model, form, false).status, AreaDataStoreStatus::Stored);
    EXPECT_EQ(model.areaData.planeNumber, "2");
    EXPECT_EQ(model.areaData.dumpRoom, "3001");
    EXPECT_EQ(model.areaData.jailRoom, "3002");
    EXPECT_EQ(model.areaData.seekerText, "Run now");

    // Copy taken before the two refused stores, to show at the end that neither changed anything.
    const AreaData before = model.areaData;
    AreaDataForm spaced = areaDataForm(model);
    spaced.texts.deathRow = "30 04";
    // The outcome carries the label of the refused field alongside the status.
    const AreaDataStoreOutcome refused = storeAreaData(model, spaced, false);
    EXPECT_EQ(refused.status, AreaDataStoreStatus::NotOneWord);
    EXPECT_EQ(refused.field, "Death Row:");
    AreaDataForm partial = areaDataForm(model);
    // Clearing only the command leaves a seeker with some parts set and others empty, which is
    // refused.
    partial.texts.seekerCommand = "";
    EXPECT_EQ(storeAreaData(model, partial, false).status, AreaDataStoreStatus::SeekerIncomplete);
    EXPECT_EQ(model.areaData, before);
}

// A typed "-1", trimmed first for the justice factor, is stored as an empty field. Writing with
// DOS line ends and reading back then gives equal area data.
TEST(AreaDataEditing, ATypedMinusOneIsTheEmptyFieldTheFileReadsItAs) {
    AreaModel model;
    AreaDataForm form = areaDataForm(model);
    form.texts.dumpRoom = "-1";
    form.texts.justiceFactor = " -1 ";
    form.texts.jailRoom = "3001";
    ASSERT_EQ(storeAreaData(model, form, false).status, AreaDataStoreStatus::Stored);
    EXPECT_EQ(model.areaData.dumpRoom, "");
    EXPECT_EQ(model.areaData.justiceFactor, "");

    AreaModel reopened;
    // The written text goes through normalizeAreaText before it is read, the same path File > Open
    // takes.
    readArea(normalizeAreaText(writeArea(model, LineEnds::Dos)), reopened);
    EXPECT_EQ(reopened.areaData, model.areaData);
}

// Values that came from the file are not checked again on store. The short seeker and the
// non-numeric justice factor stay as they were, while the typed plane number is stored.
TEST(AreaDataEditing, FileValuesNeverBlockAStore) {
    AreaModel model;
    model.areaData.seekerCondition = "1"; // a short K line: no command, no mob
    model.areaData.justiceFactor = "odd value";
    AreaDataForm form = areaDataForm(model);
    form.texts.planeNumber = "3";
    EXPECT_EQ(storeAreaData(model, form, false).status, AreaDataStoreStatus::Stored);
    EXPECT_EQ(model.areaData.planeNumber, "3");
    EXPECT_EQ(model.areaData.justiceFactor, "odd value");
}

// Levels compare as numbers, so "05" matches the existing 5. An empty or non-numeric level is
// refused, and "-1" is accepted.
TEST(HelpEditing, LevelCheckAddsAndSortsStablyOnlyAfterAnAddition) {
    std::vector<HelpEntry> helps = {{"5", 5, "b", ""}, {"0", 0, "a", ""}, {"5", 5, "c", ""}};
    {
        // A scoped editor that only calls finish, to show that finishing without an addition keeps
        // the file's order.
        HelpsEditor editor(helps);
        editor.finish(nullptr);
        EXPECT_EQ(helps[0].keywords, "b"); // no addition: the file's order stays
    }
    HelpsEditor editor(helps);
    EXPECT_EQ(editor.add("05", {}).status, HelpAddStatus::Exists);
    EXPECT_EQ(editor.add("", {}).status, HelpAddStatus::NoLevel);
    EXPECT_EQ(editor.add("x1", {}).status, HelpAddStatus::NoLevel);
    for (const char* level : {"10", "2", "-1"})
        EXPECT_EQ(editor.add(level, {}).status, HelpAddStatus::Added) << level;
    EXPECT_EQ(editor.add("2", {}).status, HelpAddStatus::Exists);
    // After additions, finish sorts by level stably: the two level-5 entries keep "b" before "c",
    // and each added entry has empty keywords.
    editor.finish(nullptr);
    std::vector<std::string> order;
    for (const HelpEntry& h : helps)
        order.push_back(h.level + h.keywords);
    EXPECT_EQ(order, (std::vector<std::string>{"-1", "0a", "2", "5b", "5c", "10"}));
}

TEST(HelpEditing, SelectionAndOkStoreTheFieldsCancelDoesNot) {
    std::vector<HelpEntry> helps = {{"1", 1, "one", "One."}, {"2", 2, "two", "Two."}};
    HelpsEditor editor(helps);
    // With nothing selected there is no entry to store into, so the details passed here are
    // dropped.
    editor.select(0, {"ignored", "ignored"}); // nothing selected before
    EXPECT_EQ(helps[0].keywords, "one");
    // Switching to entry 1 stores the typing into entry 0, with the trailing '~' removed from the
    // keywords.
    editor.select(1, {"'first one'~", "First."});
    EXPECT_EQ(helps[0].keywords, "'first one'");
    EXPECT_EQ(helps[0].text, "First.");
    const HelpDetails typed{"second", "Second."};
    // finish with details stores them into the entry on show, here entry 1.
    editor.finish(&typed);
    EXPECT_EQ(helps[1].text, "Second.");
    editor.select(0, {});
    editor.finish(nullptr); // Cancel
    EXPECT_EQ(helps[0].text, "First.");
    editor.select(0, {});
    // remove deletes the selected entry and returns true. The second call has nothing selected and
    // returns false.
    EXPECT_TRUE(editor.remove());
    EXPECT_FALSE(editor.remove());
    EXPECT_EQ(helps.size(), 1u);
}

// "Add" stores the typing of the entry on show before it adds, as picking another does.
TEST(HelpEditing, AddKeepsTheTypingOfTheEntryOnShow) {
    std::vector<HelpEntry> helps = {{"1", 1, "one", "One."}};
    HelpsEditor editor(helps);
    ASSERT_TRUE(editor.select(0, {}));
    const HelpAddOutcome added = editor.add("7", {"uno", "Uno."});
    ASSERT_EQ(added.status, HelpAddStatus::Added);
    // The added entry is appended at index 1, and the selection stays on the entry that was on
    // show.
    EXPECT_EQ(editor.selected(), 0);
    EXPECT_EQ(helps[0].keywords, "uno");
    EXPECT_EQ(helps[0].text, "Uno.");
    EXPECT_EQ(helps[1].level, "7");
}

// Keywords starting with `$` would end the helps section in the game: typing them is
// refused wherever the dialog stores, and nothing changes; keywords a file holds stay.
TEST(HelpEditing, KeywordsStartingWithDollarAreRefused) {
    // A leading blank or tab does not hide the '$'. A '$' later in the text, and empty or blank
    // keywords, pass.
    for (const char* keywords : {"$LAMP", " $lamp", "\t$"})
        EXPECT_TRUE(helpKeywordsRefused(keywords)) << keywords;
    for (const char* keywords : {"LAMP $", "'$ sign'", "", "  "})
        EXPECT_FALSE(helpKeywordsRefused(keywords)) << keywords;

    std::vector<HelpEntry> helps = {{"1", 1, "one", "One."}, {"2", 2, "$kept", "Two."}};
    HelpsEditor editor(helps);
    ASSERT_TRUE(editor.select(0, {}));
    const HelpDetails refused{"$LAMP", "Lamp."};
    // Refused typing blocks the switch: select returns false, entry 0 stays selected and its
    // fields stay unchanged.
    EXPECT_FALSE(editor.select(1, refused));
    EXPECT_EQ(editor.selected(), 0);
    EXPECT_EQ(editor.add("5", refused).status, HelpAddStatus::BadKeywords);
    EXPECT_EQ(helps.size(), 2u);
    // finish with refused typing returns false and stores nothing.
    EXPECT_FALSE(editor.finish(&refused));
    EXPECT_EQ(editor.selected(), 0);
    EXPECT_EQ(helps[0].keywords, "one");
    EXPECT_EQ(helps[0].text, "One.");
    ASSERT_TRUE(editor.select(1, {"lamp", "One."}));
    // Keywords equal to what the entry already holds are accepted even with a leading '$', so the
    // edited text is stored.
    EXPECT_TRUE(editor.select(1, {"$kept", "Two, edited."})); // as the file holds it
    EXPECT_EQ(helps[1].text, "Two, edited.");
    EXPECT_TRUE(editor.finish(nullptr));
}

// Positions index the dialog's type list, and each maps to a type number. At most five types are
// stored, in list order, and the old "9" is always replaced, even by an empty selection.
TEST(ShopEditing, TradedTypesFromTheListSelection) {
    struct Case {
        std::vector<int> positions;
        std::array<std::string, 5> expected;
    };
    const Case cases[] = {
        {{18, 19}, {"20", "22", "", "", ""}},                // Money, Boat
        {{29, 0, 1, 2, 3, 4, 5}, {"1", "2", "3", "4", "5"}}, // first five in list order
        {{}, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        Shop shop;
        shop.buyTypes = {"9", "", "", "", ""};
        storeShopDetails(shop, {c.positions, "", ""});
        EXPECT_EQ(shop.buyTypes, c.expected);
    }
}

// shopDetails lists only types that have a list entry, yet storing those details unchanged keeps
// the type without an entry. A changed selection replaces every type, and the hours are trimmed ("
// 7 " becomes "7").
TEST(ShopEditing, UnshownValuesAndTypesWithoutEntryAreKept) {
    Shop shop{"3001", {"16", "20", "", "", ""}, "120", "80", "6", "20"};
    const ShopDetails shown = shopDetails(shop);
    EXPECT_EQ(shown.typePositions, std::vector<int>{18}); // 16 has no entry
    storeShopDetails(shop, shown);
    EXPECT_EQ(shop, (Shop{"3001", {"16", "20", "", "", ""}, "120", "80", "6", "20"}));
    storeShopDetails(shop, {{18, 19}, " 7 ", "21"});
    EXPECT_EQ(shop, (Shop{"3001", {"20", "22", "", "", ""}, "120", "80", "7", "21"}));
}

// Keeper numbers compare as numbers, so "03001" counts as a duplicate of 3001.
TEST(ShopEditing, OneShopPerKeeperNumber) {
    std::vector<Shop> shops = {Shop{"3001", {}, "", "", "", ""}};
    ShopsEditor editor(shops);
    EXPECT_EQ(editor.add("").status, ShopAddStatus::NoMob);
    EXPECT_EQ(editor.add("03001").status, ShopAddStatus::Exists);
    const ShopAddOutcome added = editor.add("3002");
    ASSERT_EQ(added.status, ShopAddStatus::Added);
    editor.select(added.index, shopDetails(shops[0]));
    // Position 17 maps to type 19. finish stores these details into the shop on show, the added
    // one.
    const ShopDetails typed{{17}, "8", "18"};
    editor.finish(&typed);
    EXPECT_EQ(shops[1].buyTypes[0], "19");
    EXPECT_EQ(shops[1].openHour, "8");
    EXPECT_EQ(shops[0].buyTypes[0], ""); // the first shop was never selected
}

// The first add selects the new entry. select(0, -1) passes -1 as "no procedure chosen", so 3002
// gets no procedure, and the selected procedure of 0 reads as index 18.
TEST(SpecialEditing, DuplicateAndEmptyChoiceChecks) {
    std::vector<Special> specials = {{"3001", "spec_fido", ""}};
    SpecialsEditor editor(specials);
    EXPECT_EQ(editor.add("", -1).status, SpecialAddStatus::NoMob);
    EXPECT_EQ(editor.add("3001", -1).status, SpecialAddStatus::Exists);
    ASSERT_EQ(editor.add("3002", -1).status, SpecialAddStatus::Added);
    EXPECT_EQ(editor.selected(), 1);
    editor.select(0, -1);                      // no procedure chosen: 3002 keeps no name yet
    EXPECT_EQ(editor.selectedProcedure(), 18); // SPEC_FIDO in any case
    editor.select(1, 18);                      // the same procedure keeps its letters
    EXPECT_EQ(specials[0].specName, "spec_fido");
    ASSERT_EQ(editor.add("3003", -1).status, SpecialAddStatus::Added);
    // finish stores procedure 19 into the selected 3003, written in capitals. It drops 3002, the
    // one entry that never got a procedure.
    editor.finish(19);
    ASSERT_EQ(specials.size(), 2u); // 3002 never got a procedure: dropped
    EXPECT_EQ(specials[1].mobVnum, "3003");
    EXPECT_EQ(specials[1].specName, "SPEC_GUARD");
}

// The mobile panel's choice is one more than the dialog's procedure index. Procedure 24 reads back
// as choice 25, and storing choice 1 gives procedure 0.
TEST(SpecialEditing, TheMobilePanelChoiceSeesTheDialogSpecial) {
    AreaModel model;
    SpecialsEditor editor(model.specials);
    editor.add("3001", -1);
    editor.finish(24); // SPEC_JANITOR
    EXPECT_EQ(specialChoiceOf(model, "3001"), 25);
    storeSpecialChoice(model, "3001", 1);
    SpecialsEditor again(model.specials);
    again.select(0, -1);
    EXPECT_EQ(again.selectedProcedure(), 0);
}
