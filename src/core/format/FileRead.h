#pragma once

#include <cstdint>
#include <string>

namespace area {

// No area file comes near this size; a read that goes past it is endless input (a device,
// a pipe that never ends) or no area at all, and stops before it takes all memory.
inline constexpr std::uint64_t kMaxAreaFileBytes = std::uint64_t(1) << 30;

struct FileReadResult {
    bool ok = false;
    std::string bytes;
    std::string error; // names the file and the reason, when !ok
};

// The whole of a regular file or a pipe. Anything else (a folder, a device such as
// /dev/zero, a socket) is refused before it is read; a read that goes past `limit` bytes
// stops with an error.
FileReadResult readWholeFile(const std::string& path, std::uint64_t limit = kMaxAreaFileBytes);

// The same for an open descriptor (standard input), named `name` in the messages. A
// terminal is read as well: the user types the text.
FileReadResult readWholeStream(int fd, const std::string& name,
                               std::uint64_t limit = kMaxAreaFileBytes);

// "1 GB", "512 KB", "100 bytes": a limit as the messages give it.
std::string sizeText(std::uint64_t bytes);

} // namespace area
