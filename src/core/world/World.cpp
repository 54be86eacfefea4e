/*
 * Opens a world from a folder of .are files or from an area list, and keeps track of files that
 * are missing or skipped, with the reason for each. The area files are read in parallel, and each
 * worker fills only its own WorldArea. After loading, the vnum of every room, mobile and object in
 * every area is collected into three sorted indexes. Records the reader kept unread are included.
 * Lookups are then binary searches over those indexes. The indexes store positions, so reindex
 * must run again after any edit that moves records.
 */
#include "core/world/World.h"

#include "core/format/AreaReader.h"
#include "core/format/FileRead.h"
#include "core/format/LineEndStyle.h"
#include "core/model/TextNumber.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <thread>

namespace area {

namespace fs = std::filesystem;

// Delegates to wholeNumber. Any text it does not accept as a number gives nullopt.
std::optional<std::int64_t> vnumOf(std::string_view text) {
    return wholeNumber(text, 18);
}

// The sort makes all places of one vnum a contiguous run, ordered by area. Within an area, read
// records come before kept ones, then lower positions come first. find relies on this order, and
// so does findRead's "first read record". For example, vnum 3001 kept in area 1 and read in areas
// 1 and 3 sorts as (1 read), (1 kept), (3 read).
void WorldVnumIndex::build(std::vector<VnumPlace> places) {
    std::sort(places.begin(), places.end(), [](const VnumPlace& a, const VnumPlace& b) {
        if (a.vnum != b.vnum)
            return a.vnum < b.vnum;
        if (a.area != b.area)
            return a.area < b.area;
        if (a.kept != b.kept)
            return !a.kept;
        return a.position < b.position;
    });
    places_ = std::move(places);
}

// Two binary searches mark the run of one vnum. If the vnum is absent, both land on the same spot
// and the span is empty.
std::span<const VnumPlace> WorldVnumIndex::find(std::int64_t vnum) const {
    auto low = std::lower_bound(places_.begin(), places_.end(), vnum,
                                [](const VnumPlace& p, std::int64_t v) { return p.vnum < v; });
    auto high = std::upper_bound(low, places_.end(), vnum,
                                 [](std::int64_t v, const VnumPlace& p) { return v < p.vnum; });
    return {low, high};
}

// Because of the sort order, this returns the read record in the lowest-numbered area.
const VnumPlace* WorldVnumIndex::findRead(std::int64_t vnum) const {
    for (const VnumPlace& place : find(vnum))
        if (!place.kept)
            return &place;
    return nullptr;
}

namespace {

// The vnums of the records a reader kept unread: each line of the kept text that is "#" and a
// number starts one (lines between records hold none).
void addKeptVnums(const std::vector<KeptRecord>& kept, std::uint32_t area,
                  std::vector<VnumPlace>& places) {
    for (const auto& [vnum, k] : keptRecordVnums(kept))
        places.push_back({vnum, area, static_cast<std::uint32_t>(k), true});
}

// A record whose vnum text is not a plain number is left out of the index, so nothing can find it
// by vnum.
template <class Record>
void addRecords(const std::vector<Record>& records, std::uint32_t area,
                std::vector<VnumPlace>& places) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (auto vnum = vnumOf(records[i].vnum))
            places.push_back({*vnum, area, static_cast<std::uint32_t>(i), false});
}

// The extension is compared in lower case, so "MIDGAARD.ARE" counts as an area file.
bool isAreaFileName(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".are";
}

// If the file cannot be read, only `error` is set. `loaded` stays false and the model stays empty.
// The loader's notes are put before the reader's notes, so the report lists them in the order they
// arose. Records are sorted before the first room is selected, and an area with no rooms gets -1
// as its selection.
void loadOne(WorldArea& area, bool keepText) {
    LoadResult loaded = loadAreaText(area.path);
    if (!loaded.ok) {
        area.error = loaded.error;
        return;
    }
    AreaModel model;
    LoadReport report = readArea(loaded.text, model);
    report.notes.insert(report.notes.begin(), loaded.report.notes.begin(),
                        loaded.report.notes.end());
    model.sortByVnumText();
    model.currentRoom = model.rooms.empty() ? -1 : 0;
    area.model = std::move(model);
    area.report = std::move(report);
    area.lineEnds = lineEndsOfFile(area.path);
    area.loaded = true;
    if (keepText)
        area.text = std::move(loaded.text);
}

// Reads every area on `threads` threads; each takes the next file not yet taken. A reader
// that throws (out of memory on a huge file) fails its own area only.
void loadAll(std::vector<WorldArea>& areas, const WorldOpenOptions& options) {
    // Example: with threads set to 0 on an 8-core machine and 3 areas, the count is min(8, 3) = 3,
    // meaning the calling thread plus two more. If hardware_concurrency returns 0, or there are no
    // areas, the max keeps the count at 1.
    unsigned threads = options.threads ? options.threads : std::thread::hardware_concurrency();
    threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(areas.size())));
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic counter gives out each index exactly once. Each worker writes only the areas
        // it took, so no area is written by two threads.
        for (std::size_t i = next++; i < areas.size(); i = next++) {
            try {
                loadOne(areas[i], options.keepText);
            } catch (const std::exception& e) {
                areas[i].model = AreaModel();
                areas[i].loaded = false;
                areas[i].error = areas[i].path + ": " + e.what();
            }
        }
    };
    // The calling thread is one of the workers, so the pool starts one thread fewer than the
    // count. Joining every thread before returning ensures all areas are complete when reindex
    // reads them.
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
}

} // namespace

