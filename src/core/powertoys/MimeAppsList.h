#pragma once

// Edits of mimeapps.list, the desktop's shared table of default applications per MIME type.
// Other programs keep their lines there too, so every edit changes only the lines of the one
// desktop entry it is given and leaves every other byte as it stood.

#include <string>
#include <string_view>

namespace area {

// The text with `desktopId` as the first default application of `mimeType` in the
// "[Default Applications]" group; other applications already listed for the type follow it.
// The group and the line are added when missing; a text that already says so is returned
// unchanged.
std::string mimeAppsWithDefault(std::string_view text, std::string_view mimeType,
                                std::string_view desktopId);

// The text without `desktopId` in the "[Default Applications]" and "[Added Associations]"
// groups: it is taken out of every list naming it, a line left empty goes, and so does a
// group that only such lines had filled.
std::string mimeAppsWithout(std::string_view text, std::string_view desktopId);

} // namespace area
