/*
 * Finds the exit or room under a point on the screen. Exits are matched in screen space, by
 * projecting each route and measuring the squared pixel distance to it; rooms by casting a ray at
 * a box around each cell and keeping the nearest entry. Both return an index or -1, and can keep
 * to one level.
 */
#include "core/map/MapPicking.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace area {

namespace {

// Distance along the ray (in multiples of its direction) at which it enters the box around
// `centre`, or a negative value when it misses or the box lies behind.
float entry(const MapRay& ray, const GridPoint& centre) {
    const float half = kRoomBoxSize / 2;
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float middle[3] = {static_cast<float>(centre.x), static_cast<float>(centre.y),
                             static_cast<float>(centre.z)};
    // Starting enter at 0 drops hits behind the origin: a box wholly behind gives leave below 0
    // and so a miss, while an origin inside the box returns 0.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = middle[axis] - half;
        const float high = middle[axis] + half;
        // A ray parallel to this axis never crosses its slab, so it hits only if it starts between
        // the box's faces.
        if (direction[axis] == 0) {
            if (origin[axis] < low || origin[axis] > high)
                return -1;
            continue;
        }
        float t1 = (low - origin[axis]) / direction[axis];
        float t2 = (high - origin[axis]) / direction[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave)
            return -1;
    }
    return enter;
}

// Where a point of the grid shows on the screen; nothing when it is behind the eye.
std::optional<ScreenPoint> project(const std::array<float, 16>& m, ScreenPoint size,
                                   const MapPoint& p) {
    const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // A w near zero or below means the point is at or behind the eye, where dividing would blow up
    // or mirror it.
    if (w <= 1e-4f)
        return std::nullopt;
    // Maps clip coordinates from -1..1 to pixels, flipping y so that it grows downward: an x/w of
    // 0 lands at size.x / 2.
    return ScreenPoint{(x / w + 1) / 2 * size.x, (1 - y / w) / 2 * size.y};
}

float distanceSquared(ScreenPoint a, ScreenPoint b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

float segmentDistanceSquared(ScreenPoint p, ScreenPoint a, ScreenPoint b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = dx * dx + dy * dy;
    // t is where the point's foot falls along the segment, clamped to its ends; a zero-length
    // segment measures from a.
    float t = length > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return distanceSquared(p, {a.x + t * dx, a.y + t * dy});
}

} // namespace

int pickExit(const MapLayout& layout, const std::array<float, 16>& mvp, ScreenPoint size,
             ScreenPoint point, float tolerance, bool outsideExits, std::optional<int> level) {
    int best = -1;
    float bestDistance = tolerance * tolerance;
    float bestFromDistance = std::numeric_limits<float>::max();
    // Lines closer than this count as one: an exit and its way back.
    constexpr float kSameLine = 0.25f;
    for (std::size_t i = 0; i < layout.exits.size(); ++i) {
        const MapExit& exit = layout.exits[i];
        if (exit.route == ExitRoute::OutOfArea && !outsideExits)
            continue;
        const GridPoint& from = layout.rooms[static_cast<std::size_t>(exit.fromRoom)].place;
        if (level && from.z != *level)
            continue;
        const std::vector<MapPoint> route = exitRoute(layout, exit);
        float distance = std::numeric_limits<float>::max();
        for (std::size_t k = 1; k < route.size(); ++k) {
            const auto a = project(mvp, size, route[k - 1]);
            const auto b = project(mvp, size, route[k]);
            // Segments with an end behind the eye are skipped; if all are, distance stays at the
            // maximum and the exit is dropped.
            if (a && b)
                distance = std::min(distance, segmentDistanceSquared(point, *a, *b));
        }
        if (distance > bestDistance + kSameLine)
            continue;
        const auto start = project(mvp, size, route.front());
        const float fromDistance =
            start ? distanceSquared(point, *start) : std::numeric_limits<float>::max();
        // Within kSameLine of the best, the exit whose route starts nearer the point wins, so a
        // click by a room picks that room's exit rather than the way back drawn over it.
        if (distance < bestDistance - kSameLine || fromDistance < bestFromDistance) {
            best = static_cast<int>(i);
            bestDistance = std::min(distance, bestDistance);
            bestFromDistance = fromDistance;
        }
    }
    return best;
}

int pickRoom(const MapLayout& layout, const MapRay& ray, std::optional<int> level) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < layout.rooms.size(); ++i) {
        if (level && layout.rooms[i].place.z != *level)
            continue;
        float distance = entry(ray, layout.rooms[i].place);
        if (distance >= 0 && distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace area
