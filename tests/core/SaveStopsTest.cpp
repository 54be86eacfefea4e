// Saves stopped part way: a full disk while a hard-linked file is overwritten in place, a
// kill in the middle of that copy, Ctrl+C, SIGTERM and a closed terminal during a save, and
// what the next open finds of them.

#include "core/format/AreaWriter.h"
#include "core/format/SaveFaults.h"
#include "core/format/SaveLeftovers.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace area;
namespace fs = std::filesystem;

namespace {

class SaveStops : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("savestops-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        target_ = dir_ / "town.are";
        other_ = dir_ / "backup-name.are";
    }
    void TearDown() override {
        detail::saveFaults() = {};
        fs::remove_all(dir_);
    }
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The target with a second name, so that a save overwrites it in place.
    void linkedTarget(const std::string& text) {
        std::ofstream(target_, std::ios::binary) << text;
        fs::create_hard_link(target_, other_);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Runs `save` in a child process; its wait status.
    static int inChild(const std::function<void()>& save) {
        const pid_t child = ::fork();
        if (child == 0) {
            save();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
    fs::path dir_, target_, other_;
};

std::string text(char letter, std::size_t size) {
    std::string t(size, letter);
    for (std::size_t i = 80; i < size; i += 81)
        t[i] = '\n';
    return t;
}

} // namespace

// A full disk is met when the space is reserved, before the first byte changes.
TEST_F(SaveStops, FullDiskOnAHardLinkedFileLeavesItUntouched) {
    linkedTarget("old text");
    detail::saveFaults().reserveError = ENOSPC;
    const SaveResult result = saveTextAtomically(target_.string(), "new text, longer than the old");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("No space left on device; the file is unchanged"),
              std::string::npos)
        << result.error;
    EXPECT_EQ(contents(target_), "old text");
    EXPECT_EQ(contents(other_), "old text");
    EXPECT_EQ(files(), (std::vector<std::string>{"backup-name.are", "town.are"}));
}

// A write that fails half way (a disk that filled despite the reservation, an I/O error):
// the old content is put back from its copy, under both names, and no file is left.
TEST_F(SaveStops, WriteFailingHalfWayPutsTheOldContentBack) {
    const std::string old = text('o', 3000);
    for (std::int64_t after : {0, 1000, 2999}) {
        SCOPED_TRACE(after);
        fs::remove(other_);
        std::ofstream(target_, std::ios::binary) << old;
        fs::create_hard_link(target_, other_);
        detail::saveFaults().inPlaceWriteFailsAfter = after;
        const SaveResult result = saveTextAtomically(target_.string(), text('n', 5000));
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("No space left on device; the file was put back as it was"),
                  std::string::npos)
            << result.error;
        EXPECT_TRUE(contents(target_) == old);
        EXPECT_TRUE(contents(other_) == old);
        EXPECT_EQ(fs::hard_link_count(target_), 2u);
        EXPECT_EQ(files(), (std::vector<std::string>{"backup-name.are", "town.are"}));
    }
}

