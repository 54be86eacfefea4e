// The area check against what the game's loader would choke on: one mistake a builder makes,
// planted at a time into the sample area, and the rule that must find it; the quick fixes;
// and no false alarms on other games' files.

#include "../RealAreasFolder.h"
#include "core/MemorySettings.h"
#include "core/check/AreaCheck.h"
#include "core/check/CheckFixes.h"
#include "core/check/CheckRules.h"
#include "core/check/FindingText.h"
#include "core/check/HiddenFindings.h"
#include "core/check/UnreadEntries.h"
#include "core/format/AreaReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace area;
namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The sample with LF line ends, so the mistakes below can be planted as written.
std::string sampleArea() {
    std::string text = readText(fs::path(AREABUILDER_SOURCE_DIR) / "examples/sample.are");
    std::erase(text, '\r');
    return text;
}

struct Checked {
    AreaModel model;
    std::string text;
    std::vector<Finding> findings;
};

Checked checkText(const std::string& raw) {
    Checked c;
    c.text = normalizeAreaText(raw);
    const LoadReport report = readArea(c.text, c.model);
    c.model.sortByVnumText();
    const std::vector<UnreadEntry> unread = unreadEntries(report);
    c.findings = checkArea({c.model, c.text, unread});
    return c;
}

std::string describe(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings)
        out += findingLine(f, "area") + "\n";
    return out;
}

std::string planted(std::string text, std::string_view from, std::string_view to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

const Finding* findRule(const std::vector<Finding>& findings, std::string_view rule) {
    auto hit = std::find_if(findings.begin(), findings.end(),
                            [&](const Finding& f) { return f.rule == rule; });
    return hit == findings.end() ? nullptr : &*hit;
}

struct Mistake {
    const char* name;
    const char* from;
    const char* to;
    const char* rule;
    const char* inMessage; // a part of the finding's message
};

// The mistakes a careful builder makes, each as this game's loader would meet it.
const Mistake kMistakes[] = {
    {"sex", "0 0 0\nR 24", "0 0 5\nR 24", "value-out-of-bounds", "sex 5 lies outside 0 to 2"},
    {"alignment", "1|4|64 0 0 S", "1|4|64 0 3500 S", "value-out-of-bounds",
     "alignment 3500 lies outside -1000 to 1000"},
    {"sector", "0 0 2\nD0\nThe path", "0 0 99\nD0\nThe path", "value-out-of-bounds",
     "sector 99 lies outside 0 to 13"},
    {"lock state", "1 0 8102", "9 0 8102", "value-out-of-bounds",
     "lock state 9 lies outside 0 to 8"},
    {"door reset state", "D 0 8101 0 1", "D 0 8101 0 9", "value-out-of-bounds",
     "door state 9 lies outside 0 to 2"},
    {"randomized exits", "R 0 8106 2", "R 0 8106 9", "value-out-of-bounds",
     "randomized exit count 9 lies outside 0 to 6"},
    {"shop hours", "20 6\n0", "30 6\n0", "value-out-of-bounds",
     "opening hour 30 lies outside 0 to 23"},
    {"negative profit", "120 60", "-120 60", "value-out-of-bounds",
     "buying profit -120 is below 0"},
    {"not an NPC", "1|4|64 0 0 S", "4|64 0 0 S", "mobile-not-npc", "lacks ACT_IS_NPC"},
    {"text after a tilde", "a grey seagull~", "a grey seagull~ oops", "text-after-tilde",
     "\"oops\""},
    {"room without S", "0 0 8109\nS\n#8101", "0 0 8109\n#8101", "room-no-end",
     "room 8100 has no closing S line"},
    {"exit D7", "D2\n~\n~\n0 0 8109", "D7\n~\n~\n0 0 8109", "exit-bad-direction", "D7"},
    {"exit twice", "0 0 8109\nS\n#8101", "0 0 8109\nD2\n~\n~\n0 0 8101\nS\n#8101", "exit-duplicate",
     "exit south stands twice"},
    {"broken flags line", "0 0 2\nD0\nThe path", "x 0 2\nD0\nThe path", "value-not-number",
     "\"x 0 2\""},
    {"lock not a number", "1 0 8102", "x 0 8102", "value-not-number", "lock state \"x\""},
    {"object value", "0 0 200 0", "0 0 abc 0", "value-not-number", "value 2 \"abc\""},
    {"container flags", "200 1 8100 0", "200 1|x 8100 0", "value-not-number",
     "value 1 \"1|x\" is no flag set of numbers"},
    {"fountain room", "15 8 0\n200 1 8100 0", "25 8 0\n0 0 0 1|4-x", "value-not-number",
     "value 3 room \"x\""},
    {"apply type", "A 18 2", "A x 2", "value-not-number", "apply location \"x\""},
    {"limit reached", "M 0 8102 1 8106", "M 0 8101 1 8105 *again\nM 0 8102 1 8106",
     "reset-limit-reached", "limit of 1, which its 1 earlier M reset already reach"},
    {"help without level", "0 STORMWATCH LIGHTHOUSE~", "STORMWATCH LIGHTHOUSE~", "help-no-level",
     "does not start with its level"},
    {"help quote", "-1 'LAMP ROOM'~", "-1 'LAMP ROOM~", "help-keyword-quote", "single quote"},
    {"help dollar", "-1 'LAMP ROOM'~", "-1 $LAMP~", "help-keyword-dollar", "\"$LAMP\""},
    {"level range without braces", "#AREA {5 15} Maren", "#AREA 5 15 Maren", "area-header",
     "no level range in braces"},
    {"unread line", "0 0 8109\nS\n#8101", "0 0 8109\nH 110 90\nS\n#8101", "unread-line", "at line"},
};

class MistakeTest : public ::testing::TestWithParam<Mistake> {};

} // namespace

