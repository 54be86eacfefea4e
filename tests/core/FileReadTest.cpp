#include "core/format/FileRead.h"

#include "core/format/AreaReader.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace area;
namespace fs = std::filesystem;

namespace {

class FileRead : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("fileread-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// Writes `bytes` into a named pipe from another thread, as a program piping its output would.
class PipeWriter {
  public:
    PipeWriter(const fs::path& fifo, std::string bytes)
        : thread_([fifo, bytes = std::move(bytes)] {
              std::ofstream(fifo, std::ios::binary) << bytes;
          }) {}
    ~PipeWriter() { thread_.join(); }

  private:
    std::thread thread_;
};

} // namespace

// Reading a device or a socket would never end (/dev/zero) or wait for ever; each is refused
// before a byte is read, with a message naming the file and why.
TEST_F(FileRead, RefusesWhatIsNeitherARegularFileNorAPipe) {
    const fs::path socketPath = dir_ / "socket.are";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "it is a device, not a regular file or a pipe"},
        {"/dev/null", "it is a device, not a regular file or a pipe"},
        {socketPath.string(), "it is a socket, not a regular file or a pipe"},
        {dir_.string(), "it is a folder, not a file"},
        {(dir_ / "none.are").string(), "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const FileReadResult read = readWholeFile(c.path);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error.find("\"" + c.path + "\": "), read.error.find('"')) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        AreaModel model;
        const LoadResult loaded = openAreaFile(c.path, model);
        EXPECT_FALSE(loaded.ok);
        EXPECT_EQ(loaded.error, read.error);
    }
    ::close(sock);
}

TEST_F(FileRead, ReadsARegularFileOrAPipeWholeUpToTheLimit) {
    const std::string text = "#AREA x~\r\n" + std::string(5000, 'a') + "\r\n#$\r\n";
    std::ofstream(dir_ / "town.are", std::ios::binary) << text;
    EXPECT_EQ(readWholeFile((dir_ / "town.are").string()).bytes, text);
    const FileReadResult tooLarge = readWholeFile((dir_ / "town.are").string(), 1024);
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_NE(tooLarge.error.find("larger than 1 KB"), std::string::npos) << tooLarge.error;
    EXPECT_NE(tooLarge.error.find("town.are"), std::string::npos) << tooLarge.error;

    const fs::path fifo = dir_ / "pipe.are";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        PipeWriter writer(fifo, text);
        const FileReadResult piped = readWholeFile(fifo.string());
        ASSERT_TRUE(piped.ok) << piped.error;
        EXPECT_EQ(piped.bytes, text);
    }
    // A pipe has no size to look at: the read stops once it goes past the limit. The writer
    // may then meet a closed pipe, which is no failure of the test.
    {
        const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
        {
            PipeWriter writer(fifo, text);
            const FileReadResult endless = readWholeFile(fifo.string(), 100);
            EXPECT_FALSE(endless.ok);
            EXPECT_NE(endless.error.find("goes on past 100 bytes"), std::string::npos)
                << endless.error;
            EXPECT_NE(endless.error.find(fifo.string()), std::string::npos) << endless.error;
        }
        std::signal(SIGPIPE, oldHandler);
    }
    EXPECT_EQ(sizeText(kMaxAreaFileBytes), "1 GB");
}
