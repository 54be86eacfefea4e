// Runs the built areatool program: exit codes, messages and the output of each command.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Result of one areatool run as the shell saw it: the exit status and the bytes captured from
// standard output and standard error.
struct ToolRun {
    // Stays -1 when the process did not exit normally, for example when a signal ended it, so such
    // a run never passes a check for 0, 1 or 2.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads the whole file as raw bytes, so CRLF pairs and non-UTF-8 bytes reach the assertions
// unchanged; a file that cannot be opened gives an empty string rather than an error, and run
// relies on that.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any existing content; binary mode keeps every byte, carriage returns and 0xE9 included,
// exactly as given.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Fixture that gives each test its own scratch directory and launches the built tool through the
// shell with all three standard streams redirected to files there.
class Areatool : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep apart the directories of concurrently running test
        // binaries and of different tests.
        dir_ = fs::temp_directory_path() /
               ("areatool-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // When the binary is missing, the test is skipped rather than failing every assertion on a
        // shell error.
        if (!fs::exists(tool()))
            GTEST_SKIP() << "areatool was not built";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // AREABUILDER_BIN_DIR is a compile-time macro; the tool is taken from there and not looked up
    // on PATH.
    static fs::path tool() { return fs::path(AREABUILDER_BIN_DIR) / "areatool"; }
    fs::path path(const std::string& name) const { return dir_ / name; }

    // Runs areatool with the arguments (already shell-quoted where needed) and optional input;
    // standard output goes to `output` when given (then `out` stays empty).
    ToolRun run(const std::string& args, const std::string& input = "",
                const std::string& output = "") {
        // The input file is written on every call, empty by default, so the tool never reads the
        // terminal or a previous call's input.
        writeFile(path("stdin"), input);
        // Removing the old capture matters when output goes elsewhere: the later readFile then
        // finds no file and returns empty, not stale text from an earlier run.
        fs::remove(path("stdout"));
        const std::string out = output.empty() ? path("stdout").string() : output;
        // Every path is wrapped in single quotes, but args are pasted in as given, so callers
        // quote their paths with quoted().
        std::string command = "'" + tool().string() + "' " + args + " <'" + path("stdin").string() +
                              "' >'" + out + "' 2>'" + path("stderr").string() + "'";
        // std::system runs the line through the shell, so the redirections and any shell syntax in
        // args take effect; the returned status is decoded with the wait macros below.
        int status = std::system(command.c_str());
        ToolRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFile(path("stdout"));
        r.err = readFile(path("stderr"));
        return r;
    }

    // Wraps a path in single quotes so that spaces, and bytes such as 0xE9 in file names, survive
    // the shell.
    std::string quoted(const fs::path& p) const { return "'" + p.string() + "'"; }

    // Scratch directory of the current test; it is set in SetUp and deleted with everything in it
    // in TearDown.
    fs::path dir_;
};

// A small area touching every record kind; a room name holds the byte 0xE9 (e acute).
const char* const kArea = "#AREA {1 50} Tester  Test Area~\n"
                          "\n"
                          "#HELPS\n"
                          "0 TESTHELP~\n"
                          "Some help.\n"
                          "~\n"
                          "0$~\n"
                          "\n"
                          "#MOBILES\n"
                          "#3001\n"
                          "guard~\n"
                          "a guard~\n"
                          "A guard stands here.\n"
                          "~\n"
                          "He looks bored.\n"
                          "~\n"
                          "1|2 0 0 S\n"
                          "10 0 0\n"
                          "0d0+0 0d0+0 0 0\n"
                          "0 0 1\n"
                          "R 0\n"
                          "C 4\n"
                          "\n"
                          "#0\n"
                          "\n"
                          "#OBJECTS\n"
                          "#3010\n"
                          "sword~\n"
                          "a sword~\n"
                          "A sword lies here.~\n"
                          "~\n"
                          "5 0 8193\n"
                          "0 1 6 3\n"
                          "5 100 0\n"
                          "\n"
                          "#0\n"
                          "\n"
                          "#ROOMS\n"
                          "#3002\n"
                          "The second room~\n"
                          "Quiet.\n"
                          "~\n"
                          "0 0 1\n"
                          "S\n"
                          "#3000\n"
                          "Caf\xE9 of tests~\n"
                          "A small room.\n"
                          "~\n"
                          "0 8|1024 1\n"
                          "D1\n"
                          "~\n"
                          "~\n"
                          "0 0 3002\n"
                          "S\n"
                          "#0\n"
                          "\n"
                          "#RESETS\n"
                          "M 0 3001 1 3000 * the guard\n"
                          "E 0 3010 0 16\n"
                          "G 0 3010 0\n"
                          "O 0 3010 0 3002 * a sword\n"
                          "S\n"
                          "\n"
                          "#SHOPS\n"
                          "3001\n"
                          "5 9 0 0 0\n"
                          "150 50\n"
                          "0 23\n"
                          "0\n"
                          "\n"
                          "#SPECIALS\n"
                          "M 3001 spec_guard\n"
                          "S\n"
                          "\n"
                          "#$\n";

} // namespace

