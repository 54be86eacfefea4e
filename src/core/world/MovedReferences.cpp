/*
 * Finds, counts and moves the fields of one area that name a record whose vnum changed. All three
 * run one walk of forEachReferenceField with a Follower as its visitor. The Follower counts the
 * matching fields and notes the record sites that hold them.
 */
#include "core/world/MovedReferences.h"

namespace area {

namespace {

// The visitor of the walk: the vnum a field comes to name, when it names a moved record of
// another area.
class Follower {
  public:
    Follower(const VnumMoves& moves, const WorldHoldings& holdings, std::size_t self)
        : moves_(moves), holdings_(holdings), self_(self) {}

    std::optional<std::int64_t> operator()(std::string_view number, VnumKind kind, FieldSite site) {
        const std::optional<std::int64_t> vnum = vnumOf(number);
        if (!vnum)
            return std::nullopt;
        const std::optional<std::int64_t> moved = moves_.find(kind, *vnum);
        // A vnum the area holds itself stays, even when another area's record of that vnum moved.
        if (!moved || holdings_.holds(self_, kind, *vnum))
            return std::nullopt;
        ++count;
        // A site is added only when it differs from the last one noted, so fields of one record
        // met in a row give a single site.
        if (sites.empty() || !(sites.back() == site))
            sites.push_back(site);
        return moved;
    }

    std::size_t count = 0;
    std::vector<FieldSite> sites;

  private:
    const VnumMoves& moves_;
    const WorldHoldings& holdings_;
    std::size_t self_;
};

} // namespace

std::vector<FieldSite> movedReferenceSites(const AreaModel& model, const VnumMoves& moves,
                                           const WorldHoldings& holdings, std::size_t self) {
    Follower follower(moves, holdings, self);
    forEachReferenceField(model, follower);
    return std::move(follower.sites);
}

std::size_t countMovedReferences(const AreaModel& model, const VnumMoves& moves,
                                 const WorldHoldings& holdings, std::size_t self) {
    Follower follower(moves, holdings, self);
    forEachReferenceField(model, follower);
    return follower.count;
}

std::size_t moveReferences(AreaModel& model, const VnumMoves& moves, const WorldHoldings& holdings,
                           std::size_t self) {
    Follower follower(moves, holdings, self);
    // This is the same walk as countMovedReferences, but it hands the walk a mutable model.
    forEachReferenceField(model, follower);
    return follower.count;
}

} // namespace area
