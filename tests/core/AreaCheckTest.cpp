// The area check: one small change to a clean area per rule, and the finding it must give.

#include "core/check/AreaCheck.h"

#include "../RealAreasFolder.h"
#include "core/check/FindingText.h"
#include "core/check/UnreadEntries.h"
#include "core/format/AreaReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace area;
namespace fs = std::filesystem;

namespace {

// Reads the clean fixture whole and in binary mode, so its line ends reach normalizeAreaText as
// stored. Every test starts from this text and edits a copy.
std::string cleanArea() {
    std::ifstream in(fs::path(AREABUILDER_SOURCE_DIR) / "tests/fixtures/check/clean.are",
                     std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One checked area: the model read from the text, the normalized text that finding lines count in,
// and the findings.
struct Checked {
    AreaModel model;
    std::string text;
    std::vector<Finding> findings;
};

// Normalizes, reads into the model, sorts by vnum text, then checks with the text as well as the
// model, so findings can be given lines.
Checked checkText(std::string raw) {
    Checked c;
    c.text = normalizeAreaText(raw);
    readArea(c.text, c.model);
    c.model.sortByVnumText();
    c.findings = checkArea({c.model, c.text});
    return c;
}

// One findingLine per finding under the file name "area", used as a failure message so a failing
// assertion lists every finding.
std::string describe(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings)
        out += findingLine(f, "area") + "\n";
    return out;
}

// 1-based line of the first line equal to `marker`, 0 when there is none.
std::size_t lineOf(const std::string& text, const std::string& marker) {
    // A trailing '\r' is dropped before comparing, so a marker matches in CR LF text as well as in
    // LF text.
    std::istringstream in(text);
    std::string line;
    for (std::size_t n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == marker)
            return n;
    }
    return 0;
}

// One rule's case: the edit that breaks the clean area and where its finding must point. With
// marker "3 4 0 0 0" and offset -1, the expected line is the one just above the first line reading
// "3 4 0 0 0", the inserted "3001".
struct RuleCase {
    const char* rule;
    const char* from; // replaced once in the clean area
    const char* to;
    const char* marker; // the finding's line is this line's, plus `offset`; "" for none
    int offset = 0;
};

// 7 + 80 = 87 bytes, long enough to give line-too-long wherever it is put.
const std::string kLongLine = "A hall " + std::string(80, 'x');

// Each `from` must occur in the clean area, and only its first occurrence is replaced. A rule may
// appear more than once with different edits, such as reset-wear-position with 6 and with 42.
const RuleCase kCases[] = {
    {"exit-missing-room", "1 3002 3001", "1 3002 3050", "D0"},
    {"exit-other-area", "1 3002 3001", "1 3002 5001", "D0"},
    {"exit-to-self", "1 3002 3001", "1 3002 3000", "D0"},
    {"one-way-exit", "1 3002 3001\nS", "1 3002 3001\nD1\n~\n~\n0 0 3001\nS", "D1"},
    {"door-no-reverse", "1 3002 3000", "1 3002 5000", "D0"},
    {"door-lock-mismatch", "1 3002 3000", "2 3002 3000", "D0"},
    {"door-key-missing", "1 3002 3001", "1 3009 3001", "D0"},
    {"reset-missing-mobile", "M 0 3000 1", "M 0 3005 1", "M 0 3005 1 3000 *guard"},
    {"reset-missing-object", "E 0 3000 0 16", "E 0 3007 0 16", "E 0 3007 0 16"},
    {"reset-missing-room", "O 0 3001 0 3000", "O 0 3001 0 3040", "O 0 3001 0 3040 *chest"},
    {"reset-missing-container", "P 0 3002 0 3001", "P 0 3002 0 3008",
     "P 0 3002 0 3008 *key in chest"},
    {"reset-not-container", "P 0 3002 0 3001", "P 0 3002 0 3000", "P 0 3002 0 3000 *key in chest"},
    {"reset-wear-position", "E 0 3000 0 16", "E 0 3000 0 6", "E 0 3000 0 6"},
    {"reset-wear-position", "E 0 3000 0 16", "E 0 3000 0 42", "E 0 3000 0 42"},
    {"reset-door-without-door", "D 0 3000 0 1", "D 0 3000 1 1", "D 0 3000 1 1 *door"},
    {"reset-door-without-door", "D 0 3000 0 1", "D 0 3000 7 1", "D 0 3000 7 1 *door"},
    {"reset-limit-zero", "M 0 3001 1", "M 0 3001 0", "M 0 3001 0 3001 *keeper"},
    {"shop-missing-mobile", "3001\n1 2", "3009\n1 2", "3009"},
    {"shop-duplicate", "0 23\n0\n", "0 23\n3001\n3 4 0 0 0\n150 50\n0 23\n0\n", "3 4 0 0 0", -1},
    {"special-missing-mobile", "M 3000 SPEC_GUARD", "M 3009 SPEC_GUARD", "M 3009 SPEC_GUARD"},
    {"special-duplicate", "SPEC_GUARD\n", "SPEC_GUARD\nM 3000 SPEC_FIDO\n", "M 3000 SPEC_FIDO"},
    {"special-unknown", "SPEC_GUARD", "SPEC_DANCE", "M 3000 SPEC_DANCE"},
    {"duplicate-vnum", "#3002\nkey~", "#3001\nkey~", "key~", -1},
    {"vnum-not-number", "#3002\nkey~", "#30x2\nkey~", "#30x2"},
    {"vnum-out-of-range", "#3002\nkey~", "#3502\nkey~", "#3502"},
    {"no-rooms", "#ROOMS", "#ROOMZ", ""},
    {"empty-name", "The Vault~", "~", "A vault.", -2},
    {"empty-name", "\nkey~", "\n~", "a key~", -2},
    {"empty-short-description", "a guard~", " ~", "guard~", -1},
    {"colour-unbalanced", "A hall.", "A |R|red hall|.", "A |R|red hall|.", -2},
    {"colour-unknown", "A hall.", "A |Q|quiet|N| hall.", "A |Q|quiet|N| hall.", -2},
    {"line-too-long", "A hall.", kLongLine.c_str(), kLongLine.c_str(), -2},
    {"line-too-long", "A clean area.", kLongLine.c_str(), "0 CLEAN~"},
};

// Parameterized over kCases; the instantiation below gives each case its own named test.
class RuleTest : public ::testing::TestWithParam<RuleCase> {};

} // namespace