// The version string must appear somewhere in the output, and the top-level help must mention each
// of the four main commands; a command's own help also exits 0.
TEST_F(Areatool, HelpAndVersion) {
    ToolRun version = run("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find(AREABUILDER_VERSION), std::string::npos) << version.out;

    ToolRun help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"normalize", "dump", "stats", "layout"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    EXPECT_EQ(run("normalize --help").exitCode, 0);
}

// Each argument list is malformed: no command, an unknown command, a missing file, two files, an
// unknown option, -o without a value, check with no file, check with both a file and a world, and
// an unknown severity. The test creates none of these files, so exit 2 rather than 1 shows the
// arguments were rejected before any read.
TEST_F(Areatool, UsageErrorsExitTwo) {
    for (const char* args : {"", "frobnicate x.are", "normalize", "dump", "stats a.are b.are",
                             "normalize x.are --no-such-option", "normalize x.are -o", "check",
                             "check x.are --world .", "check x.are --severity fatal"}) {
        ToolRun r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << args;
    }
}

TEST_F(Areatool, UnreadableInputAndUnwritableOutputExitOneNamingTheFile) {
    fs::path missing = path("missing.are");
    // Each command that reads an area must fail the same way on a missing file: code 1, nothing on
    // standard output and the path on standard error.
    for (const char* command : {"normalize", "dump", "stats", "layout", "check"}) {
        ToolRun r = run(std::string(command) + " " + quoted(missing));
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_TRUE(r.out.empty()) << command;
        EXPECT_NE(r.err.find(missing.string()), std::string::npos) << r.err;
        // Counting newlines pins the message to one line, so a chain of follow-up messages would
        // fail the test.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }

    writeFile(path("in.are"), kArea);
    // The parent directory is never created, so opening this output must fail even though the
    // input reads fine.
    fs::path unwritable = path("no-such-dir") / "out.are";
    ToolRun r = run("normalize " + quoted(path("in.are")) + " -o " + quoted(unwritable));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(unwritable.string()), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(Areatool, NormalizeWritesDosOrUnixLineEndsAndIsIdempotent) {
    writeFile(path("in.are"), kArea);
    ToolRun dos = run("normalize " + quoted(path("in.are")));
    ASSERT_EQ(dos.exitCode, 0) << dos.err;
    ASSERT_FALSE(dos.out.empty());
    // kArea has no lone carriage return, so equal counts of '\r' and '\n' mean every output line
    // ends in CRLF, the default.
    std::size_t lines = std::count(dos.out.begin(), dos.out.end(), '\n');
    EXPECT_EQ(static_cast<std::size_t>(std::count(dos.out.begin(), dos.out.end(), '\r')), lines);
    // Rooms come out in vnum-text order.
    EXPECT_LT(dos.out.find("#3000"), dos.out.find("#3002"));

    // --unix must differ from the default only in the carriage returns, which the erase below
    // strips for the comparison.
    ToolRun lf = run("normalize --unix " + quoted(path("in.are")));
    ASSERT_EQ(lf.exitCode, 0);
    EXPECT_EQ(lf.out.find('\r'), std::string::npos);
    std::string withoutCr = dos.out;
    std::erase(withoutCr, '\r');
    EXPECT_EQ(lf.out, withoutCr);

    // Standard input, an output file, and normalizing the result again all agree.
    ToolRun fromStdin = run("normalize -", kArea);
    // Reading kArea from standard input through "-" must give the same bytes as reading the file.
    EXPECT_EQ(fromStdin.out, dos.out);
    ToolRun toFile = run("normalize " + quoted(path("in.are")) + " -o " + quoted(path("out.are")));
    EXPECT_EQ(toFile.exitCode, 0);
    // With -o the area goes to the named file, so the captured standard output stays empty.
    EXPECT_TRUE(toFile.out.empty());
    EXPECT_EQ(readFile(path("out.are")), dos.out);
    ToolRun again = run("normalize " + quoted(path("out.are")));
    // Normalizing an already normalized file reproduces it, so the output is a fixed point.
    EXPECT_EQ(again.out, dos.out);
}

TEST_F(Areatool, DumpUsesModelFieldNamesAndShowsTextAsUtf8) {
    writeFile(path("in.are"), kArea);
    ToolRun r = run("dump " + quoted(path("in.are")));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // ordered_json keeps keys in the order they appear in the text, so the key list below checks
    // the tool's output order, not alphabetical order.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(r.out);
    // Written record by record, yet the very text of the document indented by two.
    EXPECT_EQ(r.out, json.dump(2) + "\n");

    // The top-level keys in output order; each reset kind has its own array, and kinds kArea
    // lacks, such as containerResets, still appear.
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"header", "areaData", "helps", "mobiles", "objects",
                                              "rooms", "mobResets", "groundObjectResets",
                                              "containerResets", "doorResets", "randomExitResets",
                                              "shops", "specials"}));

    // The level range is kept as the text inside the braces of "#AREA {1 50}".
    EXPECT_EQ(json["header"]["levelRange"], "1 50");
    // rooms[0] is 3000 although kArea lists 3002 first, so dump sorts rooms the same way normalize
    // does.
    const auto& room = json["rooms"][0];
    EXPECT_EQ(room["vnum"], "3000");
    // The name's 0xE9 byte comes out as U+00E9 encoded in UTF-8, so each input byte is read as the
    // code point of the same value.
    EXPECT_EQ(room["name"], "Caf\u00e9 of tests");
    // The room's flag field "8|1024" is combined into one number: 8 | 1024 = 1032.
    EXPECT_EQ(room["roomFlagBits"], 1032);
    // All six exit slots are written even though room 3000 has only D1; an unused slot has an
    // empty toRoom but keeps every field, lockState among them.
    ASSERT_EQ(room["exits"].size(), 6u);
    EXPECT_EQ(room["exits"][1]["toRoom"], "3002");
    EXPECT_EQ(room["exits"][0]["toRoom"], "");
    EXPECT_TRUE(room["exits"][0].contains("lockState"));

    const auto& mobile = json["mobiles"][0];
    // Race and the spawn condition index are JSON numbers while sex is a string; the "C 4" line
    // appears under the plain key class, never class_.
    EXPECT_TRUE(mobile["race"].is_number());
    EXPECT_EQ(mobile["class"], 4);
    EXPECT_FALSE(mobile.contains("class_"));
    // The first field "1|2" of the mobile's flag line becomes actBits 1 | 2 = 3.
    EXPECT_EQ(mobile["actBits"], 3);
    EXPECT_TRUE(mobile["spawnConditionIndex"].is_number());
    EXPECT_TRUE(mobile["sex"].is_string());

    // Object values stay strings as written: the third of "0 1 6 3" is "6".
    ASSERT_EQ(json["objects"][0]["values"].size(), 4u);
    EXPECT_EQ(json["objects"][0]["values"][2], "6");
    // Shop buy types come from the line "5 9 0 0 0": five strings, the second of them "9".
    ASSERT_EQ(json["shops"][0]["buyTypes"].size(), 5u);
    EXPECT_EQ(json["shops"][0]["buyTypes"][1], "9");

    // The E and G lines after the guard's M reset become its equipment, in order; only the entry
    // from the G line is marked given.
    const auto& equipment = json["mobResets"][0]["equipment"];
    ASSERT_EQ(equipment.size(), 2u);
    EXPECT_EQ(equipment[0]["given"], false);
    EXPECT_EQ(equipment[1]["given"], true);
    // The O reset is recorded with anchor mobile 3001, the guard that the M reset before it loads.
    EXPECT_EQ(json["groundObjectResets"][0]["anchorMobVnum"], "3001");
    EXPECT_EQ(json["specials"][0]["specName"], "spec_guard");
}

