/*
 * Checks that the light estimate tells how much light falls on what the camera sees, apart from
 * the colour of the surfaces. Rooms are built in memory from one large grey floor, then given
 * lamps, walls or a background, and measured from a chosen camera placement. Brightness and colour
 * correction are looked at separately, since the first carries the amount of light and the second
 * its tint. The last test keeps one meter across several calls to pin down when it measures anew.
 */
#include "sim/room/RoomLightMeter.h"
#include "tests/sim/room/RoomTesting.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace Sim::Testing {
namespace {

const CameraFrame Portrait(1080, 2340, 64);
// Straight down from 1.4 m: every ray meets a large floor, far from anything that would dim it.
const CameraPlacement LookingDown{{0, 1.4f, 0}, 0, 89.9f, 0};

// The background is black, so a ray that missed the floor would pull the brightness down and show
// up in the result.
VirtualRoom OpenFloor(float ambient) {
    VirtualRoom room;
    room.ambient = ambient;
    room.background = {0, 0, 0};
    room.materials = {{"floor", {0.5f, 0.5f, 0.5f}}};
    room.surfaces = {MakeSurface("Floor", {0, 0, 0}, {0, 1, 0}, {100, 100}, 0)};
    return room;
}

// A fresh meter for each call, so no estimate kept from an earlier room or placement can answer
// for this one.
Engine::LightEstimate Measure(const VirtualRoom& room, const CameraPlacement& placement) {
    RoomLightMeter meter(room);
    return meter.From(placement.ToPose(), Portrait);
}

TEST(RoomLightMeterTest, IsTheLightOnWhatTheCameraSeesNotItsColour) {
    const Engine::LightEstimate light = Measure(OpenFloor(0.5f), LookingDown);
    // Grey 0.5 under ambient 0.5 would reflect 0.25; expecting 0.5 shows that the floor's colour
    // is left out.
    EXPECT_NEAR(light.brightness, 0.5f, 1e-4f) << "ambient light alone, on a grey floor";
    EXPECT_NEAR(glm::length(light.colorCorrection - glm::vec3(1)), 0.0f, 1e-5f);
}

TEST(RoomLightMeterTest, ALightsColourTintsWithoutBrightening) {
    VirtualRoom room = OpenFloor(0.2f);
    room.lights = {{{0, 2.5f, 0}, {1.0f, 0.7f, 0.4f}, 1.0f, 2.0f, 0.1f}};
    const Engine::LightEstimate light = Measure(room, LookingDown);
    EXPECT_GT(light.brightness, 0.4f) << "the lamp adds to the ambient 0.2";
    EXPECT_GT(light.colorCorrection.r, light.colorCorrection.g);
    EXPECT_GT(light.colorCorrection.g, light.colorCorrection.b);
    // The weights are those of luminance and add up to 1, so a neutral correction gives 1 and a
    // tinted one must too: all brightness stays in the other field.
    EXPECT_NEAR(glm::dot(light.colorCorrection, glm::vec3(0.2126f, 0.7152f, 0.0722f)), 1.0f, 1e-5f);
}

TEST(RoomLightMeterTest, WhatShowsItsOwnLightAndTheBackgroundCountAsTheyShow) {
    VirtualRoom room = OpenFloor(0.5f);
    room.materials.push_back({"glow", {0.9f, 0.9f, 0.9f}, RoomPattern::Plain, true});
    // At 2 m the view reaches about 1.25 m below the camera, less than its 1.4 m height, so the
    // wall hides the floor entirely.
    room.surfaces.push_back(MakeSurface("Glow", {0, 1.4f, 2}, {0, 0, -1}, {20, 20}, 1));
    EXPECT_NEAR(Measure(room, {}).brightness, 0.9f, 1e-4f) << "a lit-from-within wall fills the view";
    room.surfaces.clear();
    room.background = {0.2f, 0.2f, 0.2f};
    EXPECT_NEAR(Measure(room, {}).brightness, 0.2f, 1e-4f) << "nothing in view";
}

TEST(RoomLightMeterTest, ACornerFarFromTheLampIsDimmerThanTheLampsSide) {
    VirtualRoom room = OpenFloor(0.3f);
    room.surfaces.push_back(MakeSurface("Near", {0, 1.5f, 2}, {0, 0, -1}, {6, 3}, 0));
    room.surfaces.push_back(MakeSurface("Far", {0, 1.5f, -4}, {0, 0, 1}, {6, 3}, 0));
    // The lamp hangs 0.5 m from the near wall and 5.5 m from the far one.
    room.lights = {{{0, 2.2f, 1.5f}, {1, 1, 1}, 1.0f, 1.5f, 0.1f}};
    const float toLamp = Measure(room, {{0, 1.4f, 0}, 0, 0, 0}).brightness;
    const float away = Measure(room, {{0, 1.4f, 0}, 180, 0, 0}).brightness;
    EXPECT_GT(toLamp, away + 0.2f);
}

TEST(RoomLightMeterTest, MeasuresAgainOnlyWhenTheCameraMoves) {
    VirtualRoom room = OpenFloor(0.5f);
    RoomLightMeter meter(room);
    EXPECT_NEAR(meter.From(LookingDown.ToPose(), Portrait).brightness, 0.5f, 1e-4f);
    room.ambient = 0.25f;  // the meter reads the room it was given; a still camera keeps its estimate
    EXPECT_NEAR(meter.From(LookingDown.ToPose(), Portrait).brightness, 0.5f, 1e-4f);
    EXPECT_NEAR(meter.From(CameraPlacement{{0, 1.3f, 0}, 0, 89.9f, 0}.ToPose(), Portrait).brightness, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace Sim::Testing
