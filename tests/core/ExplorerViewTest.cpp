/*
 * Drives the explorer views over fixture areas and checks the exact markup fragments they push
 * into a RecordingSink. It covers showRoom's name, exits, description and mobile lists, scanRoom's
 * listing per direction, and lookAtMobile's description, health, worn gear and inventory. Spaces
 * in model text come out as &nbsp;, markup in it is escaped, and each coloured stretch opens with
 * the font tag that run() rebuilds. Many checks index fragments by position, so the number and
 * order of the fragments a view emits are part of what is pinned down.
 */
#include "ExplorerFixtures.h"
#include "core/explorer/MobileView.h"
#include "core/explorer/RoomView.h"

#include <gtest/gtest.h>

using namespace area;
using namespace area::testing;

namespace {
// Rebuilds the opening font tag exactly as the views write it, with no space between the face and
// color attributes, so fragments compare byte for byte.
std::string run(const char* colour) {
    return std::string("<font face=\"Courier New\"color=\"") + colour + "\">";
}
} // namespace

TEST(ExplorerRoomView, ShowsNameExitsDescriptionObjectsAndMobiles) {
    AreaModel model = smallArea();
    RecordingSink sink;
    showRoom(model, sink, "3001");
    std::vector<std::string> expected = {
        run("#CCCC66") + "Market&nbsp;Square</font>",
        "<br>",
        run("#CCCCCC") + "[Exits:&nbsp;east]</font>",
        "<br>",
        // ends in CR LF: no extra <br>
        run("#CCCCCC") + "The&nbsp;</font>" + run("white") + "busy" + run("#CCCCCC") +
            "&nbsp;square.<BR></font>",
        run("#CCCCCC") +
            "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;A&nbsp;fountain&nbsp;gurgles.</font><br>",
        run("#009999") + "</font>",
        "<BR><BR>",
    };
    EXPECT_EQ(sink.fragments, expected);
    // showRoom also sets the sink's status to the room's vnum.
    EXPECT_EQ(sink.status, "[Room: 3001]");

    // Empties the sink so that the next room's fragments are indexed from zero.
    sink.clear();
    showRoom(model, sink, "3002");
    ASSERT_EQ(sink.fragments.size(), 8u);
    EXPECT_EQ(sink.fragments[2], run("#CCCCCC") + "[Exits:&nbsp;north&nbsp;west&nbsp;up]</font>");
    EXPECT_EQ(sink.fragments[4], run("#CCCCCC") + "A&nbsp;street.</font><br>");
    // The slot after the description is still emitted for 3002, only empty, which keeps the count
    // at 8 as for 3001.
    EXPECT_EQ(sink.fragments[5], "");
    // Both mobiles reset into 3002 share one coloured fragment, each line ending in `<br>`.
    EXPECT_EQ(sink.fragments[6], run("#009999") + "A&nbsp;guard&nbsp;watches&nbsp;you.<br>A&nbsp;"
                                                  "cityguard&nbsp;stands&nbsp;here.<br></font>");
}

TEST(ExplorerRoomView, WaterRoomsNoExitsAndEmptyDescriptions) {
    AreaModel model;
    model.rooms = {makeRoom("10", "Lake", "Cold water.", "13"), makeRoom("11", "Void", "", "0")};
    RecordingSink sink;
    showRoom(model, sink, "10");
    // The (Water) tag adds one fragment right after the name, so exits and description sit one
    // slot later than in 3001.
    ASSERT_EQ(sink.fragments.size(), 9u);
    EXPECT_EQ(sink.fragments[1], run("#CCCCCC") + " &nbsp;(Water)");
    EXPECT_EQ(sink.fragments[3],
              run("#CCCCCC") + "[Exits:&nbsp;No&nbsp;Obvious&nbsp;Exits]</font>");
    EXPECT_EQ(sink.fragments[5], run("#009999") + "Cold&nbsp;water.</font><br>");

    // Each of these sector strings, including one with trailing text, keeps the extra tag
    // fragment; "8" below drops back to 8 fragments.
    for (const char* sector : {"6", "7", "13x"}) {
        model.rooms[0].sector = sector;
        sink.clear();
        showRoom(model, sink, "10");
        EXPECT_EQ(sink.fragments.size(), 9u) << sector;
    }
    model.rooms[0].sector = "8";
    sink.clear();
    showRoom(model, sink, "10");
    EXPECT_EQ(sink.fragments.size(), 8u);

    sink.clear();
    showRoom(model, sink, "11");
    EXPECT_EQ(sink.fragments[3], "<br>"); // empty description: just a line break
    EXPECT_EQ(sink.fragments[4], "<br>");
}