// The base every rule case relies on: with no findings here, any finding a rule case sees comes
// from its own edit.
TEST(AreaCheck, CleanAreaHasNoFindings) {
    Checked c = checkText(cleanArea());
    ASSERT_EQ(c.model.rooms.size(), 2u); // the fixture is read as meant
    ASSERT_EQ(c.model.doorResets.size(), 1u);
    EXPECT_TRUE(c.findings.empty()) << describe(c.findings);
}

TEST_P(RuleTest, ShowsItsFindingAtItsLine) {
    const RuleCase& rc = GetParam();
    std::string text = cleanArea();
    std::size_t at = text.find(rc.from);
    // A `from` missing from the fixture fails here and names the string, before replace could be
    // called with npos.
    ASSERT_NE(at, std::string::npos) << rc.from;
    text.replace(at, std::string_view(rc.from).size(), rc.to);
    Checked c = checkText(text);

    // Only the first finding of the case's rule is checked. Other findings the same edit causes
    // are allowed, such as a door left without its way back.
    auto hit = std::find_if(c.findings.begin(), c.findings.end(),
                            [&](const Finding& f) { return f.rule == rc.rule; });
    ASSERT_NE(hit, c.findings.end()) << describe(c.findings);
    // An empty marker means the finding must have no line, which is 0. Otherwise the line is
    // counted in the edited text: "D0" with offset 0 expects the line of the first "D0".
    std::size_t expected = *rc.marker ? lineOf(text, rc.marker) + rc.offset : 0;
    // lineOf gives 0 for a marker that no line equals exactly, so this catches a marker that is
    // missing or differs by a single character.
    ASSERT_TRUE(!*rc.marker || expected > 0) << rc.marker;
    EXPECT_EQ(hit->line, expected) << describe(c.findings);
    EXPECT_FALSE(hit->message.empty());
    // Messages must be non-empty and hold no line break, since findingLine prints each finding as
    // one line.
    EXPECT_EQ(hit->message.find('\n'), std::string::npos);
    // Each rule id in kCases must be listed in checkRules(), and the finding must carry that
    // rule's severity.
    auto rule = std::find_if(checkRules().begin(), checkRules().end(),
                             [&](const CheckRule& r) { return r.id == rc.rule; });
    ASSERT_NE(rule, checkRules().end());
    EXPECT_EQ(hit->severity, rule->severity);
}