// A kept record with several "#number" lines gives several pairs, all with the same kept position.
std::vector<std::pair<std::int64_t, std::size_t>>
keptRecordVnums(const std::vector<KeptRecord>& kept) {
    std::vector<std::pair<std::int64_t, std::size_t>> vnums;
    for (std::size_t k = 0; k < kept.size(); ++k)
        forEachKeptVnumLine(kept[k].text, [&](std::size_t, std::size_t, std::int64_t vnum) {
            vnums.emplace_back(vnum, k);
        });
    return vnums;
}

// Read and kept records go into the same list for each kind. build then sorts everything, so the
// order in which they are added does not matter.
void indexVnums(std::span<const AreaModel* const> models, WorldVnumIndex& rooms,
                WorldVnumIndex& mobiles, WorldVnumIndex& objects) {
    std::vector<VnumPlace> roomPlaces, mobilePlaces, objectPlaces;
    for (std::size_t a = 0; a < models.size(); ++a) {
        const auto area = static_cast<std::uint32_t>(a);
        const AreaModel& model = *models[a];
        addRecords(model.rooms, area, roomPlaces);
        addRecords(model.mobiles, area, mobilePlaces);
        addRecords(model.objects, area, objectPlaces);
        addKeptVnums(model.keptRooms, area, roomPlaces);
        addKeptVnums(model.keptMobiles, area, mobilePlaces);
        addKeptVnums(model.keptObjects, area, objectPlaces);
    }
    rooms.build(std::move(roomPlaces));
    mobiles.build(std::move(mobilePlaces));
    objects.build(std::move(objectPlaces));
}

// The index stores positions into each model's vectors. After any edit that adds, removes or sorts
// records, it is stale until this runs.
void World::reindex() {
    std::vector<const AreaModel*> models;
    models.reserve(areas.size());
    for (const WorldArea& area : areas)
        models.push_back(&area.model);
    indexVnums(models, rooms, mobiles, objects);
}

// The span holds pointers to mutable models, but indexVnums takes const pointers, so they are
// copied into a vector of const pointers.
WorldHoldings::WorldHoldings(AreaModels models) {
    const std::vector<const AreaModel*> read(models.begin(), models.end());
    indexVnums(read, rooms_, mobiles_, objects_);
}

// Kept records count as well, so a vnum held only by an unread record still counts as taken.
bool WorldHoldings::holds(std::size_t area, VnumKind kind, std::int64_t vnum) const {
    for (const VnumPlace& place : index(kind).find(vnum))
        if (place.area == area)
            return true;
    return false;
}

// The index is sorted by area, so this returns the lowest-numbered other area that holds the vnum.
std::optional<std::size_t> WorldHoldings::heldElsewhere(std::size_t self, VnumKind kind,
                                                        std::int64_t vnum) const {
    for (const VnumPlace& place : index(kind).find(vnum))
        if (place.area != self)
            return place.area;
    return std::nullopt;
}

std::vector<std::string> readAreaList(std::string_view text) {
    std::vector<std::string> names;
    // The last line is read even without a trailing newline, because `end` then falls back to the
    // text's length. Example: "  midgaard.are\r" gives "midgaard.are". Any names after a "$" line
    // are ignored.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (!line.empty() && blank(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && blank(line.back()))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (line == "$")
            break;
        names.emplace_back(line);
    }
    return names;
}

namespace {

// Why a folder entry or a listed file cannot be read as an area, or nothing when it can.
// Each of these would otherwise leave an area out of the world without a word.
std::optional<std::string> unusableBecause(const fs::path& file) {
    // fs::status follows symbolic links. A link whose target is missing therefore reports no such
    // file, and the is_symlink check turns that into a message that names the absent target.
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error) {
        if (error == std::errc::too_many_symbolic_link_levels)
            return "a loop of symbolic links";
        if (error == std::errc::no_such_file_or_directory && fs::is_symlink(file))
            return "a symbolic link to " + shortName(fs::read_symlink(file, error).string()) +
                   ", which is not there";
        return error.message();
    }
    if (fs::is_directory(status))
        return "a folder, not an area file";
    if (!fs::is_regular_file(status))
        return "not a regular file";
    return std::nullopt;
}