TEST(AreaCheckRules, TheSampleAreaGivesNoneOfTheNewRules) {
    Checked c = checkText(sampleArea());
    std::vector<std::string> rules;
    for (const Finding& f : c.findings)
        rules.emplace_back(f.rule);
    EXPECT_EQ(rules, (std::vector<std::string>{"one-way-exit", "one-way-exit", "exit-other-area",
                                               "reset-wear-position"}))
        << describe(c.findings);
}

TEST_P(MistakeTest, IsFoundByItsRule) {
    const Mistake& m = GetParam();
    Checked c = checkText(planted(sampleArea(), m.from, m.to));
    const Finding* hit = findRule(c.findings, m.rule);
    ASSERT_NE(hit, nullptr) << describe(c.findings);
    EXPECT_NE(hit->message.find(m.inMessage), std::string::npos) << hit->message;
    EXPECT_GT(hit->line, 0u) << hit->message;
    const CheckRule* rule = findCheckRule(m.rule);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(hit->severity, rule->severity);
}

INSTANTIATE_TEST_SUITE_P(EachMistake, MistakeTest, ::testing::ValuesIn(kMistakes),
                         [](const ::testing::TestParamInfo<Mistake>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Values the object's dialog edits as bits hold flag sets, as the dialog writes them: a
// container's accessibility "1|4", a fountain's affects with a room after a '-'; armor's
// archery flags. Neither is "no number".
TEST(AreaCheckRules, ValuesHoldingFlagsTakeFlagSets) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"container", "200 1 8100 0", "200 1|4 8100 0"},
        {"fountain", "15 8 0\n200 1 8100 0", "25 8 0\n0 0 0 1|4-8100"},
        {"fountain without a room", "15 8 0\n200 1 8100 0", "25 8 0\n0 0 0 2|8"},
        {"armor's archery flags", "4 4 4 0\n6 45 0", "4 4 4 1|2\n6 45 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Checked checked = checkText(planted(sampleArea(), c.from, c.to));
        EXPECT_EQ(findRule(checked.findings, "value-not-number"), nullptr)
            << describe(checked.findings);
    }
}

