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
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = middle[axis] - half;
        const float high = middle[axis] + half;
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

} // namespace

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
