/*
 * Turns input into camera and display changes: held keys move and turn the camera in proportion to
 * elapsed time, the wheel zooms it, drags rotate it, and switch keys and level steps change what
 * the map shows. Flying and zooming speed up with distance beyond kGentleDistance, so far views
 * cover ground faster.
 */
#include "core/map/MapCamera.h"

#include <algorithm>
#include <cmath>

namespace area {

MapCamera startCamera() {
    MapCamera camera;
    camera.rotX = kStartTilt;
    return camera;
}

float flyScale(float distance) {
    // Beyond is 1 within the gentle distance; past it speed grows as beyond to the power 1.5, so
    // four times the distance gives eight times the speed.
    const float beyond = std::max(1.0f, std::abs(distance) / kGentleDistance);
    return beyond * std::sqrt(beyond);
}

float zoomScale(float distance) {
    return std::max(1.0f, std::abs(distance) / kGentleDistance);
}

void advanceCamera(MapCamera& camera, const HeldKeys& keys, double seconds, float distance) {
    if (seconds <= 0)
        return;
    const float move = static_cast<float>(kMoveSpeed * seconds) * flyScale(distance);
    const float turn = static_cast<float>(kTurnSpeed * seconds);
    auto axis = [&](MapKey plus, MapKey minus, float amount) {
        // Holding both keys of a pair cancels out.
        return (keys.held(plus) ? amount : 0.0f) - (keys.held(minus) ? amount : 0.0f);
    };
    camera.z += axis(MapKey::W, MapKey::S, move);
    camera.x += axis(MapKey::A, MapKey::D, move);
    camera.y += axis(MapKey::E, MapKey::Q, move);
    camera.rotX += axis(MapKey::Down, MapKey::Up, turn);
    camera.rotY += axis(MapKey::Right, MapKey::Left, turn);
}

bool applySwitchKey(MapDisplay& display, MapKey key) {
    switch (key) {
    case MapKey::R:
    case MapKey::T:
        // T turns labels on and R off; Y and U do the same for outside exits.
        display.labels = key == MapKey::T;
        return true;
    case MapKey::Y:
    case MapKey::U:
        display.outsideExits = key == MapKey::U;
        return true;
    default:
        return false;
    }
}

void applyWheel(MapCamera& camera, int delta, float distance) {
    // In proportion rather than whole notches: a fine wheel or touchpad sends steps of a few
    // units, which a whole-notch division would drop.
    camera.z += static_cast<float>(delta) / static_cast<float>(kWheelNotch) * zoomScale(distance);
}

void stepLevel(MapDisplay& display, int step, int low, int high, int start) {
    // With no level shown, the first step picks start clamped to low..high; a step past either end
    // goes back to showing no single level.
    if (!display.level) {
        display.level = std::clamp(start, low, high);
        return;
    }
    const int next = *display.level + step;
    if (next < low || next > high)
        display.level.reset();
    else
        display.level = next;
}

void applyDrag(MapCamera& camera, int dx, int dy) {
    camera.rotY += static_cast<float>(dx) * kDragDegreesPerPixel;
    camera.rotX += static_cast<float>(dy) * kDragDegreesPerPixel;
}

} // namespace area
