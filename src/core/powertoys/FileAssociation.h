#pragma once

// The .are file association on a freedesktop desktop: a MIME type for *.are (a
// shared-mime-info package), a desktop entry that opens such files with this program, and
// this program as the type's default application in mimeapps.list. "Associate" installs
// exactly these, "Disassociate" removes exactly these and nothing of other programs.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace area {

inline constexpr std::string_view kAreaMimeType = "application/x-valmyr-area";
inline constexpr std::string_view kAreaDesktopId = "valmyr-areabuilder.desktop";
inline constexpr std::string_view kAreaMimePackageName = "valmyr-areabuilder.xml";

// The user's XDG base folders. An empty path means the folder is unknown (no HOME).
struct XdgFolders {
    std::filesystem::path dataHome;   // $XDG_DATA_HOME, else $HOME/.local/share
    std::filesystem::path configHome; // $XDG_CONFIG_HOME, else $HOME/.config
};

// The value of an environment variable, nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The folders from the variables; an empty or relative value counts as unset.
XdgFolders xdgFolders(const EnvironmentLookup& environment);
XdgFolders xdgFoldersFromEnvironment();

// The system's data folders, where installed packages put their desktop entries and MIME
// types: the absolute entries of $XDG_DATA_DIRS, else /usr/local/share and /usr/share.
std::vector<std::filesystem::path> systemDataFolders(const EnvironmentLookup& environment);
std::vector<std::filesystem::path> systemDataFoldersFromEnvironment();

// An installed package's registration of the type: this program's desktop entry and MIME
// package in the system's data folders (the first folder holding each).
struct SystemRegistration {
    std::filesystem::path desktopEntry;
    std::filesystem::path mimePackage;
};
// nullopt unless both files are there.
std::optional<SystemRegistration>
findSystemRegistration(const std::vector<std::filesystem::path>& dataFolders);

// Where the association lives under the folders.
struct AssociationPaths {
    std::filesystem::path mimeFolder;         // DATA/mime, the MIME database
    std::filesystem::path mimePackage;        // DATA/mime/packages/valmyr-areabuilder.xml
    std::filesystem::path applicationsFolder; // DATA/applications
    std::filesystem::path desktopEntry;       // DATA/applications/valmyr-areabuilder.desktop
    std::filesystem::path mimeApps;           // CONFIG/mimeapps.list
};
AssociationPaths associationPaths(const XdgFolders& folders);

// The shared-mime-info package that names *.are.
std::string areaMimePackage();
// One argument of an Exec line, quoted as the desktop entry format wants it (before the
// escapes every string value gets).
std::string quotedExecArgument(std::string_view argument);
// A string value of a desktop entry with its backslashes and control characters escaped.
std::string escapedDesktopValue(std::string_view value);
// The desktop entry that opens a file with the program at `programPath`.
std::string areaDesktopEntry(std::string_view programPath);

// A database tool the association refreshes after changing its files
// (update-mime-database, update-desktop-database). The GUI runs them; tests need none.
enum class ToolRun { Ran, Missing, Failed };
using ToolRunner =
    std::function<ToolRun(const std::string& program, const std::vector<std::string>& arguments)>;

enum class AssociationStatus {
    Done,        // the files say what was asked
    BySystem,    // Associate: the system registers the type; only the default was set
    NothingToDo, // Disassociate: nothing of this program was installed
    Failed,      // a file could not be written or removed: see problems
};

struct AssociationOutcome {
    AssociationStatus status = AssociationStatus::Done;
    // Files written or removed, in that order.
    std::vector<std::filesystem::path> changedFiles;
    // One sentence per failure, each naming the file or tool.
    std::vector<std::string> problems;
};

// Installs the MIME type, the desktop entry for `programPath` (the program's own absolute
// path) and the default; then refreshes the databases whose tools are installed. Running it
// twice leaves the same files.
AssociationOutcome associateAreaFiles(const XdgFolders& folders, const std::string& programPath,
                                      const ToolRunner& runTool);
// Associate when the system already registers the type: no per-user copy of the MIME type
// or the desktop entry is written, and copies left from an earlier association are removed
// (they would hide the system's entry); the system's entry becomes the type's default.
AssociationOutcome associateWithSystemRegistration(const XdgFolders& folders,
                                                   const ToolRunner& runTool);
// Removes what associateAreaFiles installed: this program's two files and its entries in
// mimeapps.list, keeping every other line of that file.
AssociationOutcome disassociateAreaFiles(const XdgFolders& folders, const ToolRunner& runTool);

} // namespace area
