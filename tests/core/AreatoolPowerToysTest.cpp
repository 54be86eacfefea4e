// areatool's export and shift commands: their output, where it goes, and their failures.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads a whole file as bytes. A file that was never made gives an empty string, which comparisons
// then treat as empty output.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Exit code of one areatool run, or -1 when it did not exit normally, with what it wrote to stdout
// and stderr.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class AreatoolPowerToys : public ::testing::Test {
  protected:
    // Each test gets its own directory, named from the process id and the test name, holding a
    // fresh copy of the sample area as keep.are. A test is skipped when the tool is not built.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("areatool-powertoys-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        if (!fs::exists(tool()))
            GTEST_SKIP() << "areatool was not built";
        std::ofstream(path("keep.are"), std::ios::binary) << kArea;
    }
    // Owner permissions on the test directory are restored before everything under it is removed.
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    static fs::path tool() { return fs::path(AREABUILDER_BIN_DIR) / "areatool"; }
    fs::path path(const std::string& name) const { return dir_ / name; }
    std::string quoted(const fs::path& p) const { return "'" + p.string() + "'"; }

    // Runs areatool through the shell from inside the test directory, so relative paths resolve
    // there. Stdin is empty, and both outputs go to files that are read back afterward.
    ToolRun run(const std::string& args) {
        const std::string command = "cd " + quoted(dir_) + " && " + quoted(tool()) + " " + args +
                                    " </dev/null >" + quoted(path("stdout")) + " 2>" +
                                    quoted(path("stderr"));
        const int status = std::system(command.c_str());
        ToolRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFile(path("stdout"));
        r.err = readFile(path("stderr"));
        return r;
    }

    // One mobile, one object and two rooms. The gate's exits use object 3010 as key, lead to room
    // 3002 and lead to room 1200 outside the area, and one reset places the guard.
    static constexpr const char* kArea = "#AREA {1 50} Tester  The Keep, v.2~\n"
                                         "\n"
                                         "#MOBILES\n"
                                         "#3001\n"
                                         "guard~\n"
                                         "the guard~\n"
                                         "A guard stands here.\n"
                                         "~\n"
                                         "~\n"
                                         "1 0 0 S\n"
                                         "10 0 0\n"
                                         "0d0+0 0d0+0 0 0\n"
                                         "0 0 1\n"
                                         "#0\n"
                                         "\n"
                                         "#OBJECTS\n"
                                         "#3010\n"
                                         "sword~\n"
                                         "a sword, sharp.~\n"
                                         "A sword lies here.~\n"
                                         "~\n"
                                         "5 0 8193\n"
                                         "0 1 6 3\n"
                                         "5 100 0\n"
                                         "#0\n"
                                         "\n"
                                         "#ROOMS\n"
                                         "#3000\n"
                                         "Gate~\n"
                                         "A gate.\n"
                                         "~\n"
                                         "0 0 1\n"
                                         "D1\n"
                                         "~\n"
                                         "~\n"
                                         "1 3010 3002\n"
                                         "D3\n"
                                         "~\n"
                                         "~\n"
                                         "0 0 1200\n"
                                         "S\n"
                                         "#3002\n"
                                         "Yard~\n"
                                         "A yard.\n"
                                         "~\n"
                                         "0 0 1\n"
                                         "S\n"
                                         "#0\n"
                                         "\n"
                                         "#RESETS\n"
                                         "M 0 3001 1 3000 * the guard\n"
                                         "S\n"
                                         "\n"
                                         "#$\n";

    fs::path dir_;
};

// Without -o the skeleton lands beside the area file. "-o -" sends the object table to stdout and
// writes no file, and -o with a name writes there. Commas and periods are dropped from the table's
// texts.
TEST_F(AreatoolPowerToys, ExportsGoBesideTheAreaFileOrWhereAsked) {
    ToolRun r = run("export skeleton keep.are");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(path("mobskeleton.txt")),
              "*3001 = the guard\r\nbegin 3001\r\nT ER\r\nC PCT < 10\r\nA ~\r\nE\r\nQ\r\n"
              "end 3001\r\n\r\nS");

    r = run("export objects " + quoted(path("keep.are")) + " -o -");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Vnum,Short,Type,Wear,Ac mod,Saves mod,Hit mod,Dam mod,Weight,Area\r\n"
                     "3010,a sword sharp,Weapon,Wield ,0,0,0,0,5,The Keep v2,\r\n");
    EXPECT_FALSE(fs::exists(path("objects.csv")));

    r = run("export objects keep.are -o table.csv");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(path("table.csv")).substr(0, 5), "Vnum,");
}

// Shifting by 100 moves the area's own vnums, keys and targets, and leaves 1200 as it is. Without
// -o the shifted area goes to stdout.
TEST_F(AreatoolPowerToys, ShiftMovesTheAreaAndKeepsOutsideExits) {
    ToolRun r = run("shift keep.are 100");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("#3100\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("1 3110 3102\r\n"), std::string::npos) << r.out; // key and room moved
    EXPECT_NE(r.out.find("0 0 1200\r\n"), std::string::npos);             // another area's room
    EXPECT_NE(r.out.find("M 0 3101 1 3100"), std::string::npos);

    r = run("shift keep.are -100 -o down.are");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(readFile(path("down.are")).find("#2900\r\n"), std::string::npos);
}

// What the reader kept unread keeps its vnums: the shift says how much stays, even with -q.
TEST_F(AreatoolPowerToys, ShiftSaysWhatStaysUnshifted) {
    // An area read in full leaves nothing unread, so no message about staying appears.
    ToolRun r = run("shift keep.are 100");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("stay"), std::string::npos) << r.err;

    // Another game's #AREA section: its lines, the vnum range among them, are kept unread.
    std::string other = kArea;
    // Replaces the first line with a four-line #AREA header in another layout.
    other.replace(0, other.find('\n') + 1, "#AREA\nother.are~\nOther~\n3000 3099\n");
    std::ofstream(path("other.are"), std::ios::binary) << other;
    r = run("-q shift other.are 100");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("other.are: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" the reader kept unread stay where they are"), std::string::npos)
        << r.err;
}

// Every case must exit with 1 and name either the reason or the path it could not write.
TEST_F(AreatoolPowerToys, RefusalsAndUnwritableOutputsFailNamingTheReason) {
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"shift keep.are -3001", "vnums cannot be negative"},
        {"shift keep.are 10 -o " + quoted(path("locked/out.are")), "locked/out.are"},
        {"export skeleton keep.are -o " + quoted(path("locked/s.txt")), "locked/s.txt"},
        {"export objects keep.are -o " + quoted(path("missing/o.csv")), "missing/o.csv"},
    };
    fs::create_directories(path("locked"));
    fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    // Run as root, writes into the read-only directory succeed, so those cases are skipped.
    const bool rootIgnoresPermissions = ::geteuid() == 0;
    for (const auto& c : cases) {
        if (rootIgnoresPermissions && c.args.find("locked") != std::string::npos)
            continue;
        ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    }
    // The failed skeleton export also left no file beside the area.
    EXPECT_FALSE(fs::exists(path("mobskeleton.txt")));
}

} // namespace
