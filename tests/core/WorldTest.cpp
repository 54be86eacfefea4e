// The world: areas opened from a folder or an area list, the vnum index, references across
// areas and the check with the world in view.

#include "core/world/World.h"

#include "../RealAreasFolder.h"
#include "core/check/FindingText.h"
#include "core/world/References.h"
#include "core/world/WorldCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

using namespace area;
namespace fs = std::filesystem;

namespace {

// Writes small area files into a temporary folder and opens them as a world. It checks how an area
// list or a folder is read, what is skipped or missing and why, the vnum index for each kind, and
// references across areas, both as listed directly and through ReferenceIndex. It also checks what
// the world check reports. Helpers build area text section by section; the WorldFiles fixture
// writes three areas and an area list for each test and removes the folder afterwards.
// Parameterised tests run over real area folders and are skipped when those are absent.
std::string mobile(int vnum) {
    return "#" + std::to_string(vnum) +
           "\nguard~\na guard~\nA guard stands here.\n~\nHe looks bored.\n~\n1 0 0 S\n10 0 0\n"
           "0d0+0 0d0+0 0 0\n0 0 1\nR 0\nC 3\n";
}

// The type defaults to 18 and is written as the first number on the line after the descriptions.
std::string object(int vnum, int type = 18) {
    return "#" + std::to_string(vnum) + "\nkey~\na key~\nA key lies here.~\n~\n" +
           std::to_string(type) + " 0 1\n0 0 0 0\n1 10 0\n";
}

// A room and its exits: {direction, "lock key to"}.
std::string room(int vnum, std::vector<std::pair<int, std::string>> exits = {}) {
    // Each exit adds a D line with its direction, an empty description, the keyword door and the
    // "lock key to" numbers as given.
    std::string out = "#" + std::to_string(vnum) + "\nA room~\nA room.\n~\n0 0 1\n";
    for (const auto& [direction, numbers] : exits)
        out += "D" + std::to_string(direction) + "\n~\ndoor~\n" + numbers + "\n";
    return out + "S\n";
}

std::string areaText(const std::string& name, const std::string& mobiles,
                     const std::string& objects, const std::string& rooms,
                     const std::string& resets = "", const std::string& shops = "",
                     const std::string& specials = "") {
    // The sections always come in this fixed order, each closed by the end marker the text uses
    // for it (#0, S or 0), and the file ends with #$.
    return "#AREA {1 10} Tester  " + name + "~\n#MOBILES\n" + mobiles + "#0\n#OBJECTS\n" + objects +
           "#0\n#ROOMS\n" + rooms + "#0\n#RESETS\n" + resets + "S\n#SHOPS\n" + shops +
           "0\n#SPECIALS\n" + specials + "S\n#$\n";
}

// alpha: rooms 100 and 101. Room 100's door north leads into beta's room 200 and needs beta's
// key 250; room 101 leads east into beta's 201, whose way back leads to 200 instead, and
// north to room 999 that no area has. Its resets load beta's mobile and object and close
// beta's door.
// beta: rooms 200 and 201, mobile 250 with a shop, object 250.
// gamma (not in the area list): room 100 again.
class WorldFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name make each folder unique, so tests running at the same time
        // never share files.
        dir_ = fs::temp_directory_path() /
               ("world-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // Alpha's room 100 exits north with lock 1 and key 250 into beta's 200. Its resets load
        // beta's mobile 250 into 100, give it object 250, put object 250 in room 101 and set door
        // 2 of beta's room 200.
        write("alpha.are",
              areaText("Alpha", mobile(150), "",
                       room(100, {{0, "1 250 200"}}) + room(101, {{1, "0 0 201"}, {0, "0 0 999"}}),
                       "M 0 250 1 100 *beta's guard\nG 0 250 0\nO 0 250 0 101 *beta's key\n"
                       "D 0 200 2 1 *beta's door\n"));
        // Beta's room 200 exits south to alpha's 100 with key 250. The shop line names keeper 250,
        // and the special names alpha's mobile 150.
        write("beta.are", areaText("Beta", mobile(250), object(250),
                                   room(200, {{2, "1 250 100"}}) + room(201, {{3, "0 0 200"}}),
                                   "M 0 150 1 200 *alpha's guard\n",
                                   "250\n1 2 0 0 0\n150 50\n0 23\n", "M 150 spec_guard\n"));
        write("gamma.are", areaText("Gamma", "", "", room(100)));
        // The list mixes CRLF and LF line ends, pads one name with spaces, names lost.are, which
        // does not exist, and puts gamma after the $, so gamma must not load.
        write("area.lst", "alpha.are\r\n  beta.are \r\nlost.are\n$\ngamma.are\n");
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& name, const std::string& text) {
        // Binary mode writes the text byte for byte, so the line ends stay exactly as given.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    World open(const std::string& name = "") {
        // An empty name opens the folder itself instead of a file in it.
        WorldOpenResult opened = openWorld((name.empty() ? dir_ : dir_ / name).string());
        // EXPECT rather than ASSERT, so the world is still returned after a failure, and the
        // calling test can go on.
        EXPECT_TRUE(opened.ok) << opened.error;
        return std::move(opened.world);
    }
    fs::path dir_;
};

