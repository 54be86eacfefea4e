/*
 * Tests saveTextAtomically, saveAreaFile and saveAtomically against a real temporary folder. A
 * save must either give the target exactly the new bytes or leave the old file as it was, and it
 * must leave no temporary file behind. Each test sets up its case inside the fixture's folder:
 * permissions, a file size limit, links, pipes or hard links. It then calls a save and checks the
 * returned SaveResult, the file's bytes and the number of entries in the folder. Tests that rely
 * on permission checks skip themselves when run as root, and the ownership test runs only as root.
 */
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace area;
namespace fs = std::filesystem;

namespace {

// Gives every test its own empty folder, named from the process id and the test name, so that
// separate tests and concurrent runs never share files.
class AtomicSave : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("areasave-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing the folder first clears anything left by an earlier crashed run with the same
        // pid and test name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // One test takes write permission off the folder, so restoring it first lets remove_all
        // delete the entries inside.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    // Reads in binary mode so that CR LF pairs are compared byte for byte.
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    fs::path dir_;
};

} // namespace

TEST_F(AtomicSave, WritesBytesExactlyAndReplacesTheOldFile) {
    fs::path target = dir_ / "town.are";
    std::ofstream(target) << "old";
    // Setting a mode other than the default (owner read/write, group read) lets the check below
    // tell whether the replacement kept the old file's mode.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveResult result = saveTextAtomically(target.string(), "new\r\ntext\r\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contents(target), "new\r\ntext\r\n");
    // Masking with perms::all drops the type and special bits, so only the nine permission bits
    // are compared.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Counting the folder's entries: one means only town.are is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(AtomicSave, FailureLeavesTheOldFileWholeAndNamesFileAndReason) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    fs::path target = dir_ / "town.are";
    std::ofstream(target) << "old contents";
    // The folder becomes read and search only, so no new entry can be made beside the target. The
    // error must name the target and carry the system's reason text.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    SaveResult result = saveTextAtomically(target.string(), "new");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(target.string()), std::string::npos);
    EXPECT_NE(result.error.find("Permission denied"), std::string::npos);
    EXPECT_EQ(contents(target), "old contents");
}

TEST_F(AtomicSave, ReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    fs::path target = dir_ / "town.are";
    std::ofstream(target) << "old contents";
    // Here the folder stays writable, so a rename could still replace the file. The save must
    // refuse because the file itself is read-only.
    fs::permissions(target, fs::perms::owner_read);
    SaveResult result = saveTextAtomically(target.string(), "new");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("Permission denied"), std::string::npos);
    EXPECT_EQ(contents(target), "old contents");
}

