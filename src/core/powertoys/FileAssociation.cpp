/*
 * Makes the editor the handler for ".are" files in the user's XDG data and config folders. It
 * writes a shared-mime-info package, writes a desktop entry and sets the default in mimeapps.list,
 * then runs the update tools over the changed folders. associateAreaFiles writes the user's own
 * copies. associateWithSystemRegistration removes them and still sets the default to the same
 * desktop id, and disassociateAreaFiles removes the copies and this program's lines in
 * mimeapps.list. Each entry point first checks the folders with foldersKnown. It collects problems
 * and changed files into one AssociationOutcome, and finish turns any problem into Failed. Folder
 * lookups take the environment as a function, so values other than the process's own can be given.
 */
#include "core/powertoys/FileAssociation.h"

#include "core/format/AreaWriter.h"
#include "core/powertoys/MimeAppsList.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace area {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// A folder variable as the base directory rules read it: unset, empty or relative values
// are ignored in favour of the default under HOME.
fs::path folderFrom(const EnvironmentLookup& environment, const char* variable,
                    const char* homeRelative) {
    // "/x" is used as given; an unset, empty or relative value falls back to HOME plus the
    // default. When HOME is not absolute either, an empty path comes back and foldersKnown reports
    // it.
    if (std::optional<std::string> value = environment(variable);
        value && !value->empty() && value->front() == '/')
        return *value;
    std::optional<std::string> home = environment("HOME");
    if (!home || home->empty() || home->front() != '/')
        return {};
    return fs::path(*home) / homeRelative;
}

// The file's bytes; nullopt with `problem` set when it exists but cannot be read. A missing
// file reads as empty.
std::optional<std::string> readExisting(const fs::path& path, std::string& problem) {
    std::error_code error;
    // fs::exists gives false when it fails, so an error while checking reads as a missing, empty
    // file.
    if (!fs::exists(path, error))
        return std::string();
    if (!fs::is_regular_file(path, error)) {
        problem = "Cannot read " + quoted(path) + ": it is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "Cannot read " + quoted(path) + ": it cannot be opened";
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Only bad() counts as a failed read; the stream's other flags after reading the whole file do
    // not.
    if (in.bad()) {
        problem = "Cannot read " + quoted(path) + ": reading failed";
        return std::nullopt;
    }
    return bytes.str();
}

// Writes the text unless the file already holds it.
void writeFile(const fs::path& path, const std::string& text, AssociationOutcome& outcome) {
    std::string readProblem;
    // An unchanged file is not rewritten and stays out of changedFiles, which the refresh steps
    // check. When the file cannot be read, current is empty and the write goes ahead.
    if (std::optional<std::string> current = readExisting(path, readProblem);
        current && *current == text && fs::is_regular_file(path))
        return;
    std::error_code error;
    // The folder is made first, since the atomic save puts its temporary file beside the target.
    fs::create_directories(path.parent_path(), error);
    if (error) {
        outcome.problems.push_back("Cannot create the folder " + quoted(path.parent_path()) + ": " +
                                   error.message());
        return;
    }
    const SaveResult saved = saveTextAtomically(path.string(), text);
    if (!saved.ok) {
        outcome.problems.push_back(saved.error);
        return;
    }
    outcome.changedFiles.push_back(path);
}

void removeFile(const fs::path& path, AssociationOutcome& outcome) {
    std::error_code error;
    // symlink_status finds a link even when its target is gone, and remove then deletes the link
    // itself.
    if (!fs::exists(fs::symlink_status(path, error)))
        return;
    // remove gives false when nothing was removed; a problem is recorded then too, with "unknown
    // reason" if no error code was set.
    if (!fs::remove(path, error) || error) {
        outcome.problems.push_back("Cannot remove " + quoted(path) + ": " +
                                   (error ? error.message() : std::string("unknown reason")));
        return;
    }
    outcome.changedFiles.push_back(path);
}

void refreshDatabase(const ToolRunner& runTool, const std::string& program, const fs::path& folder,
                     AssociationOutcome& outcome) {
    std::error_code error;
    // Without a runner or an existing folder nothing runs; only a Failed run is recorded as a
    // problem.
    if (!runTool || !fs::is_directory(folder, error))
        return;
    if (runTool(program, {folder.string()}) == ToolRun::Failed)
        outcome.problems.push_back(program + " could not update " + quoted(folder));
}

bool wasChanged(const AssociationOutcome& outcome, const fs::path& path) {
    for (const fs::path& changed : outcome.changedFiles)
        if (changed == path)
            return true;
    return false;
}

bool foldersKnown(const XdgFolders& folders, AssociationOutcome& outcome) {
    // Both folders are empty when HOME is unusable, which is the case reported here.
    if (!folders.dataHome.empty() && !folders.configHome.empty())
        return true;
    outcome.problems.push_back(
        "The user's data and configuration folders are unknown: HOME is not set");
    outcome.status = AssociationStatus::Failed;
    return false;
}

void finish(AssociationOutcome& outcome) {
    // The status is only ever lowered to Failed here, never raised.
    if (!outcome.problems.empty())
        outcome.status = AssociationStatus::Failed;
}

} // namespace