std::vector<std::string> names(const World& world) {
    std::vector<std::string> out;
    for (const WorldArea& area : world.areas)
        out.push_back(area.fileName);
    return out;
}

std::vector<std::string> texts(const World& world, const std::vector<Reference>& refs) {
    std::vector<std::string> out;
    // Each reference line is prefixed by the name of the area that holds the reference.
    for (const Reference& r : refs)
        out.push_back(world.areas[r.area].fileName + ": " + referenceText(world, r));
    return out;
}

std::vector<std::string> findingTexts(const World& world, const std::vector<WorldFinding>& all,
                                      std::string_view rule) {
    std::vector<std::string> out;
    for (const WorldFinding& wf : all)
        if (wf.finding.rule == rule)
            out.push_back(world.areas[wf.area].fileName + ": " + wf.finding.message);
    return out;
}

} // namespace

TEST(AreaList, NamesOneFileALineUntilTheDollar) {
    // Carriage returns, blank lines and surrounding whitespace are dropped, and reading stops at
    // the $, so c.are is never named.
    EXPECT_EQ(readAreaList("a.are\r\n\n  b.are\t\r\n$\nc.are\n"),
              (std::vector<std::string>{"a.are", "b.are"}));
    // A last name without a line end still counts.
    EXPECT_EQ(readAreaList("a.are"), (std::vector<std::string>{"a.are"}));
    EXPECT_TRUE(readAreaList("$\n").empty());
    EXPECT_TRUE(readAreaList("").empty());
}

TEST_F(WorldFiles, AnAreaListLoadsWhatItNamesAndReportsWhatIsMissing) {
    World world = open("area.lst");
    EXPECT_EQ(names(world), (std::vector<std::string>{"alpha.are", "beta.are"}));
    // A named file that is absent is listed as missing and does not stop the others from loading.
    EXPECT_EQ(world.missing, (std::vector<std::string>{"lost.are"}));
    EXPECT_EQ(world.areas[1].model.header.name, "Beta");
    // Only alpha's room 100 is indexed, because gamma's copy comes after the $.
    EXPECT_EQ(world.rooms.find(100).size(), 1u) << "gamma is not in the list";
}

TEST_F(WorldFiles, AFolderLoadsEveryAreaFileAndOneBadFileStopsNoOther) {
    // The explicit length keeps the embedded NUL byte in the written file.
    write("broken.are", std::string("\0\xff\x01 no area at all", 19));
    write("notes.txt", "not an area\n");
    World world = open();
    // The .txt file is not taken, and the broken file still appears among the areas, in name
    // order.
    EXPECT_EQ(names(world),
              (std::vector<std::string>{"alpha.are", "beta.are", "broken.are", "gamma.are"}));
    for (const WorldArea& area : world.areas)
        EXPECT_TRUE(area.loaded) << area.fileName << ": " << area.error;
    EXPECT_TRUE(world.areas[2].model.rooms.empty());
    EXPECT_EQ(world.areas[3].model.rooms.size(), 1u);
    // The helpers write only \n, so the detected line ends are Unix.
    EXPECT_EQ(world.areas[0].lineEnds, LineEnds::Unix);
}

TEST_F(WorldFiles, NoWorldAtAllIsAnError) {
    WorldOpenResult opened = openWorld((dir_ / "nothing-here").string());
    EXPECT_FALSE(opened.ok);
    // The error names the path that was asked for.
    EXPECT_NE(opened.error.find("nothing-here"), std::string::npos);
}

