#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace area;
namespace fs = std::filesystem;

namespace {

class AtomicSave : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("areasave-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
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
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveResult result = saveTextAtomically(target.string(), "new\r\ntext\r\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contents(target), "new\r\ntext\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(AtomicSave, FailureLeavesTheOldFileWholeAndNamesFileAndReason) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    fs::path target = dir_ / "town.are";
    std::ofstream(target) << "old contents";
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
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveResult result = saveTextAtomically(target.string(), std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(target.string()), std::string::npos);
    EXPECT_NE(result.error.find("too large"), std::string::npos) << result.error;
    EXPECT_EQ(contents(target), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicSave, MissingFolderAndFolderTargetAreErrors) {
    SaveResult missing = saveTextAtomically((dir_ / "no" / "such.are").string(), "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("such.are"), std::string::npos);
    EXPECT_NE(missing.error.find("No such file"), std::string::npos);
    SaveResult folder = saveTextAtomically(dir_.string(), "x");
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(AtomicSave, SaveThroughALinkReplacesTheLinkedFile) {
    fs::path real = dir_ / "real.are";
    fs::path link = dir_ / "link.are";
    std::ofstream(real) << "old";
    fs::create_symlink(real, link);
    ASSERT_TRUE(saveTextAtomically(link.string(), "new").ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(real), "new");
}

TEST_F(AtomicSave, SaveAreaFileThenOpenGivesTheArea) {
    AreaModel model;
    model.resetToNew();
    model.rooms[0].vnum = "100";
    model.rooms[0].name = "Hall";
    fs::path target = dir_ / "hall.are";
    ASSERT_TRUE(saveAreaFile(model, target.string(), LineEnds::Unix).ok);
    EXPECT_EQ(contents(target).find('\r'), std::string::npos);
    AreaModel back;
    ASSERT_TRUE(openAreaFile(target.string(), back).ok);
    ASSERT_EQ(back.rooms.size(), 1u);
    EXPECT_EQ(back.rooms[0].name, "Hall");
}
