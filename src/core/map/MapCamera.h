#pragma once

// The map's camera and what keys, the wheel and a right-button drag do to it. Held keys move
// the camera by time held, not by frames drawn, so it flies at the same speed on any machine.

#include <bitset>
#include <optional>

namespace area {

struct MapCamera {
    float x = 0;
    float y = 0;
    float z = 0;    // along the view axis; more is closer
    float rotX = 0; // degrees
    float rotY = 0; // degrees
};

enum class MapKey { W, S, A, D, E, Q, R, T, Y, U, Up, Down, Left, Right, Count };

// Units moved, and degrees turned, per second a key is held: 0.01 and 0.3 per sixtieth, as
// long as the eye is no further than kGentleDistance from what it looks at.
inline constexpr float kMoveSpeed = 0.6f;
inline constexpr float kGentleDistance = 20.0f;
// The tilt of the view when the map opens or Home is pressed: looking north and down, so
// rooms on different levels stand apart instead of on top of each other.
inline constexpr float kStartTilt = -55.0f;
inline constexpr float kTurnSpeed = 18.0f;
// Wheel delta of one notch, which moves `z` by exactly 1.
inline constexpr int kWheelNotch = 120;
// Degrees of turn per pixel dragged.
inline constexpr float kDragDegreesPerPixel = 0.1f;

class HeldKeys {
  public:
    void press(MapKey key) { held_.set(static_cast<std::size_t>(key)); }
    void release(MapKey key) { held_.reset(static_cast<std::size_t>(key)); }
    void releaseAll() { held_.reset(); }
    bool held(MapKey key) const { return held_.test(static_cast<std::size_t>(key)); }
    bool any() const { return held_.any(); }

  private:
    std::bitset<static_cast<std::size_t>(MapKey::Count)> held_;
};

// The switches of the drawing: room numbers (T on, R off), exits that leave the area, drawn
// as stubs (U on, Y off), and the one level drawn in full (none: every level).
struct MapDisplay {
    bool labels = true;
    bool outsideExits = true;
    std::optional<int> level;
};

// The camera as the map opens: straight in front of the area, tilted.
MapCamera startCamera();

// How many times faster than at close range the camera flies (keys) and zooms (wheel) when
// the eye is `distance` units from what it looks at. 1 up to kGentleDistance, so a small area
// moves as gently as ever; beyond it flying grows faster than the distance, so crossing a
// large area takes seconds, and a wheel notch covers the same share of the distance.
float flyScale(float distance);
float zoomScale(float distance);

// Moves and turns the camera for the keys held during `seconds`, the eye `distance` units
// from what it looks at.
void advanceCamera(MapCamera& camera, const HeldKeys& keys, double seconds, float distance = 0);
// The label and stub switches; true when the key is one of them.
bool applySwitchKey(MapDisplay& display, MapKey key);
// A wheel turn of `delta` (120 a notch; finer wheels send less) moves `z` in proportion.
void applyWheel(MapCamera& camera, int delta, float distance = 0);
// Page Up (`step` 1) and Page Down (-1) through the levels from `low` to `high`: from every
// level shown to `start` alone, then one level up or down, and past the top or bottom back to
// every level.
void stepLevel(MapDisplay& display, int step, int low, int high, int start);
// A right-button drag by (dx, dy) pixels turns the view about its vertical and horizontal axes.
void applyDrag(MapCamera& camera, int dx, int dy);

} // namespace area