// An area the folder or the list would give, left out without a word, is a world that
// quietly lacks it: each is reported with why.
TEST_F(WorldFiles, LinksThatLeadNowhereAreReportedWithTheReason) {
    // One link points at a file that does not exist, two links point at each other, and a folder
    // has a .are name; each has to be reported as skipped, with a reason.
    fs::create_symlink(dir_ / "gone.are", dir_ / "dangling.are");
    fs::create_symlink(dir_ / "loop-b.are", dir_ / "loop-a.are");
    fs::create_symlink(dir_ / "loop-a.are", dir_ / "loop-b.are");
    fs::create_directory(dir_ / "folder.are");
    const World world = open();
    EXPECT_EQ(names(world), (std::vector<std::string>{"alpha.are", "beta.are", "gamma.are"}));
    std::vector<std::string> skipped;
    for (const SkippedFile& file : world.skipped)
        skipped.push_back(file.name + ": " + file.reason);
    // Skipped entries come in name order, each with a reason in words.
    EXPECT_EQ(skipped, (std::vector<std::string>{
                           "dangling.are: a symbolic link to " + (dir_ / "gone.are").string() +
                               ", which is not there",
                           "folder.are: a folder, not an area file",
                           "loop-a.are: a loop of symbolic links",
                           "loop-b.are: a loop of symbolic links",
                       }));

    // From a list, the dangling link and the loop are skipped, while lost.are, which does not
    // exist at all, is counted as missing instead.
    write("links.lst", "dangling.are\nloop-a.are\nalpha.are\nlost.are\n");
    const World listed = open("links.lst");
    EXPECT_EQ(names(listed), (std::vector<std::string>{"alpha.are"}));
    EXPECT_EQ(listed.missing, (std::vector<std::string>{"lost.are"}));
    ASSERT_EQ(listed.skipped.size(), 2u);
    EXPECT_EQ(listed.skipped[1].reason, "a loop of symbolic links");
}

// "no such folder or area list" only when there is none; otherwise the reason.
TEST_F(WorldFiles, AListThatCannotBeReadSaysWhy) {
    fs::create_symlink(dir_ / "loop-b.lst", dir_ / "loop-a.lst");
    fs::create_symlink(dir_ / "loop-a.lst", dir_ / "loop-b.lst");
    write("locked.lst", "alpha.are\n");
    // Removing every permission makes the list unreadable for a normal user.
    fs::permissions(dir_ / "locked.lst", fs::perms::none);
    const struct {
        std::string name;
        const char* reason;
        bool rootReads;
    } cases[] = {
        {"loop-a.lst", "symbolic links", false},
        {"locked.lst", "Permission denied", true},
        {"alpha.are", "is an area file, not a folder or an area list", false},
        {"nothing-here", "no such folder or area list", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A process with effective user id 0 can read the file anyway, so that case cannot fail
        // there and is skipped.
        if (c.rootReads && ::geteuid() == 0)
            continue;
        const WorldOpenResult opened = openWorld((dir_ / c.name).string());
        EXPECT_FALSE(opened.ok);
        // The error must name both the file and the reason it could not be opened.
        EXPECT_NE(opened.error.find(c.name), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find(c.reason), std::string::npos) << opened.error;
    }
}

TEST(WorldNames, ALongNameIsCutToItsStartAndLength) {
    EXPECT_EQ(shortName("midgaard.are"), "midgaard.are");
    const std::string longName(200000, 'x');
    // A 200000-character name keeps its first 60 characters and then gives its length.
    EXPECT_EQ(shortName(longName), std::string(60, 'x') + "... (200000 characters)");
}

TEST_F(WorldFiles, TheIndexTellsWhichAreasHoldAVnum) {
    World world = open();
    // Turns each place into the file name of its area, in the order the index returns them.
    auto areasOf = [&](const WorldVnumIndex& index, std::int64_t vnum) {
        std::vector<std::string> out;
        for (const VnumPlace& place : index.find(vnum))
            out.push_back(world.areas[place.area].fileName);
        return out;
    };
    // A vnum held twice lists both areas that hold it.
    EXPECT_EQ(areasOf(world.rooms, 100), (std::vector<std::string>{"alpha.are", "gamma.are"}));
    EXPECT_EQ(areasOf(world.rooms, 201), (std::vector<std::string>{"beta.are"}));
    EXPECT_EQ(areasOf(world.mobiles, 250), (std::vector<std::string>{"beta.are"}));
    EXPECT_EQ(areasOf(world.objects, 250), (std::vector<std::string>{"beta.are"}));
    EXPECT_TRUE(areasOf(world.rooms, 999).empty());
}

TEST_F(WorldFiles, ReferencesListEveryPlaceInEveryArea) {
    World world = open("area.lst");
    // The world comes from the list, so gamma is absent and only alpha's and beta's references
    // appear, grouped by area.
    EXPECT_EQ(texts(world, references(world, VnumKind::Room, 200)),
              (std::vector<std::string>{"alpha.are: room 100: exit north",
                                        "alpha.are: door reset #1: sets a door of the room",
                                        "beta.are: room 201: exit west",
                                        "beta.are: mob reset #1: loads mobile 150 into the room"}));
    EXPECT_EQ(texts(world, references(world, VnumKind::Object, 250)),
              (std::vector<std::string>{"alpha.are: room 100: key of exit north",
                                        "alpha.are: mob reset #1: mobile 250 carries the object",
                                        "alpha.are: object reset #1: puts the object on the ground",
                                        "beta.are: room 200: key of exit south"}));
    EXPECT_EQ(texts(world, references(world, VnumKind::Mobile, 150)),
              (std::vector<std::string>{"beta.are: mob reset #1: loads mobile 150",
                                        "beta.are: special #1: mobile"}));
    EXPECT_EQ(texts(world, references(world, VnumKind::Mobile, 250)),
              (std::vector<std::string>{"alpha.are: mob reset #1: loads mobile 250",
                                        "beta.are: shop #1: keeper"}));
    // The prebuilt ReferenceIndex must give the same lines as a direct search for every kind and
    // each of these vnums, including 999, which no area holds.
    const ReferenceIndex index(world);
    for (VnumKind kind : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object})
        for (std::int64_t vnum : {100, 150, 200, 201, 250, 999})
            EXPECT_EQ(texts(world, index.find(kind, vnum)),
                      texts(world, references(world, kind, vnum)))
                << vnumKindName(kind) << " " << vnum;
}

