// Runs the built "areatool explore" on a small area and compares it with the Explorer core.

#include "ExplorerFixtures.h"
#include "core/MemorySettings.h"
#include "core/Session.h"
#include "core/explorer/ExplorerCommands.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace area;
using namespace area::testing;

namespace {

// Reads the whole file in binary so line ends come back untouched.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExploreCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // AREABUILDER_BIN_DIR comes from the build; without the built tool each test here is
        // skipped, not failed.
        tool_ = fs::path(AREABUILDER_BIN_DIR) / "areatool";
        if (!fs::exists(tool_))
            GTEST_SKIP() << "areatool was not built";
        // The process id keeps this directory apart from other test runs.
        dir_ = fs::temp_directory_path() / ("explore-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        AreaModel model = smallArea();
        // Markup characters and a CRLF in the description let the tests check escaping and line
        // ends in both output modes.
        model.rooms[1].description = "A street & a <sign>.\r\n";
        ASSERT_TRUE(saveAreaFile(model, area().string(), LineEnds::Unix).ok);
    }
    void TearDown() override {
        // dir_ stays empty when SetUp skipped before setting it, so nothing is removed then.
        if (!dir_.empty())
            fs::remove_all(dir_);
    }

    fs::path area() const { return dir_ / "small.are"; }

    // Runs the tool with `args`, feeding `input`; returns the exit code.
    int run(const std::string& args, const std::string& input, const std::string& env = "") {
        std::ofstream(dir_ / "in", std::ios::binary) << input;
        // Paths are put in single quotes for the shell; env goes in front of the tool, and stdin,
        // stdout and stderr are redirected to files in dir_.
        const std::string command = env + " '" + tool_.string() + "' " + args + " <'" +
                                    (dir_ / "in").string() + "' >'" + (dir_ / "out").string() +
                                    "' 2>'" + (dir_ / "err").string() + "'";
        const int status = std::system(command.c_str());
        out = slurp(dir_ / "out");
        err = slurp(dir_ / "err");
        // A run that did not end normally reports -1 instead of an exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string out;
    std::string err;

  private:
    fs::path tool_;
    fs::path dir_;
};

} // namespace

TEST_F(ExploreCommand, HtmlPrintsEachCommandsFragmentsOnOneLine) {
    const std::vector<std::string> commands = {"e", "look guard", "Look", "n", "help"};
    std::string input;
    for (const std::string& c : commands)
        input += c + "\n";
    ASSERT_EQ(run("explore --html '" + area().string() + "'", input), 0) << err;

    // The same walk through the core, on the area as the tool read it.
    MemorySettings settings;
    Session session(settings);
    ASSERT_TRUE(openAreaFile(area().string(), session.model).ok);
    RecordingSink sink;
    openExplorer(session, sink);
    // Opening writes the first room before any command; each command's fragments are then joined
    // onto one line, matching the tool's layout.
    std::string expected = sink.joined() + "\n";
    for (const std::string& c : commands) {
        sink.clear();
        runExplorerCommand(session, sink, c);
        expected += sink.joined() + "\n";
    }
    EXPECT_EQ(out, expected);
    // In HTML mode blanks become &nbsp; and &, < and > are escaped.
    EXPECT_NE(out.find("A&nbsp;street&nbsp;&amp;&nbsp;a&nbsp;&lt;sign&gt;."), std::string::npos);
}

TEST_F(ExploreCommand, TextWithoutColourWhenNotATerminal) {
    // The input mixes CRLF and LF line ends, and both read as command lines.
    ASSERT_EQ(run("explore '" + area().string() + "'", "e\r\nscan\n"), 0) << err;
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
    EXPECT_EQ(out.find("&nbsp;"), std::string::npos);
    // In text mode the description's CRLF becomes a plain newline and its markup stays as typed.
    EXPECT_NE(out.find("Main Street\n[Exits: north west up]\nA street & a <sign>.\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("You scan your surroundings...\nNorth:\n"), std::string::npos) << out;
    EXPECT_EQ(out.rfind("Market Square", 0), 0u); // opens on the first room
}

TEST_F(ExploreCommand, RefusesWhatItCannotExplore) {
    // An unreadable file or standard input gives exit code 1 and is named on stderr; no file at
    // all gives 2.
    EXPECT_EQ(run("explore /no/such/file.are", ""), 1);
    EXPECT_NE(err.find("/no/such/file.are"), std::string::npos);
    EXPECT_EQ(run("explore -", ""), 1);
    EXPECT_NE(err.find("standard input"), std::string::npos);
    EXPECT_EQ(run("explore", ""), 2);
}
