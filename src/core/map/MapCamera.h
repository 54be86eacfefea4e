#pragma once

// The map's camera and what keys, the wheel and a right-button drag do to it. Held keys move
// the camera by time held, not by frames drawn, so it flies at the same speed on any machine.

#include <bitset>

namespace area {

struct MapCamera {
    float x = 0;
    float y = 0;
    float z = 0;    // along the view axis; more is closer
    float rotX = 0; // degrees
    float rotY = 0; // degrees
};

enum class MapKey { W, S, A, D, E, Q, R, T, Y, U, Up, Down, Left, Right, Count };

// Units moved, and degrees turned, per second a key is held: 0.01 and 0.3 per sixtieth.
inline constexpr float kMoveSpeed = 0.6f;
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

// The switches of the drawing: room numbers (T on, R off) and exits that leave the area,
// drawn as stubs (U on, Y off).
struct MapDisplay {
    bool labels = true;
    bool outsideExits = true;
};

// Moves and turns the camera for the keys held during `seconds`.
void advanceCamera(MapCamera& camera, const HeldKeys& keys, double seconds);
// The label and stub switches; true when the key is one of them.
bool applySwitchKey(MapDisplay& display, MapKey key);
// A wheel turn of `delta` (120 a notch; finer wheels send less) moves `z` in proportion.
void applyWheel(MapCamera& camera, int delta);
// A right-button drag by (dx, dy) pixels turns the view about its vertical and horizontal axes.
void applyDrag(MapCamera& camera, int dx, int dy);

} // namespace area