// A file of helps or of sections the editor keeps unread (rom24's help.are, social.are) is
// no broken area: a note. A file with mobiles and objects but no rooms is still an error.
TEST(AreaCheckRules, AFileWithoutAnAreaIsANoteUnlessItHasRecords) {
    struct Case {
        const char* name;
        const char* text;
        const char* rule;
    };
    const Case cases[] = {
        {"helps", "#HELPS\n0 SUMMARY~\nAll of it.\n~\n0 $~\n\n#$\n", "no-area-records"},
        {"socials", "#SOCIALS\naccuse~\nAccuse whom?\n#0\n\n#$\n", "no-area-records"},
        {"mobiles, no rooms",
         "#MOBILES\n#3000\nguard~\nthe guard~\nA guard.\n~\n~\n1 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n0 "
         "0 "
         "0\n#0\n\n#$\n",
         "no-rooms"},
        {"nothing", "#$\n", "no-rooms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Checked checked = checkText(c.text);
        const Finding* hit = findRule(checked.findings, c.rule);
        ASSERT_NE(hit, nullptr) << describe(checked.findings);
        EXPECT_EQ(hit->severity, findCheckRule(c.rule)->severity);
        const bool noArea = std::string_view(c.rule) == "no-area-records";
        EXPECT_EQ(hit->severity, noArea ? Severity::Note : Severity::Error);
        EXPECT_EQ(findRule(checked.findings, noArea ? "no-rooms" : "no-area-records"), nullptr);
    }
}

// The real help and social files of rom24 are no broken areas.
TEST(AreaCheckRules, RealHelpAndSocialFilesAreNoBrokenAreas) {
    const fs::path real = area::testing::realAreasFolder();
    if (real.empty() || !fs::is_directory(real / "rom24"))
        GTEST_SKIP() << "no real areas";
    for (const char* name : {"help.are", "social.are", "group.are", "rom.are"}) {
        SCOPED_TRACE(name);
        const fs::path file = real / "rom24" / name;
        if (!fs::exists(file))
            continue;
        Checked checked = checkText(readText(file));
        EXPECT_EQ(findRule(checked.findings, "no-rooms"), nullptr) << describe(checked.findings);
        EXPECT_NE(findRule(checked.findings, "no-area-records"), nullptr)
            << describe(checked.findings);
    }
}

// Without the file's text (the window after edits) the records' kept text still tells what
// the loader would choke on.
TEST(AreaCheckRules, RecordTextIsCheckedFromWhatTheReaderKept) {
    Checked c = checkText(planted(sampleArea(), "a grey seagull~", "a grey seagull~ oops"));
    std::vector<Finding> findings = checkArea({c.model});
    const Finding* hit = findRule(findings, "text-after-tilde");
    ASSERT_NE(hit, nullptr) << describe(findings);
    EXPECT_EQ(hit->line, 0u);
    EXPECT_EQ(hit->vnum, "8100");
}

// In another game's file what the reader kept is that game's layout: a note, and the fields
// it writes in words or letters are no errors.
TEST(AreaCheckRules, AnotherGamesFileKeepsItsUnreadLinesAsNotes) {
    // Without an #AREADATA section the file is another game's.
    std::string text = planted(sampleArea(), "#AREADATA\n", "#AREADATAX\n");
    text = planted(text, "0 0 8109\nS\n#8101", "0 0 8109\nH 110 90\nS\n#8101");
    text = planted(text, "0 0 2\nD0\nThe path", "0 ABC 2\nD0\nThe path");
    Checked c = checkText(text);
    EXPECT_EQ(findRule(c.findings, "unread-line"), nullptr) << describe(c.findings);
    EXPECT_EQ(findRule(c.findings, "value-not-number"), nullptr) << describe(c.findings);
    const Finding* kept = findRule(c.findings, "kept-unread");
    ASSERT_NE(kept, nullptr) << describe(c.findings);
    EXPECT_EQ(kept->severity, Severity::Note);
}

TEST(AreaCheckRules, ReferencesOutsideTheAreaAreNotes) {
    std::string text = planted(sampleArea(), "O 0 8105 0 8107", "O 0 8105 0 1200");
    text = planted(text, "M 8102 SPEC_CAST_UNDEAD", "M 3143 SPEC_CAST_UNDEAD");
    text = planted(text, "E 0 8103 0 16", "E 0 8103 0 16\nG 0 1103 0");
    Checked c = checkText(text);
    std::vector<std::string> notes;
    for (const Finding& f : c.findings) {
        EXPECT_EQ(std::string(f.rule).find("missing"), std::string::npos) << f.message;
        if (f.rule == std::string_view("reference-other-area"))
            notes.push_back(findingSubject(f) + ": " + f.message);
    }
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "equipment reset 4.2: G reset names object 1103 of another area",
                         "object reset 2: O reset of object 8105 names room 1200 of another area",
                         "special 3143: special names mobile 3143 of another area",
                     }));
}

