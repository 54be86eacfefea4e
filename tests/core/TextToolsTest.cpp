// The four text tools of the Power toys: plans of text changes and applying them.

#include "../RealAreasFolder.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/powertoys/AutoComments.h"
#include "core/powertoys/ExclamationMarks.h"
#include "core/powertoys/MassAutoFormat.h"
#include "core/powertoys/RoomTextReplace.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace area;

namespace {

// Path to the sample area in the source tree's examples folder, which several tests load and then
// edit in memory.
const std::string kSample = std::string(AREABUILDER_SOURCE_DIR) + "/examples/sample.are";

// EXPECT rather than ASSERT, so a failed open is reported but the model, possibly partial, is
// still returned.
AreaModel sampleArea() {
    AreaModel model;
    EXPECT_TRUE(openAreaFile(kSample, model).ok);
    return model;
}

// Builds a model from area text without touching the disk: the text is normalised, then read. The
// read result is not checked, so callers assert on the model itself.
AreaModel areaFromText(const std::string& text) {
    AreaModel model;
    readArea(normalizeAreaText(text), model);
    return model;
}

// Applies the whole plan and checks that planning again finds nothing more to do.
template <class Plan> void applyTwice(AreaModel& model, Plan plan) {
    // Every change in the first plan must count as applied. Planning again over the changed model
    // must then find nothing, which shows the tool settles after one pass.
    const TextPlan first = plan(model);
    EXPECT_EQ(applyTextChanges(model, first.changes).applied,
              static_cast<int>(first.changes.size()));
    EXPECT_TRUE(plan(model).changes.empty());
}

// A minimal room with vnum 100 and default exits, enough for changes that address record 0.
Room roomWith(std::string name, std::string description) {
    Room room;
    room.vnum = "100";
    room.name = std::move(name);
    room.description = std::move(description);
    return room;
}

} // namespace

// ---- what the tools share -----------------------------------------------------------------

TEST(TextChanges, ApplyLeavesTextsThatChangedSinceThePlanOrAreGone) {
    AreaModel model;
    model.rooms.push_back(roomWith("Hall", "old text"));
    // Each change holds its slot, the record index, an item index (-1 where the slot has no
    // sub-item, otherwise an exit or extra-description index), the text expected before, and the
    // text wanted after. Only the first of these still matches the model.
    const std::vector<TextChange> changes = {
        {TextSlot::RoomDescription, 0, -1, "old text", "new text"},
        {TextSlot::RoomName, 0, -1, "Kitchen", "Pantry"},           // no longer "Kitchen"
        {TextSlot::RoomDescription, 3, -1, "x", "y"},               // no such room
        {TextSlot::ExitDescription, 0, 2, "", "a path"},            // no exit south
        {TextSlot::RoomExtraDescription, 0, 0, "", "carving"},      // no extra description
        {TextSlot::MobResetComment, 0, -1, "", "Mob loads: a rat"}, // no mob reset
    };
    // Changes that no longer match are skipped and counted as stale rather than failing the apply.
    // Here 1 applied plus 5 stale accounts for all six.
    const TextApplyOutcome outcome = applyTextChanges(model, changes);
    EXPECT_EQ(outcome.applied, 1);
    EXPECT_EQ(outcome.stale, 5);
    EXPECT_EQ(model.rooms[0].description, "new text");
    EXPECT_EQ(model.rooms[0].name, "Hall");
    // Skipping the stale exit change must not create exit 2 as a side effect.
    EXPECT_FALSE(model.rooms[0].exits[2].inUse());
}

