// areatool convert: a file, a folder with its area list, the refusals and their exit codes.

#include "core/format/AreaReader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads a whole file in binary; run uses it for the captured output and error streams.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A small area in Merc layout, with the level range in braces and the mobile's dice on its level
// line. It holds one mobile, one room and one reset, as the summary in the first test counts them.
const char* const kMercArea = "#AREA { 1 5} Merc    Small~\n\n"
                              "#MOBILES\n#10\nrat~\na rat~\nA rat.\n~\n~\n1|256 0 0 S\n"
                              "1 0 0 1d2+1 1d2+0\n0 0\n8 8 0\n#0\n\n"
                              "#ROOMS\n#10\nCellar~\nDamp.\n~\n0 8 0\nS\n#0\n\n"
                              "#RESETS\nM 0 10 1 10\nS\n\n#$\n";

class ConvertCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("convert-command-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // AREABUILDER_BIN_DIR is set at build time. Without the tool the test is skipped, not
        // failed.
        if (!fs::exists(fs::path(AREABUILDER_BIN_DIR) / "areatool"))
            GTEST_SKIP() << "areatool was not built";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs areatool through the shell, sending its output and error streams to files in dir_ and
    // taking input from /dev/null so it cannot wait on a terminal. It returns the exit code, or -1
    // when the tool did not exit normally, such as on a signal.
    int run(const std::string& args) {
        const std::string command = "'" + (fs::path(AREABUILDER_BIN_DIR) / "areatool").string() +
                                    "' " + args + " >'" + (dir_ / "out").string() + "' 2>'" +
                                    (dir_ / "err").string() + "' </dev/null";
        const int status = std::system(command.c_str());
        out_ = readFile(dir_ / "out");
        err_ = readFile(dir_ / "err");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Single-quotes a path inside dir_ for the shell command.
    std::string at(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }

    fs::path dir_;
    std::string out_, err_;
};

TEST_F(ConvertCommand, WritesTheAreaTheReportAndASummary) {
    writeFile(dir_ / "small.are", kMercArea);
    EXPECT_EQ(run("convert " + at("small.are") + " -o " + at("new.are") + " --unix --report " +
                  at("r.json")),
              0)
        << err_;
    const std::string area = readFile(dir_ / "new.are");
    EXPECT_EQ(area.find('\r'), std::string::npos);
    EXPECT_NE(area.find("#AREADATA"), std::string::npos);
    // The summary names the source dialect and counts each kind of record converted.
    EXPECT_NE(err_.find("converted from Merc 2.1: 1 mobile, 1 room, 1 reset"), std::string::npos)
        << err_;
    EXPECT_NE(err_.find("mobile #10: act flag PET: dropped"), std::string::npos) << err_;
    const std::string json = readFile(dir_ / "r.json");
    EXPECT_NE(json.find("\"dialect\": \"Merc 2.1\""), std::string::npos);

    // The result is this game's own: converting it again is refused.
    EXPECT_EQ(run("convert " + at("new.are")), 1);
    EXPECT_NE(err_.find("already in this game's format"), std::string::npos);
}

TEST_F(ConvertCommand, RefusalsAndUsage) {
    writeFile(dir_ / "social.are", "#SOCIALS\nsmile ~\n#0\n\n#$\n");
    EXPECT_EQ(run("convert " + at("social.are")), 1);
    // A refusal prints one line: the tool name, the file path and the reason.
    EXPECT_EQ(err_, "areatool: " + (dir_ / "social.are").string() +
                        ": no rooms and no helps in it: nothing to convert\n");
    EXPECT_EQ(run("convert " + at("missing.are")), 1);
    // Exit code 2 marks usage errors (no file, or an unknown --from name); 1 marks a file that is
    // refused or missing.
    EXPECT_EQ(run("convert"), 2);
    EXPECT_EQ(run("convert " + at("social.are") + " --from diku"), 2);
    EXPECT_EQ(run("convert --world " + at("")), 1); // no output folder
}

TEST_F(ConvertCommand, AWorldWithItsAreaList) {
    fs::create_directories(dir_ / "game");
    writeFile(dir_ / "game" / "small.are", kMercArea);
    writeFile(dir_ / "game" / "social.are", "#SOCIALS\nsmile ~\n#0\n\n#$\n");
    writeFile(dir_ / "game" / "help.are", "#HELPS\n0 A~\nAn a.\n~\n0 $~\n\n#$\n");
    // The list names one convertible area, one of socials only, one of helps and one that is
    // absent, and ends with "$".
    writeFile(dir_ / "game" / "area.lst", "small.are\nsocial.are\nhelp.are\ngone.are\n$\n");
    EXPECT_EQ(run("convert --world " + at("game") + " -o " + at("new")), 0) << err_;
    EXPECT_TRUE(fs::exists(dir_ / "new" / "small.are"));
    EXPECT_TRUE(fs::exists(dir_ / "new" / "help.are"));
    EXPECT_FALSE(fs::exists(dir_ / "new" / "social.are"));
    // The new list keeps only the converted files, in their listed order, and keeps the closing
    // "$".
    EXPECT_EQ(readFile(dir_ / "new" / "area.lst"), "small.are\nhelp.are\n$\n");
    EXPECT_NE(err_.find("converted 2 of 3 files, 1 refused, 1 missing"), std::string::npos) << err_;
    EXPECT_NE(err_.find("gone.are: named in the area list, not there"), std::string::npos);
    // The source folder is never written into.
    EXPECT_EQ(run("convert --world " + at("game") + " -o " + at("game")), 1);
}

} // namespace
