/*
 * Checks what writeArea produces: the exact layout of each section, both line-end styles, and that
 * a written file read back through the loader gives the same model or the same text again. Helpers
 * build minimal mobile and ground-object resets and cut out the body of the #RESETS section, so
 * whole reset orders can be compared. Several tests show that writing also changes the model
 * passed in, regenerating flag texts and filling defaults. Others check that no written line ends
 * in a blank, so a reload and resave leaves the text unchanged.
 */
#include "core/format/AreaWriter.h"

#include "AreaTextTesting.h"
#include "core/format/AreaReader.h"

#include <gtest/gtest.h>

using namespace area;
using area::testing::readText;

namespace {

// Returns the text after "#RESETS\r\n" up to and including the CR LF before the closing S line.
// The 9 is the length of that header, and the +2 keeps the last reset's CR LF. Assumes DOS line
// ends and a #RESETS section present.
std::string resetsOf(const std::string& text) {
    std::size_t from = text.find("#RESETS\r\n");
    return text.substr(from + 9, text.find("\r\nS\r\n", from) + 2 - from - 9);
}

// A mobile reset with limit 1 in room 10, written as "M 0 <vnum> 1 10 *".
MobReset mob(const char* vnum) {
    MobReset m;
    m.mobVnum = vnum;
    m.limit = "1";
    m.roomVnum = "10";
    return m;
}

// A ground-object reset in room 10, anchored to the given mobile vnum, or to none when that is
// empty.
GroundObjectReset ground(const char* obj, const char* anchor) {
    return {obj, "10", anchor, ""};
}

} // namespace

// resetToNew leaves one room, so this shows the smallest whole file. Every other section is
// written empty, and the header still pads its empty creator to its column.
TEST(AreaWriter, OneEmptyRoom) {
    AreaModel model;
    model.resetToNew();
    model.rooms[0].vnum = "100";
    EXPECT_EQ(writeArea(model, LineEnds::Dos), "#AREA {}         ~\r\n"
                                               "#AREADATA\r\n"
                                               "S\r\n"
                                               "#MOBILES\r\n"
                                               "#0\r\n"
                                               "#OBJECTS\r\n"
                                               "#0\r\n"
                                               "#ROOMS\r\n"
                                               "#100\r\n"
                                               "~\r\n"
                                               "\r\n"
                                               "~\r\n"
                                               "0 0 0\r\n"
                                               "S\r\n"
                                               "#0\r\n"
                                               "#RESETS\r\n"
                                               "S\r\n"
                                               "\r\n"
                                               "#SPECIALS\r\n"
                                               "S\r\n"
                                               "\r\n"
                                               "#$\r\n");
}

TEST(AreaWriter, UnixStyleHasNoCarriageReturn) {
    AreaModel model;
    model.resetToNew();
    // The description holds a CR LF inside it, and Unix style turns that into LF as well.
    model.rooms[0].description = "Line one.\r\nLine two.";
    std::string text = writeArea(model, LineEnds::Unix);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find("Line one.\nLine two.\n~\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n#$\n"));
}

// A leading '#' is dropped from mobile keywords and from each description line, where it could be
// read as a record start. Exit texts keep theirs, and the reader still finds exactly one mobile.
TEST(AreaWriter, HashesLeaveTheTextsThatCouldPoseAsRecords) {
    AreaModel model;
    model.resetToNew();
    Mobile m;
    m.vnum = "1";
    m.keywords = "#guard";
    m.description = "#1 in the city\r\n#0";
    model.mobiles.push_back(m);
    model.rooms[0].exits[0] = {"Door #2", "door", "", "", "5"};
    std::string text = writeArea(model, LineEnds::Dos);
    EXPECT_NE(text.find("\r\nguard~\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1 in the city\r\n0\r\n~\r\n"), std::string::npos);
    EXPECT_NE(text.find("Door #2"), std::string::npos) << "exit texts keep their '#'";
    AreaModel back = readText(text);
    EXPECT_EQ(back.mobiles.size(), 1u);
    // The exit was given an empty lock state, which reads back as "0".
    EXPECT_EQ(back.rooms[0].exits[0].lockState, "0");
}