// An area file's first line that holds anything starts a section ("#AREA", "#ROOMS"); a file
// name in an area list never starts with "#".
bool looksLikeAreaFile(std::string_view text) {
    // Empty or all-blank text has no first character, so it is not treated as an area file.
    std::size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && text[start] == '#';
}

} // namespace

// Names of up to 80 characters are returned whole. A longer name of 100 characters becomes its
// first 60 characters plus "... (100 characters)".
std::string shortName(std::string_view name) {
    constexpr std::size_t kShown = 60;
    if (name.size() <= kShown + 20)
        return std::string(name);
    return std::string(name.substr(0, kShown)) + "... (" + std::to_string(name.size()) +
           " characters)";
}

WorldOpenResult openWorld(const std::string& folderOrList, const WorldOpenOptions& options) {
    WorldOpenResult result;
    World& world = result.world;
    world.source = folderOrList;
    std::error_code error;
    const fs::path source(folderOrList);
    // An error while listing the folder ends the whole open with no world. Sorting the paths gives
    // the areas a fixed order by name, and area positions and the index depend on that order.
    if (fs::is_directory(source, error)) {
        std::vector<fs::path> files;
        for (fs::directory_iterator it(source, error), end; !error && it != end;
             it.increment(error))
            if (isAreaFileName(it->path()))
                files.push_back(it->path());
        if (error) {
            result.error = folderOrList + ": " + error.message();
            return result;
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            if (auto reason = unusableBecause(file))
                world.skipped.push_back({file.filename().string(), *reason});
            else
                world.areas.push_back(
                    {.fileName = file.filename().string(), .path = file.string()});
        }
    } else {
        FileReadResult list = readWholeFile(folderOrList);
        if (!list.ok) {
            // Beyond a plain missing name, the reader says why (a loop, no permission).
            std::error_code none;
            // symlink_status does not follow links. So only a name with nothing at all behind it
            // gets the short message, and a dangling link keeps the reader's own error.
            result.error = fs::symlink_status(source, none).type() == fs::file_type::not_found
                               ? folderOrList + ": no such folder or area list"
                               : list.error;
            return result;
        }
        if (looksLikeAreaFile(list.bytes)) {
            result.error = folderOrList +
                           ": this is an area file, not a folder or an area list (a world is a "
                           "folder of area files, or the area list that names them)";
            return result;
        }
        // Names in the list are resolved relative to the folder that holds the list.
        const fs::path folder = source.parent_path();
        for (const std::string& name : readAreaList(list.bytes)) {
            const fs::path file = folder / name;
            std::error_code missing;
            // The existence check uses symlink_status, so a dangling link counts as present.
            // unusableBecause then puts it in `skipped` with a reason instead of in `missing`.
            if (!fs::exists(fs::symlink_status(file, missing)))
                world.missing.push_back(name);
            else if (auto reason = unusableBecause(file))
                world.skipped.push_back({name, *reason});
            else
                world.areas.push_back({.fileName = name, .path = file.string()});
        }
    }
    // `ok` is true even when some areas failed to load. Those failures are recorded in each
    // WorldArea's `error`.
    loadAll(world.areas, options);
    world.reindex();
    result.ok = true;
    return result;
}

// `area` must be a valid index into the world. Vnums that are not numbers, and vnums of zero or
// below, are ignored. Example: "3001", "3050" and "0" give 3001-3050. If no vnum qualifies, the
// span stays empty (high below low).
VnumSpan vnumSpan(const World& world, std::size_t area, VnumKind kind) {
    const AreaModel& model = world.areas[area].model;
    VnumSpan span;
    auto widen = [&](const std::string& text) {
        auto vnum = vnumOf(text);
        if (!vnum || *vnum <= 0)
            return;
        if (span.empty()) {
            span.low = span.high = *vnum;
            return;
        }
        span.low = std::min(span.low, *vnum);
        span.high = std::max(span.high, *vnum);
    };
    if (kind == VnumKind::Room)
        for (const Room& r : model.rooms)
            widen(r.vnum);
    else if (kind == VnumKind::Mobile)
        for (const Mobile& m : model.mobiles)
            widen(m.vnum);
    else
        for (const Object& o : model.objects)
            widen(o.vnum);
    return span;
}

std::string_view vnumKindName(VnumKind kind) {
    return kind == VnumKind::Room ? "room" : kind == VnumKind::Mobile ? "mobile" : "object";
}

// Also accepts "mob" and "obj". vnumKindName always gives the full word, which this function reads
// back.
std::optional<VnumKind> vnumKindFromName(std::string_view name) {
    if (name == "room")
        return VnumKind::Room;
    if (name == "mobile" || name == "mob")
        return VnumKind::Mobile;
    if (name == "object" || name == "obj")
        return VnumKind::Object;
    return std::nullopt;
}

} // namespace area
