// The map camera: the wheel, held keys over time, a right-button drag and the two switches.

#include "core/map/MapCamera.h"

#include <gtest/gtest.h>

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
