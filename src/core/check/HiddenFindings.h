#pragma once

// Findings a builder chose to hide, kept per area file in the settings, so they stay hidden
// when the file is opened again. A finding is known by its rule, record and message, not by
// its line or place in a list, which move as the area is edited.

#include "core/Settings.h"
#include "core/check/Finding.h"

#include <set>
#include <string>
#include <string_view>

namespace area {

// What tells a finding apart from others, as a short text.
std::string findingKey(const Finding& finding);

// The settings key that holds the hidden findings of an area file (its path as given).
std::string hiddenFindingsKey(std::string_view file);

std::set<std::string> hiddenFindings(const SettingsStore& settings, std::string_view file);
void storeHiddenFindings(SettingsStore& settings, std::string_view file,
                         const std::set<std::string>& keys);
// After the area of `from` was saved as `to`: the findings hidden for `from` are those of `to`
// (what `to` had before belonged to another area). `from` keeps its own.
void copyHiddenFindings(SettingsStore& settings, std::string_view from, std::string_view to);

} // namespace area