INSTANTIATE_TEST_SUITE_P(EveryRule, RuleTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             // The index prefix keeps repeated rules apart, and '-' becomes '_'
                             // because gtest parameter names take only letters, digits and '_'.
                             // Cases 12 and 13 become "12_reset_wear_position" and
                             // "13_reset_wear_position".
                             std::string name = std::to_string(info.index) + "_" + info.param.rule;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(AreaCheck, FindingsTellTheExitAndTheResetTheyConcern) {
    std::string text = cleanArea();
    // Two edits at once; the lengths 11 and 13 are those of the strings replaced. Besides its
    // line, each finding must name its record: the room by vnum and position plus the exit index,
    // and the equipment reset by its positions.
    text.replace(text.find("1 3002 3001"), 11, "1 3002 3050");
    text.replace(text.find("E 0 3000 0 16"), 13, "E 0 3000 0 6");
    Checked c = checkText(text);
    auto exit = std::find_if(c.findings.begin(), c.findings.end(),
                             [](const Finding& f) { return f.rule == "exit-missing-room"; });
    ASSERT_NE(exit, c.findings.end());
    EXPECT_EQ(exit->kind, RecordKind::Room);
    EXPECT_EQ(exit->vnum, "3000");
    EXPECT_EQ(exit->position, 0u);
    EXPECT_EQ(exit->exit, 0);
    auto wear = std::find_if(c.findings.begin(), c.findings.end(),
                             [](const Finding& f) { return f.rule == "reset-wear-position"; });
    ASSERT_NE(wear, c.findings.end());
    EXPECT_EQ(wear->kind, RecordKind::EquipReset);
    EXPECT_EQ(wear->position, 0u);
    EXPECT_EQ(wear->equipment, 0);
    // The subject counts from 1, so position 0 and equipment 0 read "equipment reset 1.1".
    EXPECT_EQ(findingSubject(*wear), "equipment reset 1.1");
}

TEST(AreaCheck, ColourCodesTakeNoColumns) {
    // 78 + 9 = 87 bytes, as long as kLongLine, which does draw line-too-long. No finding here
    // means the colour codes do not count toward the line's width.
    std::string line = std::string(78, 'x') + "|BR|ab|n|";
    std::string text = cleanArea();
    text.replace(text.find("A hall."), 7, line);
    Checked c = checkText(text);
    EXPECT_TRUE(c.findings.empty()) << describe(c.findings);
}

TEST(AreaCheck, RebootOnlyAndInventoryItemsHaveNoWearPosition) {
    // Each line replaces the equipment reset in turn, and none may draw any finding,
    // reset-wear-position included.
    for (const char* line : {"E 0 3000 2 6", "G 0 3000 0", "E 0 3000 0 -1"}) {
        std::string text = cleanArea();
        text.replace(text.find("E 0 3000 0 16"), 13, line);
        Checked c = checkText(text);
        EXPECT_TRUE(c.findings.empty()) << line << "\n" << describe(c.findings);
    }
}

// A finding's line is its record's, whether the file, the model or both are out of vnum order.
TEST(AreaCheck, LinesFollowEachRecordInAnyOrder) {
    // The three offsets cut the room section into the hall's block, the vault's block, and what
    // follows from the "#0" line after the vault.
    std::string text = cleanArea();
    const std::size_t hall = text.find("#3000\nThe Hall~");
    const std::size_t vault = text.find("#3001\nThe Vault~");
    const std::size_t end = text.find("#0\n", vault);
    ASSERT_TRUE(hall != std::string::npos && vault != std::string::npos && end > vault);
    // The vault before the hall in the file, each with an odd '|' in its name.
    std::string hallText = text.substr(hall, vault - hall);
    std::string vaultText = text.substr(vault, end - vault);
    hallText.replace(hallText.find("Hall~"), 5, "Hall|~");
    vaultText.replace(vaultText.find("Vault~"), 6, "Vault|~");
    // One replace swaps both blocks, putting the vault first in the file.
    text.replace(hall, end - hall, vaultText + hallText);
    Checked c = checkText(text);
    // Each room's "#vnum" line is the one before its name.
    const std::size_t hallLine = lineOf(c.text, "The Hall|~") - 1;
    const std::size_t vaultLine = lineOf(c.text, "The Vault|~") - 1;
    ASSERT_LT(vaultLine, hallLine);

    // Keyed by vnum, so the map compares per room whatever order the findings come in. A second
    // such finding for the same room would overwrite the first.
    auto linesOf = [](const std::vector<Finding>& findings) {
        std::map<std::string, std::size_t> lines;
        for (const Finding& f : findings)
            if (f.rule == std::string_view("colour-unbalanced"))
                lines[f.vnum] = f.line;
        return lines;
    };
    const std::map<std::string, std::size_t> expected{{"3000", hallLine}, {"3001", vaultLine}};
    EXPECT_EQ(linesOf(c.findings), expected) << describe(c.findings);
    // The model in another order than the file's (as after edits): the same lines.
    std::reverse(c.model.rooms.begin(), c.model.rooms.end());
    EXPECT_EQ(linesOf(checkArea({c.model, c.text})), expected);
}

TEST(AreaCheck, WithoutTheTextNoFindingHasALine) {
    Checked c = checkText(cleanArea());
    c.model.rooms[0].exits[0].toRoom = "3050";
    std::vector<Finding> findings = checkArea({c.model});
    ASSERT_EQ(findings.size(), 2u) << describe(findings); // and the door back has no way back
    EXPECT_EQ(findings[0].line, 0u);
    EXPECT_EQ(findings[1].line, 0u);
    EXPECT_EQ(findingLine(findings[0], "a.are"),
              "a.are: error: [exit-missing-room] room 3000: exit north leads to room 3050, "
              "which the area does not have");
}

TEST(AreaCheck, TheLoadReportBecomesFindings) {
    Checked c = checkText(cleanArea());
    // Entries made by hand: section, line, kind and kept text. Only the text before its first line
    // break reaches the message ("X 12 12"). An entry with empty text gives a message that ends at
    // its line number.
    const UnreadEntry unread[] = {{"#ROOMS", 61, "line", "X 12 12\r\nmore"},
                                  {"#OBJPROGS", 90, "section", ""}};
    std::vector<Finding> findings = checkArea({c.model, c.text, unread});
    ASSERT_EQ(findings.size(), 2u) << describe(findings);
    EXPECT_EQ(findingLine(findings[0], "a.are"),
              "a.are:61: error: [unread-line] area: line the game cannot read in #ROOMS at line "
              "61: X 12 12");
    EXPECT_EQ(findings[1].line, 90u);
    EXPECT_EQ(findings[1].message, "section the game cannot read in #OBJPROGS at line 90");
}

// What the reader kept, from its load report: a section kept whole, lines a room does not take
// and lines between records, each at its line. The fixture is in this game's format (its
// #AREA line and an #AREADATA section), so each is an error.
TEST(AreaCheck, KeptUnreadComesFromTheLoadReport) {
    // Three edits, with lengths 14, 11 and 10 matching the strings replaced: a line added inside a
    // room, a "junk" line after a section's closing "#0", and a whole #SOCIALS section.
    std::string text = cleanArea();
    text.replace(text.find("1 3002 3001\nS\n"), 14, "1 3002 3001\nH 110 90\nS\n");
    text.replace(text.find("#0\n#RESETS\n"), 11, "#0\njunk\n#RESETS\n");
    text.replace(text.find("#SPECIALS\n"), 10, "#SOCIALS\nbow~\n#0\n#SPECIALS\n");
    AreaModel model;
    const std::string normalized = normalizeAreaText(text);
    // Here the entries come from the reader's own load report through unreadEntries, not from
    // hand-written ones.
    const std::vector<UnreadEntry> unread = unreadEntries(readArea(normalized, model));
    std::vector<std::string> lines;
    for (const Finding& f : checkArea({model, normalized, unread}))
        if (f.rule == std::string_view("unread-line"))
            lines.push_back(findingLine(f, "a.are"));
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "a.are:74: error: [unread-line] area: text the game cannot read in #ROOMS at line 74: "
            "1 line in room #3000",
            "a.are:87: error: [unread-line] area: text the game cannot read at line 87: 1 line "
            "outside any section",
            "a.are:103: error: [unread-line] area: section the game cannot read in #SOCIALS at "
            "line 103",
        }));
}