TEST_F(WorldFiles, TheCheckSeesTheOtherAreas) {
    World world = open("area.lst");
    const std::vector<WorldFinding> findings = checkWorld(world);
    // Each record these rules would call missing is held by the other area, so in a world none of
    // them may fire.
    for (const char* rule : {"exit-other-area", "reset-missing-mobile", "reset-missing-object",
                             "door-key-missing", "shop-missing-mobile", "special-missing-mobile",
                             "door-no-reverse", "reset-missing-room", "reset-door-without-door"})
        EXPECT_TRUE(findingTexts(world, findings, rule).empty()) << rule;
    // Only 999 is held by no area.
    EXPECT_EQ(
        findingTexts(world, findings, "exit-missing-room"),
        (std::vector<std::string>{"alpha.are: exit north leads to room 999, which no area has"}));
    // Room 201's west exit goes to 200, not back to 100, so alpha's east exit is reported as not
    // coming back.
    EXPECT_EQ(findingTexts(world, findings, "exit-back-elsewhere"),
              (std::vector<std::string>{"alpha.are: exit east to room 201 of beta.are: its exit "
                                        "west leads to room 200, not back here"}));
}

TEST_F(WorldFiles, TheWorldFindsSharedVnumsAndOverlappingRanges) {
    World world = open();
    const std::vector<WorldFinding> findings = checkWorld(world);
    // The folder includes gamma, so its room 100 clashes with alpha's.
    EXPECT_EQ(findingTexts(world, findings, "world-duplicate-vnum"),
              (std::vector<std::string>{"gamma.are: room 100 is also in alpha.are"}));
    EXPECT_EQ(findingTexts(world, findings, "world-range-overlap"),
              (std::vector<std::string>{
                  "gamma.are: room vnums 100-199 overlap those of alpha.are (100-199)"}));
}

// Over real worlds: an exit into another area resolves to a room of the world, or the world
// check reports it as leading nowhere; a room other areas' exits enter lists those exits.
class RealWorld : public ::testing::TestWithParam<const char*> {};