// ROM's midgaard: its mobiles are kept unread and its item types are words. Nothing the file
// holds is missing, and its lights are lights.
TEST(AreaCheckRules, NoFalseAlarmsOnRomMidgaard) {
    const fs::path folder = area::testing::realAreasFolder();
    const fs::path file = folder / "rom24/midgaard.are";
    std::error_code error;
    if (folder.empty() || !fs::is_regular_file(file, error))
        GTEST_SKIP() << "no real areas";
    Checked c = checkText(readText(file));
    for (const Finding& f : c.findings) {
        EXPECT_EQ(std::string(f.rule).find("missing"), std::string::npos) << f.message;
        EXPECT_NE(f.rule, std::string_view("reset-wear-position")) << f.message;
        EXPECT_NE(f.rule, std::string_view("unread-line")) << f.message;
    }
}

// Over every real area: a "missing" finding never names a vnum that a record of the file
// holds, read or kept unread.
TEST(AreaCheckRules, NothingTheFileHoldsIsMissing) {
    const std::vector<std::filesystem::path> areaFiles = area::testing::realAreaFiles();
    if (areaFiles.empty())
        GTEST_SKIP() << "no real areas";
    for (const std::filesystem::path& path : areaFiles) {
        SCOPED_TRACE(path.string());
        Checked c = checkText(readText(path));
        // "mobile 3001,", "object 3001,", "room 3001," for each record header, by section.
        std::set<std::string> held;
        std::string noun;
        std::istringstream lines(c.text);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line == "#MOBILES" || line == "#OBJECTS" || line == "#ROOMS")
                noun = line == "#MOBILES" ? "mobile " : line == "#OBJECTS" ? "object " : "room ";
            else if (!noun.empty() && line.size() > 1 && line[0] == '#' &&
                     line.find_first_not_of("0123456789", 1) == std::string::npos)
                held.insert(noun + std::to_string(std::stoll(line.substr(1))) + ",");
        }
        for (const Finding& f : c.findings) {
            if (std::string(f.rule).find("missing") == std::string::npos)
                continue;
            for (const std::string& named : held)
                EXPECT_EQ(f.message.find(named), std::string::npos) << f.message;
        }
    }
}

// --- Fixes ---------------------------------------------------------------------------------

namespace {

// Applies the fixes of `rule` to the checked area; returns the applied count. The change is
// undone again when `undo` is set, which must give the area back.
std::size_t fixRule(Checked& c, std::string_view rule, bool undo = false) {
    const AreaModel before = c.model;
    EditRecorder recorder(c.model);
    const FixOutcome outcome = applyFixes(recorder, fixableFindings(c.findings, rule));
    ModelChange change = recorder.finish();
    if (undo) {
        change.undo(c.model);
        EXPECT_EQ(c.model, before);
    }
    return outcome.applied.size();
}

} // namespace