// A text read to its '~' may hold a line ending in " #": dropping the '#' must not leave the
// blank at the line's end, or the next load would drop it and the next save differ.
TEST(AreaWriter, ALineThatLosesItsLastHashLosesTheBlanksBeforeIt) {
    // The object's fourth text runs over two lines up to its '~', and the first of those lines
    // ends in " #".
    AreaModel model = readText("#OBJECTS\n#1\nkey~\na key~\nA key lies here.~\n"
                               "it reads #\nno more~\ntrash 0 0\n0 0 0 0\n1 0 0\n#0\n");
    ASSERT_EQ(model.objects.size(), 1u);
    std::string once = writeArea(model, LineEnds::Dos);
    EXPECT_NE(once.find("\r\nit reads\r\nno more~\r\n"), std::string::npos);
    // normalizeAreaText leaves the written text as is, and a second read and write gives the same
    // bytes.
    EXPECT_EQ(normalizeAreaText(once), once);
    AreaModel again = readText(once);
    EXPECT_EQ(writeArea(again, LineEnds::Dos), once);
}

// The creator is padded to eight characters; a longer one gets a single blank. Bob takes five
// blanks, Seven77 one, Eight888 and Elevenchars one each. Reading back always splits creator from
// name.
TEST(AreaWriter, AreaHeaderColumns) {
    struct Case {
        const char* creator;
        const char* line;
    } cases[] = {
        {"Bob", "#AREA {1 5} Bob     Town~"},
        {"Seven77", "#AREA {1 5} Seven77 Town~"},
        {"Eight888", "#AREA {1 5} Eight888 Town~"},
        {"Elevenchars", "#AREA {1 5} Elevenchars Town~"},
    };
    for (const Case& c : cases) {
        AreaModel model;
        model.header = {"1 5", c.creator, "Town"};
        std::string text = writeArea(model, LineEnds::Dos);
        EXPECT_TRUE(text.starts_with(std::string(c.line) + "\r\n")) << c.creator;
        AreaModel back = readText(text);
        EXPECT_EQ(back.header.creator, c.creator) << "creator and name stay apart";
        EXPECT_EQ(back.header.name, "Town");
    }
}

// Here an L line appears only for legend values 1 and 3, not for empty, 0 or 5. A Q line appears
// only for qualities 49 and 90, not for empty or 50.
TEST(AreaWriter, OptionalMobileAndObjectLines) {
    struct Case {
        const char* legend;
        bool line;
    } legends[] = {{"", false}, {"0", false}, {"1", true}, {"3", true}, {"5", false}};
    for (const Case& c : legends) {
        AreaModel model;
        Mobile m;
        m.vnum = "1";
        m.legendTeam = c.legend;
        model.mobiles.push_back(m);
        std::string text = writeArea(model, LineEnds::Dos);
        EXPECT_EQ(text.find("\r\nL ") != std::string::npos, c.line) << c.legend;
    }
    struct Quality {
        const char* quality;
        bool line;
    } qualities[] = {{"", false}, {"50", false}, {"49", true}, {"90", true}};
    for (const Quality& c : qualities) {
        AreaModel model;
        Object o;
        o.vnum = "1";
        o.quality = c.quality;
        model.objects.push_back(o);
        std::string text = writeArea(model, LineEnds::Dos);
        EXPECT_EQ(text.find("\r\nQ ") != std::string::npos, c.line) << c.quality;
    }
}

