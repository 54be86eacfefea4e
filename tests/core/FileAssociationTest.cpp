// The .are file association on a freedesktop desktop, installed into and removed from a
// temporary XDG tree.

#include "core/powertoys/FileAssociation.h"

#include "core/powertoys/MimeAppsList.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <unistd.h>

namespace area {
namespace {

namespace fs = std::filesystem;

// ---- texts ------------------------------------------------------------------------------

TEST(FileAssociationText, ExecArgumentIsQuotedAndEscaped) {
    // Exec values sit in double quotes, with quote, backtick, dollar and backslash escaped and
    // percent doubled.
    const struct {
        const char* path;
        const char* quoted;
    } cases[] = {
        {"/usr/bin/areabuilder", R"("/usr/bin/areabuilder")"},
        {"/opt/My Tools/area builder", R"("/opt/My Tools/area builder")"},
        {R"(/a"b`c$d\e)", R"("/a\"b\`c\$d\\e")"},
        {"/100%/ab", R"("/100%%/ab")"}, // else %/ would start a field code
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotedExecArgument(c.path), c.quoted) << c.path;
}

TEST(FileAssociationText, DesktopEntryOpensFilesWithTheProgram) {
    // A space and a backslash in the path exercise both levels of escaping.
    const std::string entry = areaDesktopEntry("/opt/area tools/area\\builder");
    // The quoting doubles the backslash, the string escapes double it again.
    EXPECT_NE(entry.find("\nExec=\"/opt/area tools/area\\\\\\\\builder\" %f\n"), std::string::npos)
        << entry;
    // TryExec is not quoted, so only the string escaping applies: the single backslash becomes two
    // and the space stays bare.
    EXPECT_NE(entry.find("\nTryExec=/opt/area tools/area\\\\builder\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-valmyr-area;\n"), std::string::npos);
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    // The MIME package claims files through the *.are glob.
    EXPECT_NE(areaMimePackage().find("<glob pattern=\"*.are\"/>"), std::string::npos);
}

TEST(FileAssociationText, XdgFoldersFollowTheVariablesWithDefaultsUnderHome) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        const char* data;
        const char* config;
    } cases[] = {
        {{{"HOME", "/home/b"}}, "/home/b/.local/share", "/home/b/.config"},
        {{{"HOME", "/home/b"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}, "/d", "/c"},
        // Empty and relative values are ignored, as the base directory rules say.
        {{{"HOME", "/home/b"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "rel/c"}},
         "/home/b/.local/share",
         "/home/b/.config"},
        {{}, "", ""},
        {{{"XDG_DATA_HOME", "/d"}}, "/d", ""},
    };
    for (const auto& c : cases) {
        // Variables come from a lookup callback rather than the process environment, so each case
        // supplies its own map.
        const XdgFolders folders = xdgFolders([&](const char* name) -> std::optional<std::string> {
            auto found = c.env.find(name);
            return found == c.env.end() ? std::nullopt : std::optional(found->second);
        });
        // Without HOME or usable variables both folders stay empty, and an absolute XDG_DATA_HOME
        // is used even without HOME.
        EXPECT_EQ(folders.dataHome, fs::path(c.data));
        EXPECT_EQ(folders.configHome, fs::path(c.config));
    }
}

TEST(FileAssociationText, SystemDataFoldersFollowXdgDataDirs) {
    const std::vector<fs::path> defaults = {"/usr/local/share", "/usr/share"};
    const struct {
        std::optional<std::string> value;
        std::vector<fs::path> folders;
    } cases[] = {
        {std::nullopt, defaults},
        {"", defaults},
        {"/opt/share:relative:/usr/share:", {"/opt/share", "/usr/share"}},
        {"relative:only", defaults}, // nothing usable: as if unset
    };
    for (const auto& c : cases) {
        // Only XDG_DATA_DIRS is answered. Its value splits on colons, empty and relative items are
        // dropped, and if none survive the two defaults apply.
        const auto folders = systemDataFolders([&](const char* name) -> std::optional<std::string> {
            return std::string_view(name) == "XDG_DATA_DIRS" ? c.value : std::nullopt;
        });
        EXPECT_EQ(folders, c.folders) << c.value.value_or("(unset)");
    }
}

// The package installs the same MIME type under the same names as "Associate" writes, so
// the program recognises it and the two never disagree about the type.
TEST(FileAssociationText, PackagedFilesMatchTheProgramsOwn) {
    // The build must define AREABUILDER_SOURCE_DIR for this test to find the packaging folder.
    const fs::path packaging = fs::path(AREABUILDER_SOURCE_DIR) / "packaging";
    std::ifstream mime(packaging / kAreaMimePackageName, std::ios::binary);
    ASSERT_TRUE(mime) << "packaging holds no " << kAreaMimePackageName;
    std::ostringstream mimeText;
    mimeText << mime.rdbuf();
    // The packaged MIME file must equal the generated text byte for byte.
    EXPECT_EQ(mimeText.str(), areaMimePackage());

    std::ifstream desktop(packaging / kAreaDesktopId, std::ios::binary);
    ASSERT_TRUE(desktop) << "packaging holds no " << kAreaDesktopId;
    std::ostringstream desktopText;
    desktopText << desktop.rdbuf();
    // The packaged desktop entry need only declare the same MIME type.
    EXPECT_NE(desktopText.str().find("\nMimeType=" + std::string(kAreaMimeType) + ";\n"),
              std::string::npos);
}

// ---- mimeapps.list ----------------------------------------------------------------------

constexpr std::string_view kType = "application/x-valmyr-area";
// Removal matches this id as a whole list item, so a name that merely ends with it stays.
constexpr std::string_view kOurs = "valmyr-areabuilder.desktop";

TEST(MimeAppsList, DefaultIsSetWithoutDisturbingOtherLines) {
    const struct {
        const char* what;
        const char* before;
        const char* after;
    } cases[] = {
        {"no file", "",
         "[Default Applications]\napplication/x-valmyr-area=valmyr-areabuilder.desktop;\n"},
        {"other groups only", "[Added Associations]\ntext/plain=gedit.desktop;",
         "[Added Associations]\ntext/plain=gedit.desktop;\n\n"
         "[Default Applications]\napplication/x-valmyr-area=valmyr-areabuilder.desktop;\n"},
        {"added at the end of its group, before the blank line",
         "[Default Applications]\n# mine\ntext/plain=gedit.desktop;\n\n[Other]\nx=y\n",
         "[Default Applications]\n# mine\ntext/plain=gedit.desktop;\n"
         "application/x-valmyr-area=valmyr-areabuilder.desktop;\n\n[Other]\nx=y\n"},
        {"another program's default for the type follows ours",
         "[Default Applications]\napplication/x-valmyr-area = "
         "vim.desktop;valmyr-areabuilder.desktop\n",
         "[Default Applications]\n"
         "application/x-valmyr-area=valmyr-areabuilder.desktop;vim.desktop;\n"},
    };
    // The cases cover an empty text, a file with other groups only, insertion at the end of an
    // existing group before its blank line, and a list where our id moves to the front, with
    // spaces around = removed and the trailing semicolon added.
    for (const auto& c : cases) {
        // Feeding the result back must change nothing, so a second Associate rewrites no line.
        const std::string once = mimeAppsWithDefault(c.before, kType, kOurs);
        EXPECT_EQ(once, c.after) << c.what;
        EXPECT_EQ(mimeAppsWithDefault(once, kType, kOurs), once) << c.what; // idempotent
    }
    // A text that already says so is left byte for byte, missing final line end included.
    const std::string set =
        "[Default Applications]\r\napplication/x-valmyr-area=valmyr-areabuilder.desktop;";
    // Already correct, so nothing is rewritten: CR LF and the missing last newline survive.
    EXPECT_EQ(mimeAppsWithDefault(set, kType, kOurs), set);
}

TEST(MimeAppsList, RemovalTakesOnlyThisProgramsEntries) {
    const struct {
        const char* what;
        const char* before;
        const char* after;
    } cases[] = {
        {"our line alone: nothing is left",
         "[Default Applications]\napplication/x-valmyr-area=valmyr-areabuilder.desktop;\n", ""},
        {"others' lines and groups stay",
         "[Default Applications]\ntext/plain=gedit.desktop;\n"
         "application/x-valmyr-area=valmyr-areabuilder.desktop;vim.desktop;\n\n"
         "[Added Associations]\napplication/x-valmyr-area=valmyr-areabuilder.desktop;\n\n"
         "[Removed Associations]\ntext/x-c=valmyr-areabuilder.desktop;\n",
         "[Default Applications]\ntext/plain=gedit.desktop;\n"
         "application/x-valmyr-area=vim.desktop;\n\n"
         "[Removed Associations]\ntext/x-c=valmyr-areabuilder.desktop;\n"},
        {"a look-alike name is another program's",
         "[Default Applications]\ntext/plain=my-valmyr-areabuilder.desktop;\n",
         "[Default Applications]\ntext/plain=my-valmyr-areabuilder.desktop;\n"},
        {"a comment keeps its group",
         "[Default Applications]\n# keep\napplication/x-valmyr-area=valmyr-areabuilder.desktop;\n",
         "[Default Applications]\n# keep\n"},
    };
    // Our id leaves the Default Applications and Added Associations lists. A line left with no ids
    // goes, and so does a group left empty, but a comment keeps its group and Removed Associations
    // is never touched.
    for (const auto& c : cases)
        EXPECT_EQ(mimeAppsWithout(c.before, kOurs), c.after) << c.what;
    const std::string untouched = "[Default Applications]\r\ntext/plain=gedit.desktop;";
    // With nothing to remove the text comes back unchanged, CR LF included.
    EXPECT_EQ(mimeAppsWithout(untouched, kOurs), untouched);
}

// ---- install and remove -----------------------------------------------------------------

class FileAssociationTree : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pid and the test name give each test its own tree, and anything left there by an
        // earlier run is removed first.
        root_ = fs::temp_directory_path() /
                ("areaassoc-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Data and config homes both live under the tree, so no real user folder is touched.
        folders_ = {root_ / "data", root_ / "config"};
    }
    void TearDown() override { fs::remove_all(root_); }

    // Every file under the tree with its bytes.
    std::map<std::string, std::string> files() const {
        // Keys are paths relative to the tree, so expected maps read as data/... and config/....
        std::map<std::string, std::string> all;
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_regular_file())
                all[fs::relative(entry.path(), root_).string()] = read(entry.path());
        return all;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // Parent folders are created first so a test can seed any path.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Records the tools run; none is installed unless told.
    ToolRunner tools(ToolRun answer = ToolRun::Missing) {
        // Each run is recorded as the program and its first argument only, and every call gets the
        // same answer.
        return [this, answer](const std::string& program, const std::vector<std::string>& args) {
            runs_.push_back(program + " " + (args.empty() ? std::string() : args.front()));
            return answer;
        };
    }

    // Recreated by SetUp and removed by TearDown for every test.
    fs::path root_;
    XdgFolders folders_;
    // Filled by the runner that tools() returns; tests clear it between phases.
    std::vector<std::string> runs_;
    // Contains a space, so the desktop entry's quoting is exercised.
    const std::string program_ = "/opt/area builder/areabuilder";
};

TEST_F(FileAssociationTree, AssociateInstallsTheThreeFilesAndRefreshesTheDatabases) {
    // Both tools answering Missing still counts as Done with no problems.
    const AssociationOutcome outcome = associateAreaFiles(folders_, program_, tools());
    EXPECT_EQ(outcome.status, AssociationStatus::Done);
    EXPECT_TRUE(outcome.problems.empty());
    const auto installed = files();
    ASSERT_EQ(installed.size(), 3u);
    EXPECT_EQ(installed.at("data/mime/packages/valmyr-areabuilder.xml"), areaMimePackage());
    EXPECT_EQ(installed.at("data/applications/valmyr-areabuilder.desktop"),
              areaDesktopEntry(program_));
    EXPECT_EQ(installed.at("config/mimeapps.list"),
              "[Default Applications]\napplication/x-valmyr-area=valmyr-areabuilder.desktop;\n");
    // Each database update gets the folder it refreshes, the MIME one first and the applications
    // one second.
    EXPECT_EQ(runs_, (std::vector<std::string>{
                         "update-mime-database " + (root_ / "data/mime").string(),
                         "update-desktop-database " + (root_ / "data/applications").string()}));
}

TEST_F(FileAssociationTree, AssociatingTwiceLeavesTheSameFiles) {
    associateAreaFiles(folders_, program_, tools());
    const auto once = files();
    const AssociationOutcome again = associateAreaFiles(folders_, program_, tools());
    EXPECT_EQ(again.status, AssociationStatus::Done);
    // An install that changes nothing reports no changed files.
    EXPECT_TRUE(again.changedFiles.empty());
    EXPECT_EQ(files(), once);
    // A program moved elsewhere is followed: its entry is rewritten.
    associateAreaFiles(folders_, "/usr/bin/areabuilder", tools());
    // A new program path rewrites the desktop entry to match it.
    EXPECT_EQ(read(root_ / "data/applications/valmyr-areabuilder.desktop"),
              areaDesktopEntry("/usr/bin/areabuilder"));
}

TEST_F(FileAssociationTree, DisassociateRemovesExactlyWhatWasInstalled) {
    const std::string others = "[Default Applications]\ntext/plain=gedit.desktop;\n";
    write(root_ / "config/mimeapps.list", others);
    write(root_ / "data/applications/gedit.desktop", "[Desktop Entry]\n");
    write(root_ / "data/mime/packages/other.xml", "<mime-info/>\n");
    // Snapshot of unrelated files, including a mimeapps.list with another program's default, which
    // must come back exactly.
    const auto before = files();

    associateAreaFiles(folders_, program_, tools());
    EXPECT_NE(read(root_ / "config/mimeapps.list"), others);
    runs_.clear();
    const AssociationOutcome removed = disassociateAreaFiles(folders_, tools());
    EXPECT_EQ(removed.status, AssociationStatus::Done);
    // Removal restores mimeapps.list to its earlier bytes and leaves gedit.desktop and other.xml
    // alone.
    EXPECT_EQ(files(), before);
    EXPECT_EQ(runs_.size(), 2u); // the databases forget the type and the entry
}

TEST_F(FileAssociationTree, DisassociateWithNothingInstalledDoesNothing) {
    const AssociationOutcome outcome = disassociateAreaFiles(folders_, tools());
    EXPECT_EQ(outcome.status, AssociationStatus::NothingToDo);
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(runs_.empty());
    // With nothing to remove, not even the data folder gets created.
    EXPECT_FALSE(fs::exists(root_ / "data"));

    associateAreaFiles(folders_, program_, tools());
    disassociateAreaFiles(folders_, tools());
    EXPECT_TRUE(files().empty()); // our own mimeapps.list went with our line
    // A second removal finds nothing left.
    EXPECT_EQ(disassociateAreaFiles(folders_, tools()).status, AssociationStatus::NothingToDo);
}

TEST_F(FileAssociationTree, FailuresAreReportedByPath) {
    // A file where the folder should be: nothing can be written below it.
    write(root_ / "config", "not a folder");
    // The config path is a file, so nothing can be created under it, and the first problem names
    // that path.
    const AssociationOutcome blocked = associateAreaFiles(folders_, program_, tools());
    EXPECT_EQ(blocked.status, AssociationStatus::Failed);
    ASSERT_FALSE(blocked.problems.empty());
    EXPECT_NE(blocked.problems.front().find((root_ / "config").string()), std::string::npos)
        << blocked.problems.front();

    // A mimeapps.list that cannot be read is never written over.
    fs::remove(root_ / "config");
    // A folder named mimeapps.list cannot be read as a file: association fails with a single
    // problem and the folder stays in place.
    fs::create_directories(root_ / "config/mimeapps.list");
    const AssociationOutcome unreadable = associateAreaFiles(folders_, program_, tools());
    EXPECT_EQ(unreadable.status, AssociationStatus::Failed);
    ASSERT_EQ(unreadable.problems.size(), 1u);
    EXPECT_NE(unreadable.problems.front().find("mimeapps.list"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(root_ / "config/mimeapps.list"));

    // A tool that ran and failed is reported too.
    fs::remove_all(root_ / "config");
    // Both tools report failure, and the first problem names update-mime-database.
    const AssociationOutcome toolFailed =
        associateAreaFiles(folders_, program_, tools(ToolRun::Failed));
    EXPECT_EQ(toolFailed.status, AssociationStatus::Failed);
    EXPECT_NE(toolFailed.problems.front().find("update-mime-database"), std::string::npos);
}

TEST_F(FileAssociationTree, SystemRegistrationNeedsBothFiles) {
    const fs::path local = root_ / "local", system = root_ / "system";
    // Nothing is registered in either folder.
    EXPECT_FALSE(findSystemRegistration({local, system}));
    write(system / "applications/valmyr-areabuilder.desktop", "[Desktop Entry]\n");
    // A desktop entry alone is not enough; the MIME package must be found too.
    EXPECT_FALSE(findSystemRegistration({local, system}));
    write(local / "mime/packages/valmyr-areabuilder.xml", areaMimePackage());
    write(system / "mime/packages/valmyr-areabuilder.xml", areaMimePackage());
    // Each file is searched through the folders in order, so the two may come from different
    // folders.
    const auto found = findSystemRegistration({local, system});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->desktopEntry, system / "applications/valmyr-areabuilder.desktop");
    EXPECT_EQ(found->mimePackage, local / "mime/packages/valmyr-areabuilder.xml"); // first wins
}

TEST_F(FileAssociationTree, WithTheSystemsRegistrationOnlyTheDefaultIsSet) {
    const std::string defaultLine =
        "[Default Applications]\napplication/x-valmyr-area=valmyr-areabuilder.desktop;\n";
    // When the system holds the registration, only the default line is written and no tool runs.
    const AssociationOutcome fresh = associateWithSystemRegistration(folders_, tools(ToolRun::Ran));
    EXPECT_EQ(fresh.status, AssociationStatus::BySystem);
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"config/mimeapps.list", defaultLine}}));
    EXPECT_TRUE(runs_.empty());

    // Copies of an association made before the package was installed would hide the
    // system's entry: they go, and the databases are told.
    associateAreaFiles(folders_, program_, tools());
    runs_.clear();
    const AssociationOutcome cleaned =
        associateWithSystemRegistration(folders_, tools(ToolRun::Ran));
    EXPECT_EQ(cleaned.status, AssociationStatus::BySystem);
    // The two changed files match the two copies that disappear, and removing them triggers both
    // database updates while mimeapps.list keeps the default.
    EXPECT_EQ(cleaned.changedFiles.size(), 2u);
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"config/mimeapps.list", defaultLine}}));
    EXPECT_EQ(runs_.size(), 2u);

    // Empty folders leave nowhere to write the default, so the call fails.
    EXPECT_EQ(associateWithSystemRegistration({}, tools()).status, AssociationStatus::Failed);
}

TEST_F(FileAssociationTree, UnknownProgramOrHomeWritesNothing) {
    // An empty or relative program path is refused before anything is written.
    EXPECT_EQ(associateAreaFiles(folders_, "", tools()).status, AssociationStatus::Failed);
    EXPECT_EQ(associateAreaFiles(folders_, "areabuilder", tools()).status,
              AssociationStatus::Failed);
    // Empty folders make both operations fail too.
    EXPECT_EQ(associateAreaFiles({}, program_, tools()).status, AssociationStatus::Failed);
    EXPECT_EQ(disassociateAreaFiles({}, tools()).status, AssociationStatus::Failed);
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(runs_.empty());
}

} // namespace
} // namespace area