// SIGKILL in the middle of the copy: the file is cut short, but the copy of its old content
// is whole beside it; the next open removes the temporary file, offers the copy, and
// restoring it gives both names the old content.
TEST_F(SaveStops, KillInTheMiddleOfTheCopyLeavesTheOldContentToRestore) {
    const std::string old = text('o', 2500000);
    const std::string fresh = text('n', 3000000);
    linkedTarget(old);
    const int status = inChild([&] {
        detail::saveFaults().inPlaceProgress = [](std::uint64_t written) {
            if (written >= (1u << 20))
                ::raise(SIGKILL);
        };
        saveTextAtomically(target_.string(), fresh);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    const std::string cut = contents(target_);
    EXPECT_FALSE(cut == old);
    EXPECT_FALSE(cut == fresh);

    const SaveLeftovers found = tidySaveLeftovers(target_.string());
    ASSERT_EQ(found.removed.size(), 1u);
    EXPECT_EQ(fs::path(found.removed[0]).filename().string().rfind("town.are.saving-", 0), 0u);
    ASSERT_EQ(found.restoreCopies.size(), 1u);
    const fs::path copy = found.restoreCopies[0];
    EXPECT_EQ(copy.filename().string().rfind("town.are.restore-", 0), 0u);
    EXPECT_EQ(copy.filename().string().size(), std::string("town.are.restore-XXXXXX").size());
    EXPECT_TRUE(contents(copy) == old);
    EXPECT_EQ(files().size(), 3u) << "the temporary file is gone";

    const SaveResult restored = restoreFromCopy(target_.string(), copy.string());
    ASSERT_TRUE(restored.ok) << restored.error;
    EXPECT_TRUE(contents(target_) == old);
    EXPECT_TRUE(contents(other_) == old);
    EXPECT_EQ(files(), (std::vector<std::string>{"backup-name.are", "town.are"}));
    EXPECT_TRUE(tidySaveLeftovers(target_.string()).restoreCopies.empty());
}

// Ctrl+C, SIGTERM and a closed terminal end the process as before, but without leaving the
// temporary file behind; the old file stays.
TEST_F(SaveStops, SignalDuringASaveRemovesItsTemporaryFile) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::ofstream(target_, std::ios::binary) << "old";
        const int status = inChild([&] {
            std::signal(signal, SIG_DFL);
            saveAtomically(target_.string(), [&](const PieceSink& put) {
                put("first piece\n");
                ::kill(::getpid(), signal);
                return put("second piece\n");
            });
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "the signal still ends the process";
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(contents(target_), "old");
        EXPECT_EQ(files(), (std::vector<std::string>{"town.are"}));
    }
}

// While a hard-linked file is overwritten in place a signal waits until it is whole: the save
// ends, then the process.
TEST_F(SaveStops, SignalDuringTheInPlaceCopyWaitsUntilTheFileIsWhole) {
    const std::string fresh = text('n', 3000000);
    linkedTarget(text('o', 2500000));
    const int status = inChild([&] {
        detail::saveFaults().inPlaceProgress = [](std::uint64_t) { ::raise(SIGTERM); };
        saveTextAtomically(target_.string(), fresh);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_TRUE(contents(target_) == fresh);
    EXPECT_TRUE(contents(other_) == fresh);
    EXPECT_EQ(files(), (std::vector<std::string>{"backup-name.are", "town.are"}));
}

// A signal the program ignores (nohup) or handles itself is left to it: the save goes on.
TEST_F(SaveStops, IgnoredSignalLetsTheSaveFinish) {
    std::ofstream(target_, std::ios::binary) << "old";
    const int status = inChild([&] {
        std::signal(SIGHUP, SIG_IGN);
        const SaveResult result = saveAtomically(target_.string(), [](const PieceSink& put) {
            put("new ");
            ::raise(SIGHUP);
            return put("text");
        });
        ::_exit(result.ok ? 0 : 3);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contents(target_), "new text");
}

// The next open removes what a stopped save left of this file only, and never a file a
// save under way still writes.
TEST_F(SaveStops, NextOpenRemovesLeftoversButNotAFileInUse) {
    std::ofstream(target_) << "area";
    for (const char* name :
         {"town.are.saving-abc123", "town.are.saving-inuse1", "town.are.saving-short",
          "other.are.saving-abc123", "town.are.restore-xyz789"})
        std::ofstream(dir_ / name) << "left";
    const int busy = ::open((dir_ / "town.are.saving-inuse1").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    fs::create_symlink(target_, dir_ / "link.are");

    const SaveLeftovers found = tidySaveLeftovers((dir_ / "link.are").string());
    EXPECT_EQ(found.removed,
              (std::vector<std::string>{(dir_ / "town.are.saving-abc123").string()}));
    EXPECT_EQ(found.restoreCopies,
              (std::vector<std::string>{(dir_ / "town.are.restore-xyz789").string()}));
    ::close(busy);
    EXPECT_EQ(files(),
              (std::vector<std::string>{"link.are", "other.are.saving-abc123", "town.are",
                                        "town.are.restore-xyz789", "town.are.saving-inuse1",
                                        "town.are.saving-short"}));
}