TEST_P(RealWorld, ExitsAcrossAreasResolveOrAreReportedAndReferencesListThem) {
    const fs::path folder = area::testing::realAreasFolder() / GetParam();
    if (!fs::is_directory(folder))
        GTEST_SKIP() << "no real areas";
    WorldOpenResult opened = openWorld(folder.string());
    ASSERT_TRUE(opened.ok) << opened.error;
    const World& world = opened.world;
    // A real world is expected to hold more than ten areas.
    ASSERT_GT(world.areas.size(), 10u);

    const std::vector<WorldFinding> findings = checkWorld(world);
    // Each key is made of the area index, the room vnum and the exit direction, matching how exits
    // are looked up below.
    std::set<std::string> reportedNowhere; // "area room direction"
    for (const WorldFinding& wf : findings) {
        // Once the world is in view, no area may be told that an exit leads into another area.
        EXPECT_NE(wf.finding.rule, "exit-other-area") << wf.finding.message;
        if (wf.finding.rule == "exit-missing-room")
            reportedNowhere.insert(std::to_string(wf.area) + " " + wf.finding.vnum + " " +
                                   std::to_string(wf.finding.exit));
    }

    const ReferenceIndex index(world);
    std::size_t crossing = 0, checkedEntered = 0;
    for (std::size_t a = 0; a < world.areas.size(); ++a) {
        const AreaModel& model = world.areas[a].model;
        for (const Room& room : model.rooms)
            for (int d = 0; d < kDirectionCount; ++d) {
                const Exit& exit = room.exits[static_cast<std::size_t>(d)];
                auto to = vnumOf(exit.toRoom);
                // Skips unused exits, targets that are not numbers, and targets of 0 or below.
                if (!exit.inUse() || !to || *to <= 0)
                    continue;
                const std::span<const VnumPlace> held = world.rooms.find(*to);
                // An exit into a room its own area holds is not a crossing, even if another area
                // holds that vnum too.
                const bool inOwnArea =
                    std::any_of(held.begin(), held.end(), [&](auto& p) { return p.area == a; });
                if (inOwnArea)
                    continue;
                // A target held nowhere must have been reported as exit-missing-room under the
                // same key.
                if (held.empty()) {
                    EXPECT_TRUE(reportedNowhere.count(std::to_string(a) + " " + room.vnum + " " +
                                                      std::to_string(d)))
                        << world.areas[a].fileName << " room " << room.vnum << " exit " << d;
                    continue;
                }
                ++crossing;
                // The room entered lists this exit among its references.
                const std::vector<Reference> refs = index.find(VnumKind::Room, *to);
                EXPECT_TRUE(std::any_of(refs.begin(), refs.end(),
                                        [&](const Reference& r) {
                                            return r.area == a && r.place == ReferencePlace::Exit &&
                                                   r.detail == d &&
                                                   model.rooms[r.position].vnum == room.vnum;
                                        }))
                    << world.areas[a].fileName << " room " << room.vnum;
                ++checkedEntered;
            }
    }
    // Every crossing counted must also have been checked against the index.
    EXPECT_GT(crossing, 10u);
    EXPECT_EQ(checkedEntered, crossing);
}

// Runs the test over two real folders, each skipped if absent.
INSTANTIATE_TEST_SUITE_P(Folders, RealWorld, ::testing::Values("rom24", "merc21"));

// Midgaard seen with the rest of its world: nothing it names that another area holds is a
// finding.
TEST(RealWorldCheck, MidgaardHasNoFindingAboutARecordThatExistsElsewhere) {
    const fs::path folder = area::testing::realAreasFolder() / "rom24";
    if (!fs::is_directory(folder))
        GTEST_SKIP() << "no real areas";
    WorldOpenResult opened = openWorld(folder.string());
    ASSERT_TRUE(opened.ok);
    const World& world = opened.world;
    const std::vector<WorldFinding> findings = checkWorld(world);
    std::size_t midgaard = world.areas.size();
    for (std::size_t a = 0; a < world.areas.size(); ++a)
        if (world.areas[a].fileName == "midgaard.are")
            midgaard = a;
    // Midgaard must be present, or the checks below would look at nothing.
    ASSERT_LT(midgaard, world.areas.size());
    // Its mobiles are of another layout, kept unread: the index still knows them by #vnum.
    const std::span<const VnumPlace> guard = world.mobiles.find(3011);
    // Mobile 3011 is held once, by midgaard, and marked as kept.
    ASSERT_EQ(guard.size(), 1u);
    EXPECT_EQ(guard[0].area, midgaard);
    EXPECT_TRUE(guard[0].kept);
    // No midgaard finding may say that an exit leads elsewhere or that the area lacks a record
    // another area holds.
    for (const WorldFinding& wf : findings) {
        if (wf.area != midgaard)
            continue;
        EXPECT_NE(wf.finding.rule, "exit-other-area");
        EXPECT_EQ(wf.finding.message.find("which the area does not have"), std::string::npos)
            << wf.finding.message;
    }
}
