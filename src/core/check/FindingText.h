#pragma once

// Findings as text, the same in the terminal and in the window.

#include "core/check/Finding.h"

#include <string>
#include <string_view>

namespace area {

// The record a finding concerns: "room 3001", "mob reset 3" (its place in the list, from 1;
// "equipment reset 3.2" for the second E or G line under it), "area".
std::string findingSubject(const Finding& finding);

// The compiler-style line editors and CI read:
// "file:line: severity: [rule] subject: message", without "line:" when it is unknown.
std::string findingLine(const Finding& finding, std::string_view file);

} // namespace area
