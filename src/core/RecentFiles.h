#pragma once

#include "core/Settings.h"

#include <string>
#include <vector>

namespace area {

inline constexpr const char* kRecentFilesKey = "RecentFiles";
inline constexpr std::size_t kRecentFilesLimit = 10;

// File > Open Recent: the paths last opened or saved, newest first, one a line in the
// settings.
std::vector<std::string> recentFiles(const SettingsStore& settings);
// Puts `path` first (made absolute: a relative path counts from the current folder), drops
// an older entry of it and keeps the newest ten.
void rememberRecentFile(SettingsStore& settings, const std::string& path);
void forgetRecentFile(SettingsStore& settings, const std::string& path);

} // namespace area