// stats prints one count per collection, in the same order as dump's keys but without header and
// areaData.
TEST_F(Areatool, StatsCountsEveryCollection) {
    writeFile(path("in.are"), kArea);
    ToolRun r = run("stats " + quoted(path("in.are")));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only the M line counts as a mob reset, because its E and G lines belong to it; "rooms: 2"
    // covers 3000 and 3002.
    EXPECT_EQ(r.out, "helps: 1\n"
                     "mobiles: 1\n"
                     "objects: 1\n"
                     "rooms: 2\n"
                     "mobResets: 1\n"
                     "groundObjectResets: 1\n"
                     "containerResets: 0\n"
                     "doorResets: 0\n"
                     "randomExitResets: 0\n"
                     "shops: 1\n"
                     "specials: 1\n");
    // Standard input gives identical counts.
    EXPECT_EQ(run("stats -", kArea).out, r.out);
}

TEST_F(Areatool, LayoutPrintsEachRoomsGridPlaceOrJson) {
    // No #AREA header: a bare #ROOMS section is enough. Hall 10 has D0 to 11 and D5 to 99, which
    // the area lacks; Tower 11 has D2 back to 10; Shed 20 has no exits.
    const std::string area = "#ROOMS\n"
                             "#10\nHall~\n~\n0 0 0\nD0\n~\n~\n0 0 11\nD5\n~\n~\n0 0 99\nS\n"
                             "#11\nTower~\n~\n0 0 0\nD2\n~\n~\n0 0 10\nS\n"
                             "#20\nShed~\n~\n0 0 0\nS\n"
                             "#0\n#$\n";
    ToolRun text = run("layout -", area);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // One line per room in vnum order, starting with the vnum and followed by three numbers for
    // its place on the grid.
    EXPECT_EQ(text.out, "10 0 0 0\n11 0 1 0\n20 3 1 0\n");

    ToolRun json = run("layout --json -", area);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    auto parsed = nlohmann::json::parse(json.out);
    // The Shed has no exits, so it is cut off from Hall and Tower and forms a second part;
    // rooms[2], the Shed, is in part 1, counting from 0.
    EXPECT_EQ(parsed["parts"], 2);
    EXPECT_EQ(parsed["rooms"][2]["part"], 1);
    // Three exits in all, Hall's two and Tower's one; the second leads to 99, a room outside the
    // area, so its route is outOfArea.
    ASSERT_EQ(parsed["exits"].size(), 3u);
    EXPECT_EQ(parsed["exits"][0]["direction"], "north");
    EXPECT_EQ(parsed["exits"][0]["route"], "straight");
    EXPECT_EQ(parsed["exits"][1]["to"], "99");
    EXPECT_EQ(parsed["exits"][1]["route"], "outOfArea");
}

TEST_F(Areatool, SampleAreaLoadsAndNormalizesStably) {
    // AREABUILDER_SOURCE_DIR is another compile-time macro; the test is skipped when the sample
    // file is absent.
    fs::path sample = fs::path(AREABUILDER_SOURCE_DIR) / "examples" / "sample.are";
    if (!fs::exists(sample))
        GTEST_SKIP() << "no sample area";
    ToolRun once = run("normalize " + quoted(sample) + " -o " + quoted(path("once.are")));
    ASSERT_EQ(once.exitCode, 0) << once.err;
    ToolRun twice = run("normalize " + quoted(path("once.are")));
    // A second normalize of the first one's output must match it byte for byte.
    EXPECT_EQ(twice.out, readFile(path("once.are")));
    ToolRun stats = run("stats " + quoted(sample));
    EXPECT_NE(stats.out.find("rooms: "), std::string::npos);
    // The rooms line must exist and must not read zero, so the sample loads with rooms in it.
    EXPECT_EQ(stats.out.find("rooms: 0\n"), std::string::npos);
}