TEST(ExplorerRoomView, UnknownRoomKeepsStatusAndMarkupInModelTextIsEscaped) {
    AreaModel model;
    model.rooms = {makeRoom("1", "<b>Bold</b> & co", "<script>x</script>")};
    RecordingSink sink;
    sink.status = "[Room: 1]";
    showRoom(model, sink, "01"); // vnums compare as text
    // An unknown vnum yields the fixed apology fragment and the closing `<BR><BR>`, and the status
    // set before the call is left as it was.
    EXPECT_EQ(sink.fragments,
              (std::vector<std::string>{"<font face=\"Courier New\"color=\"green\">Sorry, "
                                        "couldn't find that room.<br></font> <br>",
                                        "<BR><BR>"}));
    EXPECT_EQ(sink.status, "[Room: 1]");

    sink.clear();
    showRoom(model, sink, "1");
    // Model text is escaped before spaces turn into &nbsp;, so the name's tags and ampersand
    // arrive as entities and the description's script tag never appears raw.
    EXPECT_EQ(sink.fragments[0],
              run("#CCCC66") + "&lt;b&gt;Bold&lt;/b&gt;&nbsp;&amp;&nbsp;co</font>");
    EXPECT_EQ(sink.joined().find("<script>"), std::string::npos);
}

TEST(ExplorerRoomView, MobileTagsInTheirOrder) {
    AreaModel model;
    model.rooms = {makeRoom("1", "Room")};
    Mobile mob = makeMobile("5", "imp", "an imp", "An imp.");
    // sanctuary, plague, invisible, hide; aggressive
    mob.affectBits = 128 + 2097152 + 2 + 65536;
    mob.actBits = 32;
    mob.alignment = "-350";
    Mobile ghost = makeMobile("6", "ghost", "a ghost", "A ghost.");
    ghost.affectBits = 128 + 8388608 + 524288 + 256 + 4096 + 4194304 + 262144;
    ghost.actBits = 8;
    model.mobiles = {mob, ghost};
    // Reset 404 names no mobile in the model, so only two lines are listed.
    model.mobResets = {makeMobReset("5", "1"), makeMobReset("6", "1"), makeMobReset("404", "1")};
    RecordingSink sink;
    showRoom(model, sink, "1");
    std::string expected =
        "(Invis) (Hide) (Black Aura) (PLAGUE) (Aggressive) An imp.<br>"
        "(Charmed) (Hide) (Flying) (Pink Aura) (White Aura) (Poisoned) (Green Aura) "
        "(Aggie to All) A ghost.<br>";
    // Builds the expected fragment by swapping every space for &nbsp;, as the view does.
    std::string spaced;
    for (char c : expected)
        spaced += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
    // Fragment 6 holds the mobile lines, with each mobile's tags in a fixed order ahead of its
    // long description.
    EXPECT_EQ(sink.fragments[6], run("#009999") + spaced + "</font>");
}

TEST(ExplorerScan, ListsWhoStandsInEachDirection) {
    AreaModel model = smallArea();
    // mobilesInRoom returns raw game text with |C| colour codes and CR LF line ends, or a fixed
    // line when nobody is there.
    EXPECT_EQ(mobilesInRoom(model, "3001"), "    You see no one here. <br>");
    EXPECT_EQ(mobilesInRoom(model, "3002"),
              "    |C|A guard watches you.\r\n    |C|A cityguard stands here.\r\n");

    RecordingSink sink;
    // scanRoom gathers everything into one fragment, with a heading for each exit and who stands
    // beyond it.
    scanRoom(model, sink, "3002");
    ASSERT_EQ(sink.fragments.size(), 1u);
    const std::string& f = sink.fragments[0];
    EXPECT_EQ(f.rfind(run("#CCCCCC") + "</font>" + run("#CCCCCC") +
                          "You&nbsp;scan&nbsp;your&nbsp;surroundings...<br></font>" +
                          run("#CCCCCC") + "North:<br>",
                      0),
              0u);
    // the north exit leaves the area: nobody seen there
    EXPECT_NE(f.find("North:<br>&nbsp;&nbsp;&nbsp;&nbsp;You&nbsp;see&nbsp;no&nbsp;one&nbsp;here."
                     "&nbsp;<br>"),
              std::string::npos);
    EXPECT_NE(f.find("West:<br>"), std::string::npos);
    // 3002 has no east exit, so no East heading appears.
    EXPECT_EQ(f.find("East:"), std::string::npos);
    EXPECT_TRUE(f.ends_with("<BR></font>"));

    sink.clear();
    scanRoom(model, sink, "nowhere");
    // An unknown room emits nothing, not even the opening line.
    EXPECT_TRUE(sink.fragments.empty());
}