XdgFolders xdgFolders(const EnvironmentLookup& environment) {
    return {folderFrom(environment, "XDG_DATA_HOME", ".local/share"),
            folderFrom(environment, "XDG_CONFIG_HOME", ".config")};
}

XdgFolders xdgFoldersFromEnvironment() {
    return xdgFolders([](const char* name) -> std::optional<std::string> {
        // A null from getenv means unset and gives nullopt, which folderFrom treats like an empty
        // value.
        if (const char* value = std::getenv(name))
            return std::string(value);
        return std::nullopt;
    });
}

std::vector<fs::path> systemDataFolders(const EnvironmentLookup& environment) {
    std::vector<fs::path> folders;
    if (std::optional<std::string> value = environment("XDG_DATA_DIRS")) {
        std::string_view rest = *value;
        // Entries are split at ':', and empty or relative ones are dropped, so "/a::rel:/b" gives
        // /a and /b; with none left the two standard folders are used.
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            if (!entry.empty() && entry.front() == '/')
                folders.emplace_back(entry);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    if (folders.empty())
        folders = {"/usr/local/share", "/usr/share"};
    return folders;
}

std::vector<fs::path> systemDataFoldersFromEnvironment() {
    return systemDataFolders([](const char* name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name))
            return std::string(value);
        return std::nullopt;
    });
}

std::optional<SystemRegistration> findSystemRegistration(const std::vector<fs::path>& dataFolders) {
    SystemRegistration found;
    std::error_code error;
    for (const fs::path& folder : dataFolders) {
        // Each system folder stands in as the data home; the config folder is left empty because
        // only the data paths are checked.
        const AssociationPaths paths = associationPaths({folder, {}});
        // Each file is taken from the first folder that holds it, so the two may come from
        // different folders; both must be found.
        if (found.desktopEntry.empty() && fs::is_regular_file(paths.desktopEntry, error))
            found.desktopEntry = paths.desktopEntry;
        if (found.mimePackage.empty() && fs::is_regular_file(paths.mimePackage, error))
            found.mimePackage = paths.mimePackage;
    }
    if (found.desktopEntry.empty() || found.mimePackage.empty())
        return std::nullopt;
    return found;
}

AssociationPaths associationPaths(const XdgFolders& folders) {
    AssociationPaths paths;
    paths.mimeFolder = folders.dataHome / "mime";
    paths.mimePackage = paths.mimeFolder / "packages" / kAreaMimePackageName;
    paths.applicationsFolder = folders.dataHome / "applications";
    paths.desktopEntry = paths.applicationsFolder / kAreaDesktopId;
    paths.mimeApps = folders.configHome / "mimeapps.list";
    return paths;
}