// A full disk or a closed pipe on standard output is a failure like any unwritable file.
TEST_F(Areatool, EveryCommandFailsWhenItsOutputCannotBeWritten) {
    writeFile(path("in.are"), kArea);
    const std::string in = quoted(path("in.are"));
    // Each case pairs an argument string with the text fed to standard input; explore gets
    // scripted commands so that it has something to print.
    const struct {
        std::string args;
        std::string input;
    } cases[] = {
        {"normalize " + in, ""},
        {"normalize -", kArea},
        {"dump " + in, ""},
        {"stats " + in, ""},
        {"explore " + in, "look\nscan\n"},
        {"explore --html " + in, "n\n"},
        {"--version", ""},
        {"--help", ""},
    };
    for (const auto& c : cases) {
        // /dev/full opens but fails every write with ENOSPC, whose standard message is "No space
        // left on device"; even --version and --help must notice this and exit 1.
        ToolRun r = run(c.args, c.input, "/dev/full");
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.err.find("standard output: No space left on device"), std::string::npos)
            << c.args << "\n"
            << r.err;
        // Exactly one line of error, no matter how many writes failed.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << "\n" << r.err;
    }
}

TEST_F(Areatool, NormalizeRefusesToReplaceAPipe) {
    writeFile(path("in.are"), kArea);
    // A named pipe sits at the -o path before the run.
    ASSERT_EQ(::mkfifo(path("pipe.are").c_str(), 0644), 0);
    ToolRun r = run("normalize " + quoted(path("in.are")) + " -o " + quoted(path("pipe.are")));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(path("pipe.are").string()), std::string::npos) << r.err;
    // The message names the path and says what kind of file stands there.
    EXPECT_NE(r.err.find("named pipe"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The path is still a pipe afterwards, so the tool did not put a regular file in its place.
    EXPECT_TRUE(fs::is_fifo(path("pipe.are")));
}

// Running out of memory is one more failure: a line on standard error and exit code 1, not
// an abort with a core dump. Here the address space is capped well below the input.
TEST_F(Areatool, OutOfMemoryIsOneLineAndExitOne) {
    // ulimit -v counts KiB, so 131072 caps the address space at 128 MiB, while head pipes
    // 300,000,000 zero bytes into stats reading "-"; the limit holds for the commands the shell
    // starts after it.
    std::string command = "ulimit -v 131072 && head -c 300000000 /dev/zero | '" + tool().string() +
                          "' stats - >'" + path("stdout").string() + "' 2>'" +
                          path("stderr").string() + "'";
    int status = std::system(command.c_str());
    // A pipeline's status is that of its last command, the tool; a crash by signal would fail
    // WIFEXITED here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The whole of standard error must be exactly this one line.
    EXPECT_EQ(readFile(path("stderr")), "areatool: out of memory\n");
    EXPECT_EQ(readFile(path("stdout")), "");
}

namespace {

// The clean area of the check's tests with one replacement.
std::string checkFixture(std::string_view from = {}, std::string_view to = {}) {
    // The path is relative to the source tree, so the fixture file must exist there.
    std::string text =
        readFile(fs::path(AREABUILDER_SOURCE_DIR) / "tests/fixtures/check/clean.are");
    // Only the first occurrence of from is replaced, and from must occur in the text: a failed
    // find gives npos, and replace then throws std::out_of_range. An empty from leaves the fixture
    // unchanged.
    if (!from.empty())
        text.replace(text.find(from), from.size(), to);
    return text;
}

} // namespace

TEST_F(Areatool, CheckPrintsCompilerStyleLinesAndExitsOneOnErrors) {
    // The unchanged fixture is the baseline: no finding, no output, exit 0.
    writeFile(path("clean.are"), checkFixture());
    ToolRun clean = run("check " + quoted(path("clean.are")));
    EXPECT_EQ(clean.exitCode, 0) << clean.out << clean.err;
    EXPECT_EQ(clean.out, "");

    // Room 3000's door north leads nowhere; room 3001's door south has no way back.
    fs::path broken = path("broken.are");
    // Changing the last number of one exit line is enough to produce two findings, an error and a
    // warning, and they are printed in file order.
    writeFile(broken, checkFixture("1 3002 3001", "1 3002 3050"));
    ToolRun all = run("check " + quoted(broken));
    EXPECT_EQ(all.exitCode, 1);
    // Each finding reads file, line, severity, the rule in brackets, then the place and the
    // problem; findings go to standard output, and standard error stays empty.
    EXPECT_EQ(all.out, broken.string() +
                           ":70: error: [exit-missing-room] room 3000: exit north leads to room "
                           "3050, which the area does not have\n" +
                           broken.string() +
                           ":80: warning: [door-no-reverse] room 3001: door south to room 3000 "
                           "has no way back north (that exit leads elsewhere)\n");
    EXPECT_EQ(all.err, "");

    // --severity error drops the warning and leaves one line, and the remaining error still gives
    // exit 1.
    ToolRun errors = run("check " + quoted(broken) + " --severity error");
    EXPECT_EQ(errors.exitCode, 1);
    EXPECT_EQ(std::count(errors.out.begin(), errors.out.end(), '\n'), 1) << errors.out;

    // Warnings alone do not fail; standard input is named as such.
    ToolRun warned = run("check - --severity warning", checkFixture("M 0 3001 1", "M 0 3001 0"));
    // A limit of 0 on the M reset is only a warning, so the exit code stays 0; the file is called
    // "<stdin>" because it was read from "-".
    EXPECT_EQ(warned.exitCode, 0);
    EXPECT_EQ(warned.out, "<stdin>:89: warning: [reset-limit-zero] mob reset 2: M reset of mobile "
                          "3001 has a limit of 0: it never loads\n");
}

TEST_F(Areatool, CheckWritesJson) {
    writeFile(path("broken.are"), checkFixture("1 3002 3001", "1 3002 3050"));
    // This is the same broken area as in the text test, and the JSON holds the same two findings.
    ToolRun r = run("check --json " + quoted(path("broken.are")));
    EXPECT_EQ(r.exitCode, 1);
    // The output is an array with one object per finding: file, line, severity and rule, and the
    // place split into kind, vnum and exit.
    auto json = nlohmann::json::parse(r.out);
    ASSERT_TRUE(json.is_array());
    ASSERT_EQ(json.size(), 2u) << r.out;
    EXPECT_EQ(json[0]["file"], path("broken.are").string());
    EXPECT_EQ(json[0]["line"], 70);
    EXPECT_EQ(json[0]["severity"], "error");
    EXPECT_EQ(json[0]["rule"], "exit-missing-room");
    EXPECT_EQ(json[0]["kind"], "room");
    EXPECT_EQ(json[0]["vnum"], "3000");
    EXPECT_EQ(json[0]["exit"], "north");
    EXPECT_EQ(json[1]["rule"], "door-no-reverse");

    // A file name that is not UTF-8 still gives JSON.
    writeFile(path("caf\xE9.are"), checkFixture("1 3002 3001", "1 3002 3050"));
    // A file name holding the byte 0xE9 is not valid UTF-8, and nlohmann::json::parse rejects
    // invalid UTF-8 in strings, so parsing the output shows the tool still wrote valid JSON.
    ToolRun latin = run("check --json " + quoted(path("caf\xE9.are")));
    EXPECT_EQ(latin.exitCode, 1) << latin.err;
    EXPECT_EQ(nlohmann::json::parse(latin.out).size(), 2u);

    writeFile(path("clean.are"), checkFixture());
    ToolRun clean = run("check --json " + quoted(path("clean.are")));
    EXPECT_EQ(clean.exitCode, 0);
    // A clean area gives an empty array, not empty output, so a JSON reader always gets a
    // document.
    EXPECT_EQ(nlohmann::json::parse(clean.out), nlohmann::json::array());
}

// What the reader kept unread is a finding as well, at its line.
TEST_F(Areatool, CheckFindsWhatWasKeptUnread) {
    fs::path foreign = path("foreign.are");
    // A #SOCIALS section with one entry is inserted just before #RESETS; the reader keeps it but
    // cannot interpret it.
    writeFile(foreign, checkFixture("#RESETS\n", "#SOCIALS\nbow~\n#0\n#RESETS\n"));
    // -q silences the load report, so standard error stays empty and only the finding remains.
    ToolRun r = run("check -q " + quoted(foreign));
    EXPECT_EQ(r.exitCode, 1) << r.err; // in this game's own format, the loader would choke
    EXPECT_EQ(r.out, foreign.string() + ":86: error: [unread-line] area: section the game "
                                        "cannot read in #SOCIALS at line 86\n");
    EXPECT_EQ(r.err, "");

    // Without -q the load report goes to standard error and standard output stays pure JSON;
    // --severity warning keeps errors too, so the unread-line error is the one finding.
    ToolRun json = run("check --json - --severity warning",
                       checkFixture("#RESETS\n", "#SOCIALS\nbow~\n#0\n#RESETS\n"));
    EXPECT_NE(json.err.find("1 section could not be read"), std::string::npos) << json.err;
    auto findings = nlohmann::json::parse(json.out);
    ASSERT_EQ(findings.size(), 1u) << json.out;
    EXPECT_EQ(findings[0]["rule"], "unread-line");
    EXPECT_EQ(findings[0]["line"], 86);
}

// --fix applies every fix the check offers, says what it did and writes the area to -o only.
TEST_F(Areatool, CheckFixWritesTheFixedAreaToTheOutput) {
    fs::path broken = path("broken.are");
    // Turning "1 0 0 S" into "0 0 0 S" clears the guard's first flag field, which the check
    // reports as mobile-not-npc and knows how to fix.
    const std::string text = checkFixture("1 0 0 S", "0 0 0 S"); // the guard is no NPC
    writeFile(broken, text);
    ToolRun noOutput = run("check --fix " + quoted(broken));
    // --fix without -o is a usage error, and the input file is left byte for byte as it was.
    EXPECT_EQ(noOutput.exitCode, 2) << noOutput.err; // never in place
    EXPECT_EQ(readFile(broken), text);

    ToolRun fixed = run("check --fix " + quoted(broken) + " -o " + quoted(path("fixed.are")));
    EXPECT_EQ(fixed.exitCode, 0) << fixed.err;
    // A fix is reported like a finding, with "fixed" in place of the severity, and a count
    // follows.
    EXPECT_EQ(fixed.out, broken.string() + ":8: fixed: [mobile-not-npc] mobile 3000: Set "
                                           "ACT_IS_NPC\n1 fix applied\n");
    EXPECT_EQ(readFile(broken), text);
    // Checking the written file finds nothing, so the fix removed the only finding.
    ToolRun again = run("check " + quoted(path("fixed.are")));
    EXPECT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(again.out, "");

    // The area to standard output, the report to standard error.
    ToolRun piped = run("check --fix - -o -", text);
    EXPECT_EQ(piped.exitCode, 0);
    // With "-o -" the area takes standard output, with CRLF line ends, so the report moves to
    // standard error and the two do not mix.
    EXPECT_NE(piped.out.find("#MOBILES\r\n#3000\r\n"), std::string::npos) << piped.out;
    EXPECT_NE(piped.err.find("1 fix applied"), std::string::npos) << piped.err;
}

TEST_F(Areatool, PrintsTheLoadReportUnlessQuiet) {
    writeFile(path("foreign.are"), "#ROOMS\n#1\nR~\n~\n0 0 0\nS\n#0\n#SOCIALS\nbow~\n#0\n#$\n");
    ToolRun r = run("normalize " + quoted(path("foreign.are")));
    // An unread section is no failure: the exit code is 0 and a report goes to standard error.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("1 section could not be read; it is kept unchanged and will be saved "
                         "as it is"),
              std::string::npos)
        << r.err;
    // The kept section is written back in its place, with CRLF line ends like the rest.
    EXPECT_NE(r.out.find("#SOCIALS\r\nbow~\r\n#0\r\n"), std::string::npos);
    // -q is accepted both before and after the command name.
    for (const char* quiet : {"-q normalize ", "normalize -q "}) {
        ToolRun q = run(quiet + quoted(path("foreign.are")));
        EXPECT_EQ(q.exitCode, 0) << quiet;
        EXPECT_EQ(q.err, "") << quiet;
    }
    ToolRun stats = run("stats " + quoted(path("foreign.are")));
    // stats adds a line for each kept section, giving its first line and how many lines were kept.
    EXPECT_NE(stats.err.find("#SOCIALS (line 8): not read, 3 lines kept unchanged"),
              std::string::npos)
        << stats.err;
}

