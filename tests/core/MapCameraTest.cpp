// The map camera: the wheel, held keys over time, a right-button drag and the two switches.

#include "core/map/MapCamera.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace area {
namespace {

constexpr double kSixtieth = 1.0 / 60;

TEST(MapCamera, TheWheelMovesZOneUnitPerNotchAndFineStepsAddUp) {
    const struct {
        std::vector<int> deltas;
        float z;
    } cases[] = {
        {{120}, 1},
        {{-120}, -1},
        {{240}, 2},
        {{120, 120, -120}, 1},
        {std::vector<int>(8, 15), 1}, // a fine wheel: eight steps of 15 make a notch
        {{60}, 0.5f},
    };
    for (const auto& c : cases) {
        MapCamera camera;
        for (int delta : c.deltas)
            applyWheel(camera, delta);
        EXPECT_FLOAT_EQ(camera.z, c.z) << c.deltas.size() << " deltas from " << c.deltas[0];
        EXPECT_EQ(camera.x, 0);
    }
}

TEST(MapCamera, HeldKeysMoveByTimeHeldNotByFramesDrawn) {
    const struct {
        MapKey key;
        float MapCamera::*field;
        float perSixtieth;
    } cases[] = {
        {MapKey::W, &MapCamera::z, 0.01f},       {MapKey::S, &MapCamera::z, -0.01f},
        {MapKey::A, &MapCamera::x, 0.01f},       {MapKey::D, &MapCamera::x, -0.01f},
        {MapKey::E, &MapCamera::y, 0.01f},       {MapKey::Q, &MapCamera::y, -0.01f},
        {MapKey::Up, &MapCamera::rotX, -0.3f},   {MapKey::Down, &MapCamera::rotX, 0.3f},
        {MapKey::Left, &MapCamera::rotY, -0.3f}, {MapKey::Right, &MapCamera::rotY, 0.3f},
    };
    for (const auto& c : cases) {
        HeldKeys keys;
        keys.press(c.key);
        MapCamera oneSixtieth;
        advanceCamera(oneSixtieth, keys, kSixtieth);
        EXPECT_NEAR(oneSixtieth.*c.field, c.perSixtieth, 1e-6);

        // One second held: the same whether drawn at 60, 144 or 7 frames a second.
        for (int frames : {60, 144, 7}) {
            MapCamera camera;
            for (int i = 0; i < frames; ++i)
                advanceCamera(camera, keys, 1.0 / frames);
            EXPECT_NEAR(camera.*c.field, c.perSixtieth * 60, 1e-4) << frames;
        }
    }
}

TEST(MapCamera, OpposingKeysCancelAndReleasedKeysStop) {
    HeldKeys keys;
    keys.press(MapKey::W);
    keys.press(MapKey::S);
    keys.press(MapKey::A);
    MapCamera camera;
    advanceCamera(camera, keys, 1);
    EXPECT_FLOAT_EQ(camera.z, 0);
    EXPECT_FLOAT_EQ(camera.x, 0.6f);
    keys.release(MapKey::A);
    keys.releaseAll();
    EXPECT_FALSE(keys.any());
    advanceCamera(camera, keys, 1);
    EXPECT_FLOAT_EQ(camera.x, 0.6f);
}

TEST(MapCamera, DraggingTurnsATenthOfADegreePerPixelEvenWhenSlow) {
    MapCamera camera;
    applyDrag(camera, 10, -20);
    EXPECT_FLOAT_EQ(camera.rotY, 1);
    EXPECT_FLOAT_EQ(camera.rotX, -2);
    MapCamera slow;
    for (int i = 0; i < 10; ++i)
        applyDrag(slow, 1, 0); // a slow drag reports one pixel at a time
    EXPECT_NEAR(slow.rotY, 1, 1e-5);
}

TEST(MapCamera, FlyingAndZoomingGrowWithTheDistanceButStayGentleClose) {
    const struct {
        float distance;
        float fly;  // times the close-range speed
        float zoom; // times one unit a notch
    } cases[] = {
        {0, 1, 1},
        {12, 1, 1}, // a small area, seen whole
        {kGentleDistance, 1, 1},
        {-15, 1, 1},        // flown past what it looked at
        {80, 8, 4},         // four times as far: eight times as fast
        {1700, 783.6f, 85}, // a 10,000-room strip, seen whole
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(flyScale(c.distance), c.fly, c.fly * 1e-3) << c.distance;
        EXPECT_NEAR(zoomScale(c.distance), c.zoom, c.zoom * 1e-3) << c.distance;
        HeldKeys keys;
        keys.press(MapKey::W);
        keys.press(MapKey::Right);
        MapCamera camera;
        advanceCamera(camera, keys, 0.5, c.distance);
        EXPECT_NEAR(camera.z, kMoveSpeed * 0.5f * c.fly, c.fly * 1e-3) << c.distance;
        EXPECT_FLOAT_EQ(camera.rotY, kTurnSpeed * 0.5f) << "turning does not scale";
        MapCamera wheeled;
        applyWheel(wheeled, -kWheelNotch, c.distance);
        EXPECT_NEAR(wheeled.z, -c.zoom, c.zoom * 1e-3) << c.distance;
    }
    // Crossing a 10,000-room strip from its middle takes seconds, not minutes.
    EXPECT_LT(850 / (kMoveSpeed * flyScale(1700)), 3.0f);
}

TEST(MapCamera, TheStartViewIsTiltedAndOtherwiseStraight) {
    const MapCamera start = startCamera();
    EXPECT_FLOAT_EQ(start.rotX, kStartTilt);
    EXPECT_LT(start.rotX, -30); // looking north and well down, not flat along the ground
    EXPECT_GT(start.rotX, -80); // nor straight down, where levels cover each other
    EXPECT_FLOAT_EQ(start.rotY, 0);
    EXPECT_FLOAT_EQ(start.x + start.y + start.z, 0);
}

TEST(MapCamera, PageUpAndDownStepThroughTheLevelsAndBackToAll) {
    const struct {
        std::vector<int> steps;
        int start;
        std::optional<int> level;
    } cases[] = {
        {{}, 0, std::nullopt},
        {{1}, 0, 0}, // the first press shows the start level alone
        {{-1}, 0, 0},
        {{1, 1}, 0, 1},
        {{1, 1, 1}, 0, 2},
        {{1, 1, 1, 1}, 0, std::nullopt}, // past the top: every level again
        {{-1, -1}, 0, -1},
        {{-1, -1, -1}, 0, std::nullopt}, // past the bottom
        {{1, -1}, 2, 1},
        {{1}, 7, 2},                // a start outside the levels is held to them
        {{1, 1, 1, 1, 1, 1}, 0, 1}, // round again
    };
    for (const auto& c : cases) {
        MapDisplay display;
        for (int step : c.steps)
            stepLevel(display, step, -1, 2, c.start);
        EXPECT_EQ(display.level, c.level) << c.steps.size() << " steps from " << c.start;
    }
}

TEST(MapCamera, LabelAndStubSwitches) {
    MapDisplay display;
    EXPECT_TRUE(display.labels);
    EXPECT_TRUE(display.outsideExits);
    EXPECT_TRUE(applySwitchKey(display, MapKey::R));
    EXPECT_FALSE(display.labels);
    EXPECT_TRUE(applySwitchKey(display, MapKey::Y));
    EXPECT_FALSE(display.outsideExits);
    applySwitchKey(display, MapKey::T);
    applySwitchKey(display, MapKey::U);
    EXPECT_TRUE(display.labels);
    EXPECT_TRUE(display.outsideExits);
    EXPECT_FALSE(applySwitchKey(display, MapKey::W));
}

} // namespace
} // namespace area