// writeArea rewrites the model it is given. Room flag bits 6 give "2|4", act bits 65 give "1|64",
// and the stale text is replaced. Missing sector, lock and key become "0", and an empty wear
// location becomes "-1".
TEST(AreaWriter, RegeneratesFlagTextsAndNormalizesTheModel) {
    AreaModel model;
    model.resetToNew();
    model.rooms[0].roomFlagBits = 9;
    model.rooms[0].roomFlags = "stale";
    Room room;
    room.vnum = "5";
    room.roomFlagBits = 6;
    room.exits[2].toRoom = "6";
    model.rooms.push_back(room);
    Mobile m;
    m.vnum = "1";
    m.actBits = 65;
    model.mobiles.push_back(m);
    MobReset reset = mob("1");
    reset.equipment.push_back({"7", "0", "", false});
    reset.equipment.push_back({"8", "0", "5", true});
    model.mobResets.push_back(reset);
    writeArea(model, LineEnds::Dos);
    EXPECT_EQ(model.rooms[0].roomFlags, "0") << "the placeholder room";
    EXPECT_EQ(model.rooms[1].roomFlags, "2|4");
    EXPECT_EQ(model.rooms[1].sector, "0");
    EXPECT_EQ(model.rooms[1].exits[2].lockState, "0");
    EXPECT_EQ(model.rooms[1].exits[2].keyVnum, "0");
    EXPECT_EQ(model.mobiles[0].actFlags, "1|64");
    EXPECT_EQ(model.mobResets[0].equipment[0].wearLocation, "-1");
    EXPECT_FALSE(model.mobResets[0].equipment[1].given) << "a wear location means worn";
}

// Each equipment entry gives one line after its M line, in the order held: E with the wear
// location, or G with only object and second value.
TEST(AreaWriter, EquipmentLines) {
    AreaModel model;
    MobReset reset = mob("1");
    reset.equipment = {{"7", "0", "16", false}, {"8", "0", "-1", true}, {"9", "2", "5", false}};
    model.mobResets.push_back(reset);
    EXPECT_EQ(resetsOf(writeArea(model, LineEnds::Dos)),
              "M 0 1 1 10 *\r\nE 0 7 0 16\r\nG 0 8 0\r\nG 0 9 2\r\n");
}

// An O line anchored to a mobile closes that mobile's block, right before the next M line.
TEST(AreaWriter, ObjectResetsCloseTheirMobilesBlock) {
    // A ground reset without an anchor is written before every M line. Anchored ones and container
    // resets follow the anchor's own equipment lines.
    AreaModel model;
    model.mobResets = {mob("3001"), mob("3002"), mob("3003")};
    model.mobResets[0].equipment.push_back({"7", "0", "16", false});
    model.groundObjectResets = {ground("20", "3001"), ground("21", "3001"), ground("22", "")};
    model.containerResets = {ground("30", "3001")};
    std::string expected = "O 0 22 0 10 *\r\n"
                           "M 0 3001 1 10 *\r\n"
                           "E 0 7 0 16\r\n"
                           "O 0 20 0 10 *\r\n"
                           "O 0 21 0 10 *\r\n"
                           "P 0 30 0 10 *\r\n"
                           "M 0 3002 1 10 *\r\n"
                           "M 0 3003 1 10 *\r\n";
    // A reread and rewrite must give this same order, and an empty anchor must read back empty.
    std::string text = writeArea(model, LineEnds::Dos);
    EXPECT_EQ(resetsOf(text), expected);
    AreaModel back = readText(text);
    EXPECT_EQ(resetsOf(writeArea(back, LineEnds::Dos)), expected) << "order is stable";
    EXPECT_EQ(back.groundObjectResets[0].anchorMobVnum, "") << "no anchor stays no anchor";
}

// The anchor names a whole vnum: "M 0 300" is not the line of mobile 3001.
TEST(AreaWriter, AnchorMatchesTheWholeMobileVnum) {
    AreaModel model;
    model.mobResets = {mob("300"), mob("3001"), mob("3002")};
    model.groundObjectResets = {ground("20", "300")};
    std::string text = writeArea(model, LineEnds::Dos);
    EXPECT_EQ(resetsOf(text), "M 0 300 1 10 *\r\nO 0 20 0 10 *\r\nM 0 3001 1 10 *\r\n"
                              "M 0 3002 1 10 *\r\n");
    // The reader takes the anchor back from the M line the O line follows.
    EXPECT_EQ(readText(text).groundObjectResets[0].anchorMobVnum, "300");
}