// A UTF-8 byte-order mark some editors put before "#AREA" is read past, from a file and from
// standard input alike, said on standard error, and not written.
TEST_F(Areatool, NormalizeReadsPastAByteOrderMarkAndWritesTheHeader) {
    // The three bytes are the UTF-8 encoding of the byte-order mark, placed before the whole of
    // kArea.
    const std::string withMark = std::string("\xEF\xBB\xBF") + kArea;
    writeFile(path("plain.are"), kArea);
    writeFile(path("marked.are"), withMark);
    ToolRun plain = run("normalize " + quoted(path("plain.are")));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // rfind from position 0 tests that the output starts with the header, so no mark is written
    // before "#AREA".
    ASSERT_EQ(plain.out.rfind("#AREA {1 50} Tester  Test Area~\r\n", 0), 0u) << plain.out;
    // In the file case the marked text also goes to standard input but is not read; with "-" it is
    // the input.
    for (const std::string& args :
         {"normalize " + quoted(path("marked.are")), std::string("normalize -")}) {
        SCOPED_TRACE(args);
        ToolRun marked = run(args, withMark);
        EXPECT_EQ(marked.exitCode, 0);
        // With the mark read past, the output equals that of the plain file.
        EXPECT_EQ(marked.out, plain.out);
        EXPECT_NE(marked.err.find("byte-order mark"), std::string::npos) << marked.err;
    }
}

