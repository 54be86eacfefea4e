#include "core/RecentFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace area {

namespace {
void store(SettingsStore& settings, const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) {
        if (!text.empty())
            text += '\n';
        text += path;
    }
    settings.setValue(kRecentFilesKey, text);
}

// A path as typed on the command line counts from the folder the program started in; from
// any other folder it would name another file, or none.
std::string absolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(path, error);
    return error ? path : whole.lexically_normal().string();
}
} // namespace

std::vector<std::string> recentFiles(const SettingsStore& settings) {
    std::vector<std::string> paths;
    const std::string text = settings.value(kRecentFilesKey);
    std::size_t start = 0;
    while (start <= text.size() && paths.size() < kRecentFilesLimit) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string path = text.substr(start, end - start);
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(std::move(path));
        start = end + 1;
    }
    return paths;
}

void rememberRecentFile(SettingsStore& settings, const std::string& path) {
    // A line end inside a path would split it into two entries.
    if (path.empty() || path.find('\n') != std::string::npos)
        return;
    const std::string whole = absolutePath(path);
    std::vector<std::string> paths = recentFiles(settings);
    std::erase(paths, whole);
    paths.insert(paths.begin(), whole);
    if (paths.size() > kRecentFilesLimit)
        paths.resize(kRecentFilesLimit);
    store(settings, paths);
}

void forgetRecentFile(SettingsStore& settings, const std::string& path) {
    std::vector<std::string> paths = recentFiles(settings);
    std::erase(paths, path);
    std::erase(paths, absolutePath(path));
    store(settings, paths);
}

} // namespace area