// Missing profits default to 150 and 50, missing hours to 0 and 23, and empty types to 0. A blank
// line separates shops, and "0" then ends the section.
TEST(AreaWriter, ShopDefaultsAndSeparators) {
    AreaModel model;
    Shop a;
    a.keeperVnum = "3001";
    a.buyTypes = {"5", "", "", "", "9"};
    Shop b = a;
    b.keeperVnum = "3002";
    b.profitBuy = "120";
    model.shops = {a, b};
    std::string text = writeArea(model, LineEnds::Dos);
    EXPECT_NE(text.find("#SHOPS\r\n3001\r\n5 0 0 0 9\r\n150 50\r\n0 23\r\n\r\n3002\r\n5 0 0 0 9\r\n"
                        "120 50\r\n0 23\r\n0\r\n\r\n#SPECIALS\r\n"),
              std::string::npos);
}

// With nothing set the section is just "S". A jail room writes an O line with -1 in every other
// place, and a seeker writes a K line whose empty command and mob leave blanks.
TEST(AreaWriter, AreaDataLinesOnlyWhenSet) {
    AreaModel model;
    EXPECT_NE(writeArea(model, LineEnds::Dos).find("#AREADATA\r\nS\r\n"), std::string::npos);
    model.areaData.jailRoom = "5";
    model.areaData.seekerCondition = "1";
    model.areaData.seekerText = "Hi";
    EXPECT_NE(writeArea(model, LineEnds::Dos)
                  .find("#AREADATA\r\nO -1 5 -1 -1 -1\r\nK 1   -1 Hi~\r\nS\r\n"),
              std::string::npos);
}

// No line ends in a blank, or a load would change it and the next save would differ.
TEST(AreaWriter, LinesNeverEndInABlank) {
    // Trailing blanks in the description, an empty special name and a default mobile would each
    // end a line in a blank if written as they stand.
    AreaModel model;
    model.resetToNew();
    model.rooms[0].description = "Trailing   \r\nblanks ";
    model.specials.push_back({"1", ""});
    Mobile m;
    m.vnum = "1";
    model.mobiles.push_back(m);
    std::string text = writeArea(model, LineEnds::Dos);
    EXPECT_EQ(text.find(" \r\n"), std::string::npos);
    EXPECT_EQ(normalizeAreaText(text), text);
}

// The writer's size estimate must hold every text: a model of long texts and full flag sets.
TEST(AreaWriter, LargeTextsAreWrittenWhole) {
    // 4294967295 sets all 32 bits, giving the longest flag texts, and the descriptions run to
    // 100000 and 50000 characters.
    AreaModel model;
    Mobile m;
    m.vnum = "1";
    m.actBits = 4294967295.0;
    m.affectBits = 4294967295.0;
    m.description = std::string(100000, 'd');
    model.mobiles.push_back(m);
    Room r;
    r.vnum = "2";
    r.roomFlagBits = 4294967295.0;
    r.description = std::string(50000, 'r');
    model.rooms.push_back(r);
    std::string text = writeArea(model, LineEnds::Dos);
    AreaModel back = readText(text);
    ASSERT_EQ(back.mobiles.size(), 1u);
    EXPECT_EQ(back.mobiles[0].description, m.description);
    EXPECT_EQ(back.mobiles[0].affectBits, 4294967295.0);
    EXPECT_EQ(back.rooms.at(0).description, r.description);
    EXPECT_EQ(back.rooms.at(0).roomFlagBits, 4294967295.0);
}

// A keeper line that is empty would be skipped on reading and one that is "0" would end
// the section: either would shift every later shop, so such a shop is not written.
TEST(AreaWriter, ShopWithoutKeeperIsLeftOut) {
    // Shop "empty" has no keeper and b has keeper "0", so both are left out. c's unset buy profit
    // reads back as the default 150.
    AreaModel model;
    Shop a, b, c;
    a.keeperVnum = "3001";
    c.keeperVnum = "3003";
    b.keeperVnum = "0";
    Shop empty;
    model.shops = {a, empty, b, c};
    AreaModel back = readText(writeArea(model, LineEnds::Dos));
    ASSERT_EQ(back.shops.size(), 2u);
    EXPECT_EQ(back.shops[0].keeperVnum, "3001");
    EXPECT_EQ(back.shops[1].keeperVnum, "3003");
    EXPECT_EQ(back.shops[1].profitBuy, "150");
}
