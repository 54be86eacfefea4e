#pragma once

// The world: every area file a game loads, open at once. Each area keeps its own model, file,
// line-end style and load report; an index maps each room, mobile and object vnum to the
// areas holding it, so a reference into another area can be followed.

#include "core/format/AreaWriter.h"
#include "core/format/LoadReport.h"
#include "core/model/AreaModel.h"
#include "core/powertoys/VnumShift.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace area {

struct WorldArea {
    std::string fileName; // as the area list names it, or the file's name in the folder
    std::string path;     // where it was read from
    bool loaded = false;  // false: the file could not be read, `error` says why
    std::string error{};
    AreaModel model{};
    LineEnds lineEnds = LineEnds::Dos;
    LoadReport report{};
    std::string text{}; // the normalized text read, when the world was opened keeping it
};

// Where a record of some vnum stands: in which area, at which position of its sequence.
// A record the reader kept unread is indexed too (`kept`: position in the kept records).
struct VnumPlace {
    std::int64_t vnum = 0;
    std::uint32_t area = 0;
    std::uint32_t position = 0;
    bool kept = false;
};

// Every vnum of one kind, sorted by vnum, then area, then position.
class WorldVnumIndex {
  public:
    void build(std::vector<VnumPlace> places);
    // Every record of that vnum, in area order; empty when no area holds it.
    std::span<const VnumPlace> find(std::int64_t vnum) const;
    // The first record of that vnum read into a model (not kept unread), or null.
    const VnumPlace* findRead(std::int64_t vnum) const;
    const std::vector<VnumPlace>& all() const { return places_; }

  private:
    std::vector<VnumPlace> places_;
};

// A file of the folder, or one the area list names, that cannot be read as an area.
struct SkippedFile {
    std::string name;
    std::string reason; // "a loop of symbolic links", "Permission denied"
};

struct World {
    std::string source; // the folder or the area list it was opened from
    std::vector<WorldArea> areas;
    std::vector<std::string> missing; // files the area list names that could not be found
    std::vector<SkippedFile> skipped; // area files left out, with the reason
    WorldVnumIndex rooms, mobiles, objects;

    const WorldVnumIndex& index(VnumKind kind) const {
        return kind == VnumKind::Room ? rooms : kind == VnumKind::Mobile ? mobiles : objects;
    }
    // Rebuilds the vnum index from the areas' models (after edits).
    void reindex();
};

// The areas a change in the world reads and writes, by their position in the world.
using AreaModels = std::span<AreaModel* const>;

// Indexes every room, mobile and object vnum of the areas (records kept unread included).
void indexVnums(std::span<const AreaModel* const> models, WorldVnumIndex& rooms,
                WorldVnumIndex& mobiles, WorldVnumIndex& objects);

// Which areas hold which vnums: what a world change asks before it gives a record a vnum.
class WorldHoldings {
  public:
    explicit WorldHoldings(AreaModels models);
    const WorldVnumIndex& index(VnumKind kind) const {
        return kind == VnumKind::Room ? rooms_ : kind == VnumKind::Mobile ? mobiles_ : objects_;
    }
    bool holds(std::size_t area, VnumKind kind, std::int64_t vnum) const;
    // The first area but `self` holding a record of that vnum.
    std::optional<std::size_t> heldElsewhere(std::size_t self, VnumKind kind,
                                             std::int64_t vnum) const;

  private:
    WorldVnumIndex rooms_, mobiles_, objects_;
};

// The file names an area list holds: one a line, surrounding blanks dropped, blank lines
// skipped; a line "$" ends the list.
std::vector<std::string> readAreaList(std::string_view text);

struct WorldOpenOptions {
    bool keepText = false; // keep each area's normalized text (the check tells lines with it)
    unsigned threads = 0;  // 0: one per core
};

// A name as a message echoes it: a long one (a line of a file that is no area list) is cut
// to its start and its length.
std::string shortName(std::string_view name);

struct WorldOpenResult {
    bool ok = false;
    std::string error; // why there is no world at all (no such folder, unreadable list)
    World world;
};

// Opens a folder (every .are file in it, by name) or an area list (the files it names,
// beside it). Files are read in parallel; a file that cannot be read is reported in its area
// and the others load. A dangling link, a link loop or a name that is no regular file is
// left out and listed in `skipped`; an area file given as the list is an error.
WorldOpenResult openWorld(const std::string& folderOrList, const WorldOpenOptions& options = {});

// The vnums of records the reader kept unread, by their `#vnum` lines, with the position of
// the kept record each stands in.
std::vector<std::pair<std::int64_t, std::size_t>>
keptRecordVnums(const std::vector<KeptRecord>& kept);

// The number a vnum field holds, when it is nothing but a decimal number.
std::optional<std::int64_t> vnumOf(std::string_view text);

// "room", "mobile", "object"; and back (nullopt for another word).
std::string_view vnumKindName(VnumKind kind);
std::optional<VnumKind> vnumKindFromName(std::string_view name);

// "rooms 3000-3099, mobiles 3000-3049": the lowest and highest vnum of each kind.
struct VnumSpan {
    std::int64_t low = 0;
    std::int64_t high = -1; // empty when below low
    bool empty() const { return high < low; }
};
VnumSpan vnumSpan(const World& world, std::size_t area, VnumKind kind);

} // namespace area