std::string areaMimePackage() {
    // A subclass of text/plain matched by the "*.are" glob.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           std::string(kAreaMimeType) +
           "\">\n"
           "    <comment>MUD area file</comment>\n"
           "    <sub-class-of type=\"text/plain\"/>\n"
           "    <glob pattern=\"*.are\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// Wraps the path in double quotes with '"', '`', '$' and '\' escaped by a backslash, so "/opt/a$b"
// gives "\"/opt/a\\$b\"".
std::string quotedExecArgument(std::string_view argument) {
    std::string out = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            out += '\\';
        if (c == '%')
            out += '%'; // a literal percent sign is written twice, or it starts a field code
        out += c;
    }
    return out + "\"";
}

// Escapes a desktop entry value: backslashes doubled, line ends and tabs written as escapes, and
// only a leading space as "\s".
std::string escapedDesktopValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else
            out += c;
    }
    return out;
}

std::string areaDesktopEntry(std::string_view programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.4\n"
           "Name=Valmyr Area Builder\n"
           "GenericName=Area editor\n"
           "Comment=Edit the area files of a text MUD\n"
           "TryExec=" +
           escapedDesktopValue(programPath) + "\n" +
           "Exec=" + escapedDesktopValue(quotedExecArgument(programPath) + " %f") + "\n" +
           "Terminal=false\n"
           "MimeType=" +
           std::string(kAreaMimeType) +
           ";\n"
           "Categories=Development;\n";
}

AssociationOutcome associateAreaFiles(const XdgFolders& folders, const std::string& programPath,
                                      const ToolRunner& runTool) {
    AssociationOutcome outcome;
    // An absolute program path is required, as the desktop entry must start the program from any
    // folder.
    if (programPath.empty() || programPath.front() != '/') {
        outcome.problems.push_back("The program's own path is unknown (\"" + programPath + "\")");
        outcome.status = AssociationStatus::Failed;
        return outcome;
    }
    if (!foldersKnown(folders, outcome))
        return outcome;
    const AssociationPaths paths = associationPaths(folders);
    writeFile(paths.mimePackage, areaMimePackage(), outcome);
    writeFile(paths.desktopEntry, areaDesktopEntry(programPath), outcome);
    std::string problem;
    // The user's mimeapps.list is read and merged. When an existing file cannot be read it is
    // never written; the problem is recorded instead.
    if (std::optional<std::string> list = readExisting(paths.mimeApps, problem))
        writeFile(paths.mimeApps, mimeAppsWithDefault(*list, kAreaMimeType, kAreaDesktopId),
                  outcome);
    else
        outcome.problems.push_back(problem); // never written over: other programs' lines
    // Both refreshes run here whether or not the files changed.
    refreshDatabase(runTool, "update-mime-database", paths.mimeFolder, outcome);
    refreshDatabase(runTool, "update-desktop-database", paths.applicationsFolder, outcome);
    finish(outcome);
    return outcome;
}

AssociationOutcome associateWithSystemRegistration(const XdgFolders& folders,
                                                   const ToolRunner& runTool) {
    AssociationOutcome outcome;
    if (!foldersKnown(folders, outcome))
        return outcome;
    const AssociationPaths paths = associationPaths(folders);
    // Removing the user's copies leaves the system's files of the same name to apply, while the
    // default still names the same desktop id.
    removeFile(paths.mimePackage, outcome);
    removeFile(paths.desktopEntry, outcome);
    std::string problem;
    if (std::optional<std::string> list = readExisting(paths.mimeApps, problem))
        writeFile(paths.mimeApps, mimeAppsWithDefault(*list, kAreaMimeType, kAreaDesktopId),
                  outcome);
    else
        outcome.problems.push_back(problem);
    // A database is refreshed only when its file was actually removed.
    if (wasChanged(outcome, paths.mimePackage))
        refreshDatabase(runTool, "update-mime-database", paths.mimeFolder, outcome);
    if (wasChanged(outcome, paths.desktopEntry))
        refreshDatabase(runTool, "update-desktop-database", paths.applicationsFolder, outcome);
    finish(outcome);
    if (outcome.status == AssociationStatus::Done)
        outcome.status = AssociationStatus::BySystem;
    return outcome;
}

AssociationOutcome disassociateAreaFiles(const XdgFolders& folders, const ToolRunner& runTool) {
    AssociationOutcome outcome;
    if (!foldersKnown(folders, outcome))
        return outcome;
    const AssociationPaths paths = associationPaths(folders);
    removeFile(paths.mimePackage, outcome);
    removeFile(paths.desktopEntry, outcome);
    std::string problem;
    if (std::optional<std::string> list = readExisting(paths.mimeApps, problem)) {
        const std::string without = mimeAppsWithout(*list, kAreaDesktopId);
        // When nothing was taken out of the list, the file is neither written nor removed.
        if (without.empty() && !list->empty())
            removeFile(paths.mimeApps, outcome); // it held this program's lines alone
        else if (without != *list)
            writeFile(paths.mimeApps, without, outcome);
    } else {
        outcome.problems.push_back(problem);
    }
    // NothingToDo is returned before any refresh, as no file was touched and no problem was found.
    if (outcome.changedFiles.empty() && outcome.problems.empty()) {
        outcome.status = AssociationStatus::NothingToDo;
        return outcome;
    }
    if (wasChanged(outcome, paths.mimePackage))
        refreshDatabase(runTool, "update-mime-database", paths.mimeFolder, outcome);
    if (wasChanged(outcome, paths.desktopEntry))
        refreshDatabase(runTool, "update-desktop-database", paths.applicationsFolder, outcome);
    finish(outcome);
    return outcome;
}

} // namespace area