TEST(ExplorerLook, ShowsDescriptionHealthWornInWearOrderAndInventory) {
    AreaModel model = smallArea();
    RecordingSink sink;
    // The name matches regardless of case; true means a mobile was found and its view was emitted.
    ASSERT_TRUE(lookAtMobile(model, "3002", "GUARD", sink));
    ASSERT_EQ(sink.fragments.size(), 8u);
    EXPECT_EQ(sink.fragments[0], run("#CCCC66") + "A&nbsp;stern&nbsp;guard.</font>");
    EXPECT_EQ(sink.fragments[1], "<br>");
    EXPECT_EQ(sink.fragments[2], run("#990000") + "the&nbsp;guard</font>");
    EXPECT_EQ(sink.fragments[3], run("#990000") + " &nbsp;is in perfect health.<br></font>");
    EXPECT_EQ(sink.fragments[4], "<br>");
    EXPECT_EQ(sink.fragments[5], run("#990000") + "</font>" + run("#009999") +
                                     "the&nbsp;guard&nbsp;is&nbsp;using:&nbsp;<BR></font>");
    // wear locations sort as text, so "16" (wielded) comes before "5" (worn on body); labels
    // are padded to 35 characters
    auto pad = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += "&nbsp;";
        return s;
    };
    // Each label plus its padding fills 21 visible characters: `<wielded>` is 9 plus 12, and
    // `<worn on body>` is 14 plus 7.
    EXPECT_EQ(sink.fragments[6], run("#CCCC66") + "</font>" + run("green") +
                                     "&#60;wielded&#62;</font>" + run("#CCCC66") + pad(12) +
                                     "a&nbsp;long&nbsp;sword<BR></font>" + run("green") +
                                     "&#60;worn&nbsp;on&nbsp;body&#62;</font>" + run("#CCCC66") +
                                     pad(7) + "a&nbsp;breastplate<BR><BR></font>");
    // the "-1" item is carried, under the inventory
    EXPECT_EQ(sink.fragments[7],
              run("#CCCCCC") + "</font>" + run("#009999") +
                  "You&nbsp;peek&nbsp;at&nbsp;the&nbsp;inventory:&nbsp;<BR></font>" +
                  run("#CCCCCC") + pad(4) + "a&nbsp;loaf&nbsp;of&nbsp;bread<BR><BR></font>");
}

TEST(ExplorerLook, InventoryOnlyShowsNoUsingBlock) {
    AreaModel model = smallArea();
    // Both entries are the same loaf, one stored at -1 and one with no location at all.
    model.mobResets[0].equipment = {worn("3022", "-1"), worn("3022", "")};
    RecordingSink sink;
    ASSERT_TRUE(lookAtMobile(model, "3002", "guard", sink));
    // With nothing worn the using block is left out, giving two fewer fragments than the 8 above.
    ASSERT_EQ(sink.fragments.size(), 6u);
    EXPECT_EQ(sink.joined().find("is&nbsp;using"), std::string::npos);
    // a given object stored without a wear location is carried, not worn
    EXPECT_EQ(
        sink.fragments[5],
        run("#CCCCCC") + "</font>" + run("#009999") +
            "You&nbsp;peek&nbsp;at&nbsp;the&nbsp;inventory:&nbsp;<BR></font>" + run("#CCCCCC") +
            "&nbsp;&nbsp;&nbsp;&nbsp;a&nbsp;loaf&nbsp;of&nbsp;bread<BR>&nbsp;&nbsp;&nbsp;&nbsp;"
            "a&nbsp;loaf&nbsp;of&nbsp;bread<BR><BR></font>");
}

TEST(ExplorerLook, CountedNamesSubstringsAndMisses) {
    AreaModel model = smallArea();
    struct Case {
        const char* room;
        const char* argument;
        const char* shows; // short description expected, or nullptr for nothing
    } cases[] = {
        {"3002", "guard", "the&nbsp;guard"},
        {"3002", "2.guard", "the&nbsp;cityguard"}, // bodyguard matches by substring
        {"3002", "3.guard", nullptr},
        {"3002", "0.guard", nullptr},
        {"3002", "city", "the&nbsp;cityguard"},
        {"3002", "dragon", nullptr},
        {"3001", "guard", nullptr},
        {"", "guard", nullptr},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        // The sink receives nothing on a miss, and false is returned.
        const bool shown = lookAtMobile(model, c.room, c.argument, sink);
        EXPECT_EQ(shown, c.shows != nullptr) << c.room << " " << c.argument;
        if (c.shows) {
            ASSERT_GE(sink.fragments.size(), 3u);
            // Fragment 2 carries the chosen mobile's short description, which shows which one
            // N.name picked.
            EXPECT_EQ(sink.fragments[2], run("#990000") + c.shows + "</font>") << c.argument;
        } else {
            EXPECT_TRUE(sink.fragments.empty()) << c.argument;
        }
    }
}

