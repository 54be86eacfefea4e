// The house rules of the source tree, read from the includes: each folder includes only
// the folders below it, so a change in a feature never reaches the layers others build on.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(AREABUILDER_SOURCE_DIR) / "src";

// What a folder may include besides itself: "core" stands for the files at the core's top
// (Session, Settings, RecentFiles), "core/x" and "gui/x" for the folders.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"core/model", {}},
    {"core/format", {"core/model"}},
    {"core/editing", {"core/model"}},
    {"core/tools", {"core/model"}},
    {"core", {"core/model", "core/format"}},
    {"core/check", {"core/model", "core/format", "core/editing", "core"}},
    {"core/explorer", {"core/model", "core/format", "core/editing", "core"}},
    {"core/map", {"core/model", "core/format", "core/editing", "core"}},
    {"core/powertoys", {"core/model", "core/format", "core/editing", "core/tools", "core"}},
    // Several areas at once: it sees every feature that works on one area, none sees it.
    {"core/world",
     {"core/model", "core/format", "core/editing", "core/check", "core/powertoys", "core/tools",
      "core"}},
    // Other games' areas into this one: it reads a whole folder, so it sees the world.
    {"core/convert", {"core/model", "core/format", "core/world", "core"}},
    {"gui/base", {"core"}},
    {"gui/widgets", {"core", "gui/base"}},
    {"gui/world", {"core", "gui/base", "gui/widgets"}},
    {"gui/convert", {"core", "gui/base"}},
};

// The folder a project include names: "core/model" for "core/model/AreaModel.h", "core" for
// "core/Session.h"; empty for a library header.
std::string folderOf(const std::string& include) {
    const std::size_t last = include.rfind('/');
    if (last == std::string::npos)
        return {};
    const std::string folder = include.substr(0, last);
    if (folder.rfind("core", 0) != 0 && folder.rfind("gui", 0) != 0)
        return {};
    return folder;
}

// gui/base may use the whole core; a core folder is matched as itself.
bool allowed(const std::string& from, const std::string& to) {
    if (to == from)
        return true;
    const std::set<std::string>& may = kAllowed.at(from);
    if (may.count(to))
        return true;
    // For the GUI's layers, "core" stands for every core folder.
    return from.rfind("gui/", 0) == 0 && may.count("core") && to.rfind("core", 0) == 0;
}

TEST(IncludeLayers, EveryFolderIncludesOnlyTheLayersBelowIt) {
    const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<std::string> upward;
    int filesRead = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
            continue;
        const std::string from = path.parent_path().lexically_relative(kSource).generic_string();
        if (!kAllowed.count(from))
            continue;
        ++filesRead;
        std::ifstream in(path);
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include))
                continue;
            const std::string to = folderOf(match[1]);
            if (!to.empty() && !allowed(from, to))
                upward.push_back(path.lexically_relative(kSource).generic_string() + " -> " +
                                 match[1].str());
        }
    }
    EXPECT_GT(filesRead, 100);
    for (const std::string& arrow : upward)
        ADD_FAILURE() << "includes a layer above or beside it: " << arrow;
}

TEST(IncludeLayers, OnlyTheProgramItselfIncludesTheWiring) {
    const std::regex wiring(R"re(^\s*#\s*include\s+"gui/app/)re");
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "gui")) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file())
            continue;
        const std::string folder = path.parent_path().lexically_relative(kSource).generic_string();
        if (folder == "gui/app" || path.filename() == "main.cpp")
            continue;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line))
            EXPECT_FALSE(std::regex_search(line, wiring))
                << path.lexically_relative(kSource).generic_string() << ": " << line;
    }
}

} // namespace