TEST_F(Areatool, NormalizeRefusesToWriteAnAreaThatReadAsEmpty) {
    // An empty input, and a target whose content the test can check afterwards.
    writeFile(path("empty.are"), "");
    writeFile(path("target.are"), "keep me");
    ToolRun r = run("normalize " + quoted(path("empty.are")) + " -o " + quoted(path("target.are")));
    // Without --force the tool refuses, and the target keeps its text.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("nothing could be read"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(path("target.are")), "keep me");
    ToolRun forced =
        run("normalize --force " + quoted(path("empty.are")) + " -o " + quoted(path("target.are")));
    EXPECT_EQ(forced.exitCode, 0);
    // With --force the empty area is still written, and the output holds section headers such as
    // #ROOMS even with no rooms.
    EXPECT_NE(readFile(path("target.are")).find("#ROOMS"), std::string::npos);
}

// b.are's room 5000 leads south into a.are's 3000; shifting a.are in the world moves that
// exit too. Without -o the preview is printed and nothing is written.
TEST_F(Areatool, ShiftInAWorldMovesTheOtherAreasReferences) {
    fs::create_directories(path("world"));
    // a.are holds room 3000 with D0 to 5000, and b.are holds 5000 with D2 to 3000; both files use
    // LF line ends.
    writeFile(path("world") / "a.are", "#AREA {1 10} Tester  Here~\n#ROOMS\n#3000\nA room~\n"
                                       "A room.\n~\n0 0 1\nD0\n~\ndoor~\n0 0 5000\nS\n#0\n#$\n");
    writeFile(path("world") / "b.are", "#AREA {1 10} Tester  Beyond~\n#ROOMS\n#5000\nA room~\n"
                                       "A room.\n~\n0 0 1\nD2\n~\ndoor~\n0 0 3000\nS\n#0\n#$\n");
    const std::string before = readFile(path("world") / "b.are");
    const std::string area = quoted(path("world") / "a.are");
    const std::string world = " --world " + quoted(path("world"));

    // The number is added to the vnums of the named area (3000 + 100 = 3100), and the world folder
    // supplies the other areas whose references follow.
    ToolRun preview = run("-q shift " + area + " 100" + world);
    EXPECT_EQ(preview.exitCode, 0) << preview.err;
    // The preview counts references per other area, here b.are's one exit to 3000.
    EXPECT_EQ(preview.out, "Shifting a.are by 100 changes references in 1 area:\n"
                           "  b.are: 1 reference\n");
    EXPECT_EQ(readFile(path("world") / "b.are"), before);

    // With -o both changed areas are written under the out folder, each under its own name.
    ToolRun written = run("-q shift " + area + " 100" + world + " -o " + quoted(path("out")));
    EXPECT_EQ(written.exitCode, 0) << written.err;
    // Each area keeps its line ends.
    EXPECT_NE(readFile(path("out") / "a.are").find("#3100\n"), std::string::npos);
    // b.are's exit now reads 3100, and the bare "\n" shows its LF line ends were kept instead of
    // the CRLF default.
    EXPECT_NE(readFile(path("out") / "b.are").find("0 0 3100\n"), std::string::npos);

    // 3000 + 2000 = 5000, a vnum b.are already holds, so the whole shift is refused.
    ToolRun clash = run("-q shift " + area + " 2000" + world);
    EXPECT_EQ(clash.exitCode, 1);
    EXPECT_EQ(clash.err, "areatool: Shifting by 2000 would give room 3000 the vnum 5000, which "
                         "b.are holds. Nothing was shifted.\n");
    // A path naming no file in the world fails with 1.
    EXPECT_EQ(run("-q shift " + quoted(path("world") / "nowhere.are") + " 1" + world).exitCode, 1);

    // free-vnums lists the gaps between the vnums the world uses, here 3000 and 5000, up to
    // 2147483647, the largest 32-bit signed value; --size 1000 keeps gaps of at least 1000, and
    // all three qualify at 2999, 1999 and 2147478647 vnums.
    ToolRun free = run("-q free-vnums " + quoted(path("world")) + " --size 1000 --json");
    EXPECT_EQ(free.exitCode, 0) << free.err;
    EXPECT_EQ(nlohmann::json::parse(free.out),
              nlohmann::json::parse(R"([{"first": 1, "last": 2999}, {"first": 3001, "last": 4999},
                                       {"first": 5001, "last": 2147483647}])"));
    // With --size 3000 only the last gap is long enough; the number in parentheses is its length,
    // 2147483647 - 5001 + 1 = 2147478647.
    EXPECT_EQ(run("-q free-vnums " + quoted(path("world")) + " --size 3000").out,
              "5001-2147483647 (2147478647)\n");
}