TEST(AreaCheckFixes, SetActIsNpc) {
    Checked c = checkText(planted(sampleArea(), "1|4|64 0 0 S", "4|64 0 0 S"));
    EXPECT_EQ(fixName(*findRule(c.findings, "mobile-not-npc")), "Set ACT_IS_NPC");
    EXPECT_EQ(fixRule(c, "mobile-not-npc", true), 1u);
    EXPECT_EQ(fixRule(c, "mobile-not-npc"), 1u);
    EXPECT_EQ(c.model.mobiles[0].actFlags, "1|4|64");
    EXPECT_EQ(c.model.mobiles[0].actBits, 69);
    EXPECT_EQ(findRule(checkArea({c.model}), "mobile-not-npc"), nullptr);
}

TEST(AreaCheckFixes, ClampValuesIntoTheirBounds) {
    std::string text = planted(sampleArea(), "0 0 0\nR 24", "0 0 5\nR 24");
    text = planted(text, "1|2|1024 8|128 350 S", "1|2|1024 8|128 -3500 S");
    text = planted(text, "0 0 2\nD0\nThe path", "0 0 99\nD0\nThe path");
    text = planted(text, "D 0 8101 0 1", "D 0 8101 0 9");
    text = planted(text, "R 0 8106 2", "R 0 8106 9");
    text = planted(text, "120 60\n20 6", "-120 60\n30 6");
    Checked c = checkText(text);
    EXPECT_EQ(fixRule(c, "value-out-of-bounds", true), 7u);
    EXPECT_EQ(fixRule(c, "value-out-of-bounds"), 7u);
    EXPECT_EQ(c.model.mobiles[0].sex, "2");
    EXPECT_EQ(c.model.mobiles[1].alignment, "-1000");
    EXPECT_EQ(c.model.rooms[0].sector, "13");
    EXPECT_EQ(c.model.doorResets[0].state, "2");
    EXPECT_EQ(c.model.randomExitResets[0].exitCount, "6");
    EXPECT_EQ(c.model.shops[0].profitBuy, "0");
    EXPECT_EQ(c.model.shops[0].openHour, "23");
    EXPECT_EQ(findRule(checkArea({c.model}), "value-out-of-bounds"), nullptr);
}

// The far room's opposite slot is free: the way back is made there. The cliff edge's way
// down to the cellar stays one-way, since the cellar's up leads to the hall.
TEST(AreaCheckFixes, MakeOneWayExitsTwoWay) {
    Checked c = checkText(sampleArea());
    const Finding* oneWay = findRule(c.findings, "one-way-exit");
    ASSERT_NE(oneWay, nullptr);
    EXPECT_EQ(fixName(*oneWay), "Make the exit two-way");
    EXPECT_EQ(fixRule(c, "one-way-exit", true), 1u);
    EXPECT_EQ(fixRule(c, "one-way-exit"), 1u);
    const Room& edge = c.model.rooms[8];
    ASSERT_EQ(edge.vnum, "8108");
    EXPECT_EQ(edge.exits[2].toRoom, "8106");
    EXPECT_EQ(edge.exits[2].lockState, "0");
    std::vector<Finding> after = checkArea({c.model});
    const Finding* left = findRule(after, "one-way-exit");
    ASSERT_NE(left, nullptr) << describe(after);
    EXPECT_EQ(left->vnum, "8108");
    EXPECT_EQ(left->fix, FixKind::None);
    EXPECT_NE(left->message.find("leads elsewhere"), std::string::npos) << left->message;
}