TEST(TextChanges, ExcerptsCentreOnTheChangeAndShowLineEnds) {
    const std::string longText = "The first line of a long room description.\r\nThe second line "
                                 "where the change is made by the tool.";
    // textExcerpt cuts a window of width characters around the offset and marks cut ends with
    // "...". Each line end, whether CRLF, LF or CR, is shown as a single 0xB6 byte. For example,
    // width 30 at "change" gives the 30 characters starting 10 before it.
    struct Case {
        std::string text;
        std::size_t at;
        std::size_t width;
        std::string excerpt;
    } cases[] = {
        {"short", 0, 60, "short"},
        {"", 0, 60, ""},
        {"one\r\ntwo", 0, 60, "one\xB6two"},
        {"one\ntwo\rthree", 0, 60, "one\xB6two\xB6three"},
        {longText, longText.find("change"), 30, "...where the change is made by th..."},
        {longText, 0, 20, "The first line of a ..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textExcerpt(c.text, c.at, c.width), c.excerpt) << c.text;
    // firstDifference gives the index of the first differing byte, or the shorter length when one
    // text is a prefix of the other.
    EXPECT_EQ(firstDifference("abcd", "abXd"), 2u);
    EXPECT_EQ(firstDifference("ab", "abc"), 2u);
    // The singular is used only for exactly one, and zero reads "No changes".
    EXPECT_EQ(changeCountText(0), "No changes");
    EXPECT_EQ(changeCountText(1), "1 change");
    EXPECT_EQ(changeCountText(12), "12 changes");
}

// placeLabel names the record kind and vnum, then the part within it: an exit by direction, an
// extra description by its keywords. A reset comment is shown as the reset line itself, and a
// record index past the list gives "(gone)".
TEST(TextChanges, PlacesNameTheRecordAndTheText) {
    AreaModel model = sampleArea();
    struct Case {
        TextChange change;
        std::string label;
    } cases[] = {
        {{TextSlot::RoomDescription, 1, -1, "", ""}, "Room 8101 description"},
        {{TextSlot::RoomExtraDescription, 1, 0, "", ""}, "Room 8101 extra lantern painting yellow"},
        {{TextSlot::ExitDescription, 1, 1, "", ""}, "Room 8101 exit east"},
        {{TextSlot::MobileLongDescription, 0, -1, "", ""}, "Mobile 8100 long description"},
        {{TextSlot::ObjectExtraDescription, 2, 0, "", ""}, "Object 8102 extra chest lid carving"},
        {{TextSlot::HelpText, 1, -1, "", ""}, "Help -1 'LAMP ROOM'"},
        {{TextSlot::MobResetComment, 0, -1, "", ""}, "M 0 8100 4 8108"},
        {{TextSlot::ContainerResetComment, 0, -1, "", ""}, "P 0 8101 0 8102"},
        {{TextSlot::RandomExitResetComment, 9, -1, "", ""}, "(gone)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeLabel(model, c.change), c.label);
}

// ---- Room description changes -------------------------------------------------------------

TEST(RoomTextReplace, ReplacesAsTheOptionsSay) {
    // Matches are taken left to right and a replacement is not searched again, so "aaa" gives "ba"
    // and "door door" does not loop. An empty search text leaves the text as it is, and CRLF line
    // ends outside the matches are kept.
    struct Case {
        const char* text;
        const char* find;
        const char* replaceWith;
        bool matchCase;
        bool wholeWords;
        const char* result;
    } cases[] = {
        {"The path and the PATH", "path", "road", false, false, "The road and the road"},
        {"The path and the PATH", "path", "road", true, false, "The road and the PATH"},
        {"a pathway by the path", "path", "road", false, true, "a pathway by the road"},
        {"path.", "path", "road", false, true, "road."},
        {"caf\xE9s", "caf", "inn", false, true, "caf\xE9s"}, // an accented letter is a letter
        {"aaa", "aa", "b", false, false, "ba"},              // left to right, no overlap
        {"a door", "door", "door door", false, false, "a door door"},    // not searched again
        {"a door", "door", "gate~\r\nway", false, false, "a gate  way"}, // stays readable
        {"nothing here", "", "x", false, false, "nothing here"},
        {"line one\r\nline two", "line", "row", false, false, "row one\r\nrow two"},
    };
    for (const Case& c : cases) {
        RoomTextReplaceOptions options;
        options.find = c.find;
        options.replaceWith = c.replaceWith;
        options.matchCase = c.matchCase;
        options.wholeWords = c.wholeWords;
        EXPECT_EQ(replacedText(c.text, options), c.result) << c.text << " / " << c.find;
    }
}

// Nothing has been applied yet, so each plan below reads the same model.
TEST(RoomTextReplace, PlansOnlyTheChosenKindsOfText) {
    AreaModel model;
    Room room = roomWith("Old Hall", "An old hall.");
    room.extraDescriptions.push_back({"beam", "An old beam."});
    room.exits[0].toRoom = "101";
    room.exits[0].description = "An old door.";
    room.exits[3].description = "old text in an unused slot";
    model.rooms.push_back(room);

    RoomTextReplaceOptions options;
    options.find = "old";
    options.replaceWith = "new";
    TextPlan plan = planRoomTextReplace(model, options);
    // Changes come in the order description, extra description, exit. Exit 3 has a description but
    // no destination, so it is skipped.
    ASSERT_EQ(plan.changes.size(), 3u); // names are off by default; the unused exit is no text
    EXPECT_EQ(plan.changes[0].slot, TextSlot::RoomDescription);
    EXPECT_EQ(plan.changes[1].after, "An new beam.");
    EXPECT_EQ(plan.changes[2].slot, TextSlot::ExitDescription);
    EXPECT_EQ(plan.changes[2].item, 0);

    options = {.find = "old",
               .replaceWith = "new",
               .names = true,
               .descriptions = false,
               .extraDescriptions = false,
               .exitDescriptions = false};
    plan = planRoomTextReplace(model, options);
    ASSERT_EQ(plan.changes.size(), 1u);
    EXPECT_EQ(plan.changes[0].after, "new Hall"); // case folded only for finding

    // An empty search text plans nothing rather than matching everywhere.
    options.find = "";
    EXPECT_TRUE(planRoomTextReplace(model, options).changes.empty());

    // The name is now changed for real. The second plan finds nothing because "new Hall" no longer
    // contains "old" in any case.
    options.find = "Old";
    applyTwice(model, [&](const AreaModel& m) { return planRoomTextReplace(m, options); });
    EXPECT_EQ(model.rooms[0].name, "new Hall");
}

// ---- Mob Exclamation Marks ----------------------------------------------------------------

TEST(ExclamationMarks, AddsAMarkWhereTheTextEndsWithoutOne) {
    // The mark goes before trailing line ends, trailing spaces and |X| pipe codes. Text ending in
    // other punctuation is left alone, except that a single full stop is replaced when asked; an
    // ellipsis is kept. Digits and accented letters take a mark, while blank or code-only text
    // stays as it is.
    struct Case {
        const char* text;
        bool replaceFullStop;
        const char* result;
    } cases[] = {
        {"A fearsome red dragon", false, "A fearsome red dragon!"},
        {"A fearsome red dragon!", false, "A fearsome red dragon!"},
        {"A fearsome red dragon is here.", false, "A fearsome red dragon is here."},
        {"A fearsome red dragon is here.", true, "A fearsome red dragon is here!"},
        {"The dragon sleeps...", true, "The dragon sleeps..."},
        {"Is that a dragon?", true, "Is that a dragon?"},
        {"The hermit warns, \"Go back\"", false, "The hermit warns, \"Go back\""},
        {"A dragon (asleep)", false, "A dragon (asleep)"},
        {"A dragon,", false, "A dragon,"},
        {"|R|A red dragon|N|", false, "|R|A red dragon!|N|"},
        {"A red dragon|N||BASE|", false, "A red dragon!|N||BASE|"},
        {"A dragon | not a code|", false, "A dragon | not a code|"},
        {"A red dragon\r\n", false, "A red dragon!\r\n"},
        {"A red dragon  ", false, "A red dragon!  "},
        {"Level 50", false, "Level 50!"},
        {"Un caf\xE9", false, "Un caf\xE9!"},
        {"", true, ""},
        {" \r\n", true, " \r\n"},
        {"|N|", false, "|N|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withExclamationMark(c.text, c.replaceFullStop), c.result) << c.text;
}

TEST(ExclamationMarks, PlansTheChosenMobilesOnceOnly) {
    AreaModel model = sampleArea();
    model.mobiles[0].longDescription = "A grey seagull";
    model.mobiles[1].longDescription = "Maren the keeper";
    model.mobiles[1].actBits += 32; // ACT_AGGRESSIVE
    // Only the second mobile qualifies. The first also lacks a mark but is not aggressive, so it
    // is left out.
    TextPlan plan = planExclamationMarks(model, {.aggressiveOnly = true});
    ASSERT_EQ(plan.changes.size(), 1u);
    EXPECT_EQ(plan.changes[0].record, 1);
    EXPECT_EQ(plan.changes[0].after, "Maren the keeper!");

    plan = planExclamationMarks(model, {.replaceFullStop = true});
    EXPECT_EQ(plan.changes.size(), model.mobiles.size()); // the sample's all end in '.'
    // With replaceFullStop the marks are added or swapped for full stops in one pass, after which
    // nothing further is planned.
    applyTwice(model, [](const AreaModel& m) {
        return planExclamationMarks(m, {.replaceFullStop = true});
    });
    EXPECT_EQ(model.mobiles[0].longDescription, "A grey seagull!");
    EXPECT_EQ(model.mobiles[2].longDescription,
              "The wraith of a drowned sailor drips silently in the corner!");
}

// ---- Mass Auto Format ---------------------------------------------------------------------

TEST(MassAutoFormat, FormatsTheChosenKindsWithTheChosenSpacing) {
    AreaModel model;
    Room room = roomWith("Hall", "A hall.  Dusty.\r\nCold.");
    room.extraDescriptions.push_back({"beam", "A beam. Old."});
    room.extraDescriptions.push_back({"empty", ""});
    model.rooms.push_back(room);
    Mobile mobile;
    mobile.description = "A rat.\r\nSmall.";
    mobile.longDescription = "A rat is here.\r\nIt squeaks."; // not the formatter's text
    model.mobiles.push_back(mobile);
    Object object;
    object.extraDescriptions.push_back({"lid", "A lid.   Carved."});
    model.objects.push_back(object);
    model.helps.push_back({"0", 0, "TABLE", "a  b\r\nc  d"});

    // The room extra "A beam. Old." is already in form for spacing 1, so only three texts change.
    // They are planned mobile first, then object, then room, and the mobile's long description is
    // not touched.
    TextPlan plan = planMassAutoFormat(model, {.spacing = 1});
    ASSERT_EQ(plan.changes.size(), 3u); // helps are off by default, empty texts stay empty
    EXPECT_EQ(plan.changes[0].after, "A rat. Small.");
    EXPECT_EQ(plan.changes[1].after, "A lid. Carved.");
    EXPECT_EQ(plan.changes[2].after, "A hall. Dusty. Cold.");

    // Spacing 2 means two spaces after a full stop. The help text has none, so its line break and
    // doubled spaces each become one space, giving "a b c d".
    plan = planMassAutoFormat(model, {.spacing = 2,
                                      .roomDescriptions = false,
                                      .roomExtraDescriptions = false,
                                      .mobileDescriptions = false,
                                      .objectExtraDescriptions = false,
                                      .helpTexts = true});
    ASSERT_EQ(plan.changes.size(), 1u);
    EXPECT_EQ(plan.changes[0].after, "a b c d");

    MassAutoFormatOptions all{.spacing = 2, .helpTexts = true};
    applyTwice(model, [&](const AreaModel& m) { return planMassAutoFormat(m, all); });
    // Spacing 2 puts two spaces back after each full stop, and the empty extra description is
    // still empty.
    EXPECT_EQ(model.rooms[0].description, "A hall.  Dusty.  Cold.");
    EXPECT_EQ(model.rooms[0].extraDescriptions[1].description, "");
}

TEST(MassAutoFormat, RunningItTwiceOverRealAreasChangesNothingTheSecondTime) {
    // The test skips when the helper finds no real area files.
    const std::vector<std::filesystem::path> areaFiles = area::testing::realAreaFiles();
    if (areaFiles.empty())
        GTEST_SKIP() << "no real area files";
    for (const std::filesystem::path& path : areaFiles) {
        AreaModel model;
        ASSERT_TRUE(openAreaFile(path.string(), model).ok);
        // The same model goes through spacing 1 and then spacing 2, so the second pass also checks
        // that a change of spacing settles in one pass.
        for (int spacing : {1, 2}) {
            MassAutoFormatOptions options{.spacing = spacing, .helpTexts = true};
            const TextPlan first = planMassAutoFormat(model, options);
            applyTextChanges(model, first.changes);
            const TextPlan second = planMassAutoFormat(model, options);
            // On failure the message names the first place still changing, so the text can be
            // found in the file.
            EXPECT_TRUE(second.changes.empty())
                << path << " spacing " << spacing << ": "
                << (second.changes.empty() ? "" : placeLabel(model, second.changes[0]));
        }
    }
}

// ---- Auto Comments ------------------------------------------------------------------------

TEST(AutoComments, CommentsNameWhatLoadsWhere) {
    AreaModel model = sampleArea();
    // replaceExisting regenerates every reset comment, so the list shows the full set of generated
    // texts in plan order: mob, object, container, door and random-exit resets. Each is written as
    // label, then " *", then the text.
    const TextPlan plan = planAutoComments(model, {.replaceExisting = true});
    std::vector<std::string> made;
    for (const TextChange& change : plan.changes)
        made.push_back(placeLabel(model, change) + " *" + change.after);
    const std::vector<std::string> expected = {
        "M 0 8100 4 8108 *Mob loads: a grey seagull in The Cliff Edge",
        "M 0 8101 1 8104 *Mob loads: Maren the lighthouse keeper in The Keeper's Room",
        "M 0 8102 1 8106 *Mob loads: a drowned sailor in The Smugglers' Cellar",
        "M 0 8103 1 8106 *Mob loads: a thin smuggler in The Smugglers' Cellar",
        "O 0 8102 0 8104 *a sea chest loads in The Keeper's Room",
        "O 0 8105 0 8107 *a shard of the great lens loads in The Lamp Room",
        "P 0 8101 0 8102 *a storm lantern loads in container: a sea chest",
        "D 0 8101 0 1 *north door in Before the Lighthouse is closed",
        "D 0 8104 4 2 *up door in The Keeper's Room is closed and locked",
        "R 0 8106 2 *Randomizes 2 exits in The Smugglers' Cellar",
    };
    EXPECT_EQ(made, expected);
    // Every reset in the sample names a record that exists, so there is no note.
    EXPECT_TRUE(plan.note.empty());
}

TEST(AutoComments, FillsOnlyEmptyCommentsUnlessToldAndSkipsMissingRecords) {
    AreaModel model = sampleArea();
    model.mobResets[0].comment = "   "; // blanks count as empty
    model.mobResets[1].comment = "";
    model.mobResets[1].mobVnum = "9999"; // no such mobile
    model.groundObjectResets[0].comment = "";
    model.groundObjectResets[0].targetVnum = "9998"; // no such room
    model.containerResets[0].comment = "";
    model.doorResets[0].comment = "";
    model.doorResets[0].door = "3"; // 8101 has no exit west
    model.randomExitResets[0].comment = "";
    model.mobiles[0].shortDescription = "a |W|white|N| gull~ with\r\na  long name";
    model.rooms[0].name = ""; // not named by a reset: the 8108 room is
    for (Room& room : model.rooms)
        if (room.vnum == "8106")
            room.name = ""; // a room without a name is named by its vnum

    // By default only empty comments are filled. Three resets name a missing mobile, room or exit,
    // so they keep their comments and the note counts them.
    const TextPlan plan = planAutoComments(model, {});
    ASSERT_EQ(plan.changes.size(), 3u);
    EXPECT_EQ(plan.changes[0].before, "   ");
    // The short description is cleaned for the comment: pipe codes and the tilde are dropped, and
    // the line break and doubled space become single spaces.
    EXPECT_EQ(plan.changes[0].after, "Mob loads: a white gull with a long name in The "
                                     "Cliff Edge");
    EXPECT_EQ(plan.changes[1].after, "a storm lantern loads in container: a sea chest");
    EXPECT_EQ(plan.changes[2].after, "Randomizes 2 exits in room 8106");
    EXPECT_EQ(plan.note, "3 resets name a record the area lacks; their comments stay as they are.");

    // With mob, container and random-exit resets off, nothing is left to change. The note counts
    // only the object and door resets that are still in scope.
    const TextPlan some = planAutoComments(
        model, {.mobResets = false, .containerResets = false, .randomExitResets = false});
    EXPECT_TRUE(some.changes.empty());
    EXPECT_EQ(some.note, "2 resets name a record the area lacks; their comments stay as they are.");

    // After the fill, both the default plan and the replacing plan must settle after one pass.
    applyTwice(model, [](const AreaModel& m) { return planAutoComments(m, {}); });
    applyTwice(model,
               [](const AreaModel& m) { return planAutoComments(m, {.replaceExisting = true}); });
}

TEST(AutoComments, AReadLineKeepsWhatThisProgramDoesNotReadAndSavesOneValidLine) {
    // A related game's reset lines: an extra number, aligned columns, a comment without '*'.
    AreaModel model = areaFromText("#MOBILES\n#0\n#ROOMS\n#3001\nTemple~\nA temple.\n~\n0 0 0\nS\n"
                                   "#0\n#RESETS\nM 0 3000   1 3001  1\t* the priest\n"
                                   "M 0 3000 1 3001 2\nS\n#$\n");
    // The mobile is added after reading so that both resets resolve to a named mobile.
    Mobile priest;
    priest.vnum = "3000";
    priest.shortDescription = "the high priest";
    model.mobiles.push_back(priest);
    ASSERT_EQ(model.mobResets.size(), 2u);
    ASSERT_EQ(model.mobResets[1].comment, "2"); // without '*' the rest is the comment

    const TextPlan plan = planAutoComments(model, {.replaceExisting = true});
    ASSERT_EQ(plan.changes.size(), 2u);
    applyTextChanges(model, plan.changes);
    // Both lines are written with single spaces, keeping the trailing number before the new '*'
    // comment.
    const std::string text = writeArea(model, LineEnds::Unix);
    EXPECT_NE(text.find("M 0 3000 1 3001 1 *Mob loads: the high priest in Temple\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("M 0 3000 1 3001 2 *Mob loads: the high priest in Temple\n"),
              std::string::npos)
        << text;

    // Reading the written text back gives the comment alone, without the extra number, and leaves
    // the reset's room intact.
    AreaModel reread = areaFromText(text);
    ASSERT_EQ(reread.mobResets.size(), 2u);
    EXPECT_EQ(reread.mobResets[0].comment, "Mob loads: the high priest in Temple");
    EXPECT_EQ(reread.mobResets[1].roomVnum, "3001");
}