// A world of two areas: the clean area's room 3000 leads north into room 5000 of another
// file, whose door south leads back.
TEST_F(Areatool, RefsAndWorldCheckSeeEveryArea) {
    fs::create_directories(path("world"));
    // Room 3000's north exit now leads to 5000, which only b.are holds, and b.are's south door
    // leads back to 3000.
    writeFile(path("world") / "a.are", checkFixture("1 3002 3001", "1 3002 5000"));
    writeFile(path("world") / "b.are", "#AREA {1 10} Tester  Beyond~\n#ROOMS\n#5000\nA room~\n"
                                       "A room.\n~\n0 0 1\nD2\n~\ndoor~\n1 0 3000\nS\n#0\n#$\n");

    // Plain refs prints one line per reference: area file, room, and exit.
    ToolRun refs = run("-q refs " + quoted(path("world")) + " room 5000");
    EXPECT_EQ(refs.exitCode, 0) << refs.err;
    EXPECT_EQ(refs.out, "a.are: room 3000: exit north\n");
    // The JSON gives heldBy, the areas that define the vnum, and references, each with area and
    // place; the order of references is not fixed by the test, so each one is searched for.
    ToolRun json = run("-q refs " + quoted(path("world")) + " room 3000 --json");
    EXPECT_EQ(json.exitCode, 0) << json.err;
    auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["heldBy"], nlohmann::json::array({"a.are"}));
    std::vector<std::string> places;
    for (const auto& ref : parsed["references"])
        places.push_back(ref["area"].get<std::string>() + ": " + ref["place"].get<std::string>());
    EXPECT_NE(std::find(places.begin(), places.end(), "b.are: room 5000: exit south"), places.end())
        << json.out;
    EXPECT_NE(std::find(places.begin(), places.end(), "a.are: room 3001: exit south"), places.end())
        << json.out;
    // "door" is not accepted as a kind here, and the run exits 1.
    EXPECT_EQ(run("refs " + quoted(path("world")) + " door 5000").exitCode, 1);

    // The exit into b.are is no finding; without the world it is one.
    ToolRun world = run("-q check --world " + quoted(path("world")));
    // With the world loaded, room 5000 exists, so no finding mentions it; a.are checked alone
    // flags the same exit as exit-other-area.
    EXPECT_EQ(world.out.find("5000"), std::string::npos) << world.out;
    EXPECT_NE(run("check " + quoted(path("world") / "a.are")).out.find("exit-other-area"),
              std::string::npos);

    // An area list naming a file that is not there fails the check and says so.
    writeFile(path("world") / "area.lst", "a.are\nb.are\nlost.are\n$\n");
    // The list ends at "$"; it names lost.are, which is never created.
    ToolRun listed =
        run("-q check --world " + quoted(path("world") / "area.lst") + " --severity error");
    // Even with only errors shown, the missing area makes the exit code 1.
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_NE(listed.err.find("lost.are"), std::string::npos) << listed.err;
    // A file and a world together are a usage error.
    EXPECT_EQ(run("check " + quoted(path("world") / "a.are") + " --world " + quoted(path("world")))
                  .exitCode,
              2); // one or the other
}