TEST(ExplorerLook, EachOfTwoLikeMobilesShowsItsOwnEquipment) {
    AreaModel model = smallArea();
    // Two resets of one vnum into the same room, each with different gear.
    model.mobResets = {makeMobReset("3010", "3002", {worn("3020", "16")}),
                       makeMobReset("3010", "3002", {worn("3021", "5")})};
    RecordingSink first;
    // 1.guard picks the first reset's mobile and so only the sword; 2.guard picks the second and
    // only the breastplate.
    ASSERT_TRUE(lookAtMobile(model, "3002", "1.guard", first));
    EXPECT_NE(first.joined().find("long&nbsp;sword"), std::string::npos);
    EXPECT_EQ(first.joined().find("breastplate"), std::string::npos);
    RecordingSink second;
    ASSERT_TRUE(lookAtMobile(model, "3002", "2.guard", second));
    EXPECT_EQ(second.joined().find("long&nbsp;sword"), std::string::npos);
    EXPECT_NE(second.joined().find("breastplate"), std::string::npos);
}

TEST(ExplorerLook, MissingObjectLeavesTheLabelAlone) {
    AreaModel model = smallArea();
    model.mobResets[0].equipment = {worn("404", "0"), worn("3020", "25")};
    RecordingSink sink;
    ASSERT_TRUE(lookAtMobile(model, "3002", "guard", sink));
    // Seven fragments: with no carried items left, the inventory block is not emitted.
    ASSERT_EQ(sink.fragments.size(), 7u);
    // label of 0 then (no object) straight on to the object at the unlabelled location 25
    EXPECT_EQ(sink.fragments[6], run("#CCCC66") + "</font>" + run("green") +
                                     "&#60;used&nbsp;as&nbsp;light&#62;</font>" + run("#CCCC66") +
                                     "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;a&nbsp;long&nbsp;sword"
                                     "<BR><BR></font>");
}

// Vnums need not be unique, so every reset in the room stands for each mobile of its vnum:
// resets in file order, and under each the mobiles in model order. A room full of
// duplicates (here 300 mobiles of one vnum, each reset 300 times) still finds the exact one.
TEST(ExplorerLook, CountsThroughManyDuplicatesInResetThenModelOrder) {
    constexpr int kCopies = 300;
    AreaModel model = smallArea();
    model.mobiles.clear();
    model.mobResets.clear();
    for (int i = 0; i < kCopies; ++i)
        model.mobiles.push_back(makeMobile("500", "orc", "orc" + std::to_string(i), ""));
    model.mobiles.push_back(makeMobile("500", "troll", "a troll", ""));
    model.objects.push_back(makeObject("600", "a club"));
    for (int i = 0; i < kCopies; ++i) {
        // Odd i sends the bare reset to 3001, so 3002 gets 150 bare and 300 geared resets, 450 in
        // all, ordered: i=0 bare, i=0 geared, i=1 geared, i=2 bare, and so on.
        model.mobResets.push_back(makeMobReset("500", i % 2 ? "3001" : "3002"));
        // The club is worn at location i % 20, so every geared reset carries it.
        model.mobResets.push_back(
            makeMobReset("500", "3002", {worn("600", std::to_string(i % 20))}));
    }
    // Resets in room 3002: even i give two (one bare, one with gear), odd i one with gear.
    const struct {
        int wanted;
        const char* shows;
        bool withClub;
    } cases[] = {
        {1, "orc0", false},
        {kCopies, "orc299", false},
        {kCopies + 1, "orc0", true},
        {3 * kCopies + 7, "orc6", false},
        {(3 * kCopies / 2) * kCopies, "orc299", true},
        {(3 * kCopies / 2) * kCopies + 1, nullptr, false},
    };
    // Each of the 450 resets covers all 300 orcs, so each reset spans 300 numbers. 301 is orc0 of
    // the i=0 geared reset. 907 is seventh in the fourth reset (i=2 bare), giving orc6. 135000 is
    // the last orc of the last reset, and 135001 is past the end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        RecordingSink sink;
        // The troll shares the vnum but not the name, so it never counts toward N.orc.
        const bool shown = lookAtMobile(model, "3002", std::to_string(c.wanted) + ".orc", sink);
        ASSERT_EQ(shown, c.shows != nullptr);
        if (!c.shows)
            continue;
        EXPECT_EQ(sink.fragments[2], run("#990000") + c.shows + "</font>");
        EXPECT_EQ(sink.joined().find("a&nbsp;club") != std::string::npos, c.withClub);
    }
    RecordingSink troll;
    // There is one troll per reset, so 450.troll lands in the last reset, the i=299 geared one,
    // which carries the club.
    ASSERT_TRUE(lookAtMobile(model, "3002", "450.troll", troll));
    EXPECT_NE(troll.joined().find("a&nbsp;club"), std::string::npos);
}