TEST(AreaCheckFixes, RemoveResetsShopsAndSpecialsNamingMissingRecords) {
    std::string text = planted(sampleArea(), "M 0 8103 1 8106", "M 0 8150 1 8106");
    text = planted(text, "G 0 8105 2", "G 0 8160 2");
    text = planted(text, "O 0 8105 0 8107", "O 0 8105 0 8170");
    text = planted(text, "M 8102 SPEC_CAST_UNDEAD", "M 8155 SPEC_CAST_UNDEAD");
    text = planted(text, "8103\n5 9 1 0 0", "8157\n5 9 1 0 0");
    Checked c = checkText(text);
    ASSERT_EQ(c.model.mobResets.size(), 4u);
    std::vector<Finding> fixes;
    for (const char* rule : {"reset-missing-mobile", "reset-missing-object", "reset-missing-room",
                             "special-missing-mobile", "shop-missing-mobile"})
        for (const Finding& f : fixableFindings(c.findings, rule))
            fixes.push_back(f);
    EXPECT_EQ(fixes.size(), 5u) << describe(c.findings);

    EditRecorder recorder(c.model);
    const AreaModel before = c.model;
    EXPECT_EQ(applyFixes(recorder, fixes).applied.size(), 5u);
    ModelChange change = recorder.finish();
    EXPECT_EQ(c.model.mobResets.size(), 3u); // the smuggler's M line, its E line with it
    EXPECT_EQ(c.model.mobResets[2].mobVnum, "8102");
    EXPECT_TRUE(c.model.mobResets[2].equipment.empty()); // the G line of object 8160
    EXPECT_EQ(c.model.groundObjectResets.size(), 1u);
    EXPECT_EQ(c.model.specials.size(), 1u);
    EXPECT_TRUE(c.model.shops.empty());
    change.undo(c.model);
    EXPECT_EQ(c.model, before);
}

// A finding whose record has changed since the check is not fixed blindly.
TEST(AreaCheckFixes, StaleFindingsAreLeftAlone) {
    Checked c = checkText(planted(sampleArea(), "M 0 8103 1 8106", "M 0 8150 1 8106"));
    std::vector<Finding> fixes = fixableFindings(c.findings, "reset-missing-mobile");
    ASSERT_EQ(fixes.size(), 1u);
    c.model.mobResets.erase(c.model.mobResets.begin());
    EditRecorder recorder(c.model);
    EXPECT_TRUE(applyFixes(recorder, fixes).applied.empty());
}

TEST(AreaCheckHidden, HiddenFindingsAreKeptPerFile) {
    MemorySettings settings;
    Checked c = checkText(sampleArea());
    const std::string first = findingKey(c.findings[0]);
    EXPECT_NE(first, findingKey(c.findings[1]));
    storeHiddenFindings(settings, "/areas/a.are", {first});
    EXPECT_EQ(hiddenFindings(settings, "/areas/a.are"), std::set<std::string>{first});
    EXPECT_TRUE(hiddenFindings(settings, "/areas/b.are").empty());
    storeHiddenFindings(settings, "/areas/b.are", {findingKey(c.findings[1])});
    // Saved as b.are: a.are's hidden findings replace what b.are had; a.are keeps its own.
    copyHiddenFindings(settings, "/areas/a.are", "/areas/b.are");
    EXPECT_EQ(hiddenFindings(settings, "/areas/b.are"), std::set<std::string>{first});
    EXPECT_EQ(hiddenFindings(settings, "/areas/a.are"), std::set<std::string>{first});
    storeHiddenFindings(settings, "/areas/a.are", {});
    EXPECT_TRUE(hiddenFindings(settings, "/areas/a.are").empty());
}

// The text after the '~' goes where the game reads it: the start of the next text, which the
// editor shows from then on.
TEST(AreaCheckFixes, MoveTextAfterATildeToItsOwnLine) {
    Checked c = checkText(planted(sampleArea(), "a grey seagull~", "a grey seagull~ oops"));
    const Finding* hit = findRule(c.findings, "text-after-tilde");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(fixName(*hit), "Move the text to its own line");
    EXPECT_EQ(fixRule(c, "text-after-tilde", true), 1u);
    EXPECT_EQ(fixRule(c, "text-after-tilde"), 1u);
    const Mobile& gull = c.model.mobiles[0];
    EXPECT_EQ(gull.shortDescription, "a grey seagull");
    EXPECT_EQ(gull.longDescription,
              "oops\r\nA grey seagull hops along the rail, watching you sideways.");
    EXPECT_EQ(gull.race, 24);
    EXPECT_EQ(findRule(checkArea({c.model}), "text-after-tilde"), nullptr);
}