// A write that fails half-way (here: the file size limit, which binds root as well).
TEST_F(AtomicSave, FailedWriteLeavesTheOldFileWhole) {
    fs::path target = dir_ / "town.are";
    std::ofstream(target) << "old contents";
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ means a write past the limit fails with EFBIG instead of raising a signal
    // whose default action ends the test process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The 1000-byte limit is less than the 5000 bytes to be written, so the write stops part-way.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveResult result = saveTextAtomically(target.string(), std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler are both restored before any check, so later tests run without
    // them.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(target.string()), std::string::npos);
    // "too large" comes from the system's text for EFBIG. The folder count below shows that the
    // partial temporary file was removed.
    EXPECT_NE(result.error.find("too large"), std::string::npos) << result.error;
    EXPECT_EQ(contents(target), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicSave, MissingFolderAndFolderTargetAreErrors) {
    // The parent folder "no" does not exist, so the error must name the file and give the
    // missing-file reason.
    SaveResult missing = saveTextAtomically((dir_ / "no" / "such.are").string(), "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("such.are"), std::string::npos);
    EXPECT_NE(missing.error.find("No such file"), std::string::npos);
    // Saving onto a folder fails, and the folder is left in place.
    SaveResult folder = saveTextAtomically(dir_.string(), "x");
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(AtomicSave, SaveThroughALinkReplacesTheLinkedFile) {
    fs::path real = dir_ / "real.are";
    fs::path link = dir_ / "link.are";
    std::ofstream(real) << "old";
    // The link holds real.are's absolute path. After the save it must still be a link, and the
    // bytes must land in real.are.
    fs::create_symlink(real, link);
    ASSERT_TRUE(saveTextAtomically(link.string(), "new").ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(real), "new");
}

// Saving replaces by rename, which would swap a pipe, device or socket for a plain file and
// report success. Each is refused with a message that names the file and says why.
TEST_F(AtomicSave, RefusesEverythingButARegularFileAndLeavesItAsItWas) {
    fs::path fifo = dir_ / "pipe.are";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::path socketPath = dir_ / "socket.are";
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zero-initialised address and a copy length one short of sun_path keep the path
    // NUL-terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::path linkToFifo = dir_ / "link-to-pipe.are";
    fs::create_symlink(fifo, linkToFifo);
    fs::create_directory(dir_ / "folder.are");

    // Each case gives the path to save to, the reason the error must contain, and the type that
    // path must still have afterwards.
    const struct {
        fs::path path;
        const char* reason;
        fs::file_type kind;
    } cases[] = {
        {fifo, "named pipe (FIFO), not a regular file", fs::file_type::fifo},
        {"/dev/null", "device, not a regular file", fs::file_type::character},
        {socketPath, "socket, not a regular file", fs::file_type::socket},
        {linkToFifo, "named pipe (FIFO), not a regular file", fs::file_type::fifo},
        {dir_ / "folder.are", "folder, not a file", fs::file_type::directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        SaveResult result = saveTextAtomically(c.path.string(), "#AREA x~\n");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("\"" + c.path.string() + "\""), std::string::npos)
            << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        // fs::status follows links, so for the link case this checks that the pipe it points at is
        // still a pipe. The check after the loop shows the link itself was kept.
        EXPECT_EQ(fs::status(c.path).type(), c.kind);
    }
    ::close(sock);
    EXPECT_TRUE(fs::is_symlink(linkToFifo));
    // No temporary file was made for any of them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);
}

// A link whose file is missing (a file moved away, a link made before the file) gets its
// file created; the link itself stays. Relative links count from the link's folder.
TEST_F(AtomicSave, DanglingLinkCreatesItsTargetAndStaysALink) {
    fs::create_directory(dir_ / "areas");
    // Each case gives the link, the text stored in it, and the file the save should create.
    const struct {
        fs::path link;
        fs::path target;
        fs::path created;
    } cases[] = {
        {dir_ / "absolute.are", dir_ / "areas" / "a.are", dir_ / "areas" / "a.are"},
        {dir_ / "relative.are", "areas/r.are", dir_ / "areas" / "r.are"},
        {dir_ / "areas" / "up.are", "../u.are", dir_ / "u.are"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.string());
        // For "areas/r.are" the link lives in dir_, so the file lands at dir_/areas/r.are. For
        // "../u.are" the link lives in dir_/areas, so the file lands at dir_/u.are.
        fs::create_symlink(c.target, c.link);
        SaveResult result = saveTextAtomically(c.link.string(), "new");
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(fs::is_symlink(c.link));
        // The text stored in the link must be unchanged, not rewritten as an absolute path.
        EXPECT_EQ(fs::read_symlink(c.link), c.target);
        EXPECT_EQ(contents(c.created), "new");
    }
}

TEST_F(AtomicSave, ChainOfLinksAndLinkLoops) {
    fs::path real = dir_ / "real.are";
    std::ofstream(real) << "old";
    fs::create_symlink(real, dir_ / "first.are");
    fs::create_symlink(dir_ / "first.are", dir_ / "second.are");
    // The chain runs second.are to first.are to real.are. Only the last file receives the text,
    // and the middle link stays a link.
    ASSERT_TRUE(saveTextAtomically((dir_ / "second.are").string(), "new").ok);
    EXPECT_EQ(contents(real), "new");
    EXPECT_TRUE(fs::is_symlink(dir_ / "first.are"));

    // Two links pointing at each other never reach a file. The error must carry the system's loop
    // reason, which contains "symbolic links", and neither link may be replaced.
    fs::create_symlink(dir_ / "loop-b.are", dir_ / "loop-a.are");
    fs::create_symlink(dir_ / "loop-a.are", dir_ / "loop-b.are");
    SaveResult loop = saveTextAtomically((dir_ / "loop-a.are").string(), "new");
    EXPECT_FALSE(loop.ok);
    EXPECT_NE(loop.error.find("symbolic links"), std::string::npos) << loop.error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop-a.are"));
}

// Editors that replace by rename give the new file the old one's owner and group when they
// may; only root may give a file to someone else.
TEST_F(AtomicSave, KeepsOwnerAndGroupWhenThePermissionAllows) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file away";
    fs::path target = dir_ / "town.are";
    std::ofstream(target) << "old";
    // These arbitrary ids differ from root's, so the check shows the saved file kept them instead
    // of taking the saver's.
    ASSERT_EQ(::chown(target.c_str(), 4321, 8765), 0);
    ASSERT_TRUE(saveTextAtomically(target.string(), "new").ok);
    struct stat info;
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
    EXPECT_EQ(contents(target), "new");
}

TEST_F(AtomicSave, NameNearTheLengthLimitStillSaves) {
    // A 254-byte file name sits just under the 255-byte limit many file systems set on one name.
    // The save must still succeed and leave only the target.
    fs::path target = dir_ / (std::string(250, 'n') + ".are");
    std::ofstream(target) << "old";
    SaveResult result = saveTextAtomically(target.string(), "new");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicSave, SaveAreaFileThenOpenGivesTheArea) {
    AreaModel model;
    // resetToNew leaves one room, since the read-back expects exactly one.
    model.resetToNew();
    model.rooms[0].vnum = "100";
    model.rooms[0].name = "Hall";
    fs::path target = dir_ / "hall.are";
    ASSERT_TRUE(saveAreaFile(model, target.string(), LineEnds::Unix).ok);
    // Unix line ends leave no CR anywhere in the saved file.
    EXPECT_EQ(contents(target).find('\r'), std::string::npos);
    AreaModel back;
    ASSERT_TRUE(openAreaFile(target.string(), back).ok);
    ASSERT_EQ(back.rooms.size(), 1u);
    EXPECT_EQ(back.rooms[0].name, "Hall");
}

// A save hands the text to the file a piece at a time: a large area, saved in several pieces,
// with either line ends and over a file with two names, gives the bytes of the whole text.
TEST_F(AtomicSave, AreaSavedInPiecesIsTheWholeText) {
    std::string text = "#ROOMS\n";
    // 20000 rooms of well over 100 bytes each push the written text past the 2 MiB asserted below
    // (2u << 20 = 2,097,152 bytes), so it is handed over in more than two pieces.
    for (int i = 0; i < 20000; ++i)
        text += "#" + std::to_string(1000 + i) +
                "\nA room~\nA long room, long enough to fill a piece of the saved text soon.\n"
                "Its second line.\n~\n0 0 0\nD0\n~\n~\n0 0 " +
                std::to_string(1001 + i) + "\nS\n";
    text += "#0\n";
    AreaModel model;
    readArea(normalizeAreaText(text), model);
    fs::path target = dir_ / "large.are";
    fs::path other = dir_ / "other-name.are";
    std::ofstream(target) << "old";
    // A second hard link is made so the save must write in place; both names must then show the
    // whole text.
    fs::create_hard_link(target, other);
    for (LineEnds ends : {LineEnds::Dos, LineEnds::Unix}) {
        std::string whole = writeArea(model, ends);
        ASSERT_GT(whole.size(), 2u << 20);
        SaveResult result = saveAreaFile(model, target.string(), ends);
        ASSERT_TRUE(result.ok) << result.error;
        // EXPECT_TRUE on a comparison avoids printing megabytes of text when it fails.
        EXPECT_TRUE(contents(target) == whole);
        EXPECT_TRUE(contents(other) == whole);
        std::size_t pieces = 0;
        std::string joined;
        // The sink collects every piece, and joined together they must equal writeArea's single
        // string.
        EXPECT_TRUE(writeAreaInPieces(model, ends, [&](std::string_view piece) {
            ++pieces;
            joined += piece;
            return true;
        }));
        EXPECT_GT(pieces, 2u);
        EXPECT_TRUE(joined == whole);
        // A piece that cannot be written ends the save: no further piece is handed on.
        pieces = 0;
        EXPECT_FALSE(writeAreaInPieces(model, ends, [&](std::string_view) {
            ++pieces;
            return false;
        }));
        // The first piece's false return stops writeAreaInPieces at once, so the sink is called
        // once and the call returns false.
        EXPECT_EQ(pieces, 1u);
    }
}

// A text that cannot be made to its end (out of memory half way) leaves the old file and no
// temporary file behind.
TEST_F(AtomicSave, TextFailingHalfWayLeavesTheOldFileAndNoTemporary) {
    fs::path target = dir_ / "town.are";
    std::ofstream(target) << "old";
    // The producer hands over one piece and then throws, as a text that ran out of memory half way
    // would.
    auto halfThenThrow = [](const PieceSink& put) -> bool {
        put("first piece\r\n");
        throw std::bad_alloc();
    };
    // The exception leaves saveAtomically unchanged. Afterwards the old bytes and a single folder
    // entry remain.
    EXPECT_THROW(saveAtomically(target.string(), halfThenThrow), std::bad_alloc);
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Renaming would give only the saved name the new text; every hard link must see it.
TEST_F(AtomicSave, FileWithSeveralHardLinksIsOverwrittenInPlace) {
    fs::path target = dir_ / "town.are";
    fs::path other = dir_ / "backup-name.are";
    // The old text is longer than the new one, so the file must also be cut to the new length, not
    // just written over at its start.
    std::ofstream(target) << "old text that is longer than the new";
    fs::create_hard_link(target, other);
    SaveResult result = saveTextAtomically(target.string(), "new\r\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contents(target), "new\r\n");
    EXPECT_EQ(contents(other), "new\r\n");
    // The file still has two names, so nothing was renamed over either of them.
    EXPECT_EQ(fs::hard_link_count(target), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2)
        << "no temporary file is left behind";
}
