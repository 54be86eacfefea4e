/*
 * Implements loadWorld and isWhole. loadWorld fails the command only when no world opens at all.
 * Otherwise it reports each missing name, skipped file and unread area on standard error and still
 * returns the world. isWhole later tells a command whether any of those gaps exist.
 */
#include "cli/WorldCommon.h"

#include "cli/CliCommon.h"

#include <iostream>

namespace area::cli {

World loadWorld(const std::string& folderOrList, bool keepText) {
    WorldOpenResult opened = openWorld(folderOrList, {.keepText = keepText});
    if (!opened.ok)
        failCommand(opened.error);
    World& world = opened.world;
    for (const std::string& name : world.missing)
        std::cerr << "areatool: " << folderOrList << ": names " << shortName(name)
                  << ", which is not there" << std::endl;
    for (const SkippedFile& file : world.skipped)
        std::cerr << "areatool: " << folderOrList << ": " << shortName(file.name)
                  << " is left out: " << file.reason << std::endl;
    for (const WorldArea& area : world.areas) {
        // tidyAfterStoppedSaves runs for every area path, whether or not that area loaded.
        tidyAfterStoppedSaves(area.path);
        if (!area.loaded)
            std::cerr << "areatool: " << area.error << std::endl;
        else if (!isQuiet() && !area.report.summary().empty())
            std::cerr << "areatool: " << area.path << ": " << area.report.summary() << std::endl;
    }
    // world refers to a member of opened, so a plain return would copy it; std::move moves it out
    // instead.
    return std::move(world);
}

bool isWhole(const World& world) {
    if (!world.missing.empty() || !world.skipped.empty())
        return false;
    for (const WorldArea& area : world.areas)
        if (!area.loaded)
            return false;
    return true;
}

} // namespace area::cli