TEST(AreaCheck, KeptFuzzInputsRunThroughWithoutHarm) {
    // Only the message form is checked, but each kept input must also load and check without
    // crashing. SCOPED_TRACE names the file of any failure.
    for (const auto& entry :
         fs::directory_iterator(fs::path(AREABUILDER_SOURCE_DIR) / "tests/fixtures/fuzz")) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream raw;
        raw << in.rdbuf();
        Checked c = checkText(raw.str());
        for (const Finding& f : c.findings)
            EXPECT_EQ(f.message.find('\n'), std::string::npos) << f.message;
    }
}

TEST(AreaCheck, RealAreasRunThroughWithoutHarm) {
    const std::vector<std::filesystem::path> areaFiles = area::testing::realAreaFiles();
    // With no real areas available, the test is reported as skipped rather than passed.
    if (areaFiles.empty())
        GTEST_SKIP() << "no real areas";
    int files = 0;
    for (const std::filesystem::path& path : areaFiles) {
        SCOPED_TRACE(path.string());
        LoadResult loaded = loadAreaText(path.string());
        ASSERT_TRUE(loaded.ok);
        AreaModel model;
        readArea(loaded.text, model);
        model.sortByVnumText();
        for (const Finding& f : checkArea({model, loaded.text})) {
            EXPECT_EQ(f.message.find('\n'), std::string::npos) << f.message;
            // A finding's line may be at most the number of '\n' in the text. When the text ends
            // in a line end, the last line's number equals that count.
            EXPECT_LE(f.line, static_cast<std::size_t>(
                                  std::count(loaded.text.begin(), loaded.text.end(), '\n')));
        }
        ++files;
    }
    EXPECT_GT(files, 0);
}