// An answer that lacks an area of the world is no success: refs gives what it found and
// exits with 1, as check --world does.
TEST_F(Areatool, RefsAndWorldCheckFailWhenAnAreaIsMissingOrUnreadable) {
    fs::create_directories(path("world"));
    // The world holds a.are from the clean fixture, a list naming a missing lost.are, a symbolic
    // link to a file that does not exist, and a folder whose name ends in .are.
    writeFile(path("world") / "a.are", checkFixture());
    const std::string list = quoted(path("world") / "area.lst");
    writeFile(path("world") / "area.lst", "a.are\nlost.are\n$\n");
    fs::create_symlink(path("world") / "gone.are", path("world") / "dangling.are");
    fs::create_directory(path("world") / "binary.are");
    // The same world is given once as the list and once as the folder; both ways, refs still
    // prints what it found in a.are yet exits 1, and check fails as well.
    for (const std::string& world : {list, quoted(path("world"))}) {
        SCOPED_TRACE(world);
        ToolRun refs = run("-q refs " + world + " room 3001");
        EXPECT_EQ(refs.exitCode, 1) << refs.err;
        EXPECT_NE(refs.out.find("a.are: room 3000"), std::string::npos) << refs.out;
        ToolRun check = run("-q check --world " + world + " --severity error");
        EXPECT_EQ(check.exitCode, 1) << check.err;
    }
    // When the folder is scanned, each skipped entry is named with its reason: a dangling link, or
    // a folder.
    ToolRun refs = run("-q refs " + quoted(path("world")) + " room 3001");
    EXPECT_NE(refs.err.find("dangling.are is left out: a symbolic link to"), std::string::npos)
        << refs.err;
    EXPECT_NE(refs.err.find("binary.are is left out: a folder"), std::string::npos) << refs.err;
    EXPECT_NE(run("-q refs " + list + " room 3001").err.find("names lost.are, which is not there"),
              std::string::npos);

    // An area that cannot be read.
    fs::remove(path("world") / "dangling.are");
    fs::remove(path("world") / "binary.are");
    writeFile(path("world") / "area.lst", "a.are\n");
    // With only a.are listed, every listed area loads, and the run succeeds.
    EXPECT_EQ(run("-q refs " + list + " room 3001").exitCode, 0);
    // A link to /dev/zero leads to a device, which the reader refuses, so that area cannot be read
    // and the run fails, naming it.
    fs::create_symlink("/dev/zero", path("world") / "zero.are");
    writeFile(path("world") / "area.lst", "a.are\nzero.are\n");
    ToolRun unreadable = run("-q refs " + list + " room 3001");
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_NE(unreadable.err.find("zero.are"), std::string::npos) << unreadable.err;
}

// An area file where a world is expected is said to be one, in one line; a file of one
// huge line is no list of 200,000-character names.
TEST_F(Areatool, AnAreaFileOrAHugeLineIsNoAreaList) {
    writeFile(path("a.are"), checkFixture());
    // An area file given where a world is expected is recognized as one and reported on one line.
    ToolRun area = run("refs " + quoted(path("a.are")) + " room 3001");
    EXPECT_EQ(area.exitCode, 1);
    EXPECT_NE(area.err.find("is an area file, not a folder or an area list"), std::string::npos)
        << area.err;
    EXPECT_EQ(std::count(area.err.begin(), area.err.end(), '\n'), 1) << area.err;
    // A single line of 200,000 characters, read as a list, names one file that is not there; the
    // error stays under 500 bytes yet gives the name's length.
    writeFile(path("huge.lst"), std::string(200000, 'x') + "\n");
    ToolRun huge = run("check --world " + quoted(path("huge.lst")));
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_LT(huge.err.size(), 500u);
    EXPECT_NE(huge.err.find("(200000 characters), which is not there"), std::string::npos)
        << huge.err;
}

// The report goes out before the area is written: when it cannot, nothing was written.
TEST_F(Areatool, CheckFixWritesNoAreaWhenItsReportFails) {
    writeFile(path("broken.are"), checkFixture("1 0 0 S", "0 0 0 S"));
    // The report goes to /dev/full, so its write fails before the area would be written, and
    // fixed.are must never appear.
    ToolRun r =
        run("check --fix " + quoted(path("broken.are")) + " -o " + quoted(path("fixed.are")), "",
            "/dev/full");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("standard output: No space left on device"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(path("fixed.are")));
}

// Endless input (a device, standard input from /dev/zero) is refused, naming the file, and
// never read until memory runs out (the address space is capped in case it were).
TEST_F(Areatool, EndlessInputIsRefusedNamingTheFile) {
    // Here input is a file name for the shell's redirection, not text to feed, so these cases
    // build their own command instead of using run, which always writes its input to a file.
    const struct {
        std::string args;
        std::string input;
        std::string error;
    } cases[] = {
        {"stats /dev/zero", "/dev/null",
         "areatool: Cannot open \"/dev/zero\": it is a device, not a regular file or a pipe\n"},
        {"check -", "/dev/zero",
         "areatool: standard input: it is a device, not a regular file or a pipe\n"},
        {"normalize -", "/dev/urandom",
         "areatool: standard input: it is a device, not a regular file or a pipe\n"},
    };
    for (const auto& c : cases) {
        // ulimit -v 262144 caps the address space at 256 MiB.
        std::string command = "ulimit -v 262144 && '" + tool().string() + "' " + c.args + " <" +
                              c.input + " >'" + path("stdout").string() + "' 2>'" +
                              path("stderr").string() + "'";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.args;
        // The text must match exactly: a named file is quoted in the message, and standard input
        // is called standard input.
        EXPECT_EQ(readFile(path("stderr")), c.error) << c.args;
    }
}

// What a save stopped by a kill left beside the file: the temporary file is removed, the copy
// of the old content kept, and both are named on standard error, quiet or not.
TEST_F(Areatool, NamesWhatAStoppedSaveLeftBehind) {
    // The two extra files sit beside town.are, named with ".saving-" and ".restore-" and a suffix,
    // the way the comment above says a stopped save leaves them.
    writeFile(path("town.are"), kArea);
    writeFile(path("town.are.saving-abc123"), "half a new text");
    writeFile(path("town.are.restore-xyz789"), kArea);
    // Even with -q these notes are printed, and the read still succeeds with exit 0.
    ToolRun r = run("-q stats " + quoted(path("town.are")));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("removed " + path("town.are.saving-abc123").string() +
                         ", left by a save that was stopped"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("may be cut short; its old content is kept in " +
                         path("town.are.restore-xyz789").string()),
              std::string::npos)
        << r.err;
    // The partial new text is deleted, while the copy of the old content is left exactly as
    // written.
    EXPECT_FALSE(fs::exists(path("town.are.saving-abc123")));
    EXPECT_EQ(readFile(path("town.are.restore-xyz789")), kArea);
}
