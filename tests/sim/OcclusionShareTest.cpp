/*
 * Measures how much of an object the room hides: OcclusionShare::Of gives the object's pixels on
 * the screen and the fraction of them where the depth image is nearer. The fixture owns the
 * camera, the box and the depth image; Fill changes the room's distance, and Share computes the
 * result afresh, so a test can alter the scene between two calls.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthImage.h"
#include "engine/render/MeshRenderer.h"
#include "sim/OcclusionShare.h"

#include <gtest/gtest.h>

namespace Sim::Testing {
namespace {

constexpr int Side = 200;

// A camera at the origin looking along +z, and a 1 m box 3 m ahead whose front lies 2.5 m away,
// over the middle third of a 200 x 200 screen; a 4 x 4 depth image covers the whole screen.
class OcclusionShareTest : public testing::Test {
protected:
    OcclusionShareTest() {
        camera.SetFieldOfView(60);
        box.GetTransform().SetPosition({0, 0, 3});
        box.AddComponent<Engine::MeshRenderer>().SetMesh(Engine::MeshKind::Box);
        // At 10 m the room is behind the box, so each test starts with nothing hidden.
        Fill(10.0f);
    }

    // The room `left` metres away on the screen's left half, `right` on its right half.
    void Fill(float left, float right) {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) depth.Set(column, row, {column < 2 ? left : right, 1.0f});
        }
    }
    void Fill(float metres) { Fill(metres, metres); }

    OcclusionShare Share(const Engine::DepthImage* image) const {
        return OcclusionShare::Of(box, camera, image, Side, Side);
    }

    // Declared first because members are built in this order and the two references below come
    // from it.
    Engine::Scene scene{"occlusion"};
    Engine::Camera& camera = scene.CreateObject("Camera").AddComponent<Engine::Camera>();
    Engine::GameObject& box = scene.CreateObject("Box");
    // The matrix takes (u, v, 1) to (4u, 4 - 4v), which flips the rows: (0.25, 0.75) lands on (1,
    // 1).
    Engine::DepthImage depth{4, 4, glm::mat3x2(glm::vec2(4, 0), glm::vec2(0, -4), glm::vec2(0, 4))};
};

TEST_F(OcclusionShareTest, IsTheShareOfTheObjectsPixelsTheNearerRoomHides) {
    const OcclusionShare open = Share(&depth);
    EXPECT_GT(open.pixels, 0);
    EXPECT_EQ(open.hidden, 0.0) << "the room 10 m away, behind the box";
    Fill(1.0f);
    EXPECT_EQ(Share(&depth).hidden, 1.0) << "the room 1 m away, in front of it";
    Fill(1.0f, 10.0f);
    EXPECT_NEAR(Share(&depth).hidden, 0.5, 0.02) << "the left half in front, the right behind";
    EXPECT_EQ(Share(&depth).pixels, open.pixels);
}

TEST_F(OcclusionShareTest, NothingIsHiddenWithoutDepthAndNothingCountsOffTheScreen) {
    Fill(1.0f);
    EXPECT_EQ(Share(nullptr).hidden, 0.0);
    EXPECT_GT(Share(nullptr).pixels, 0);
    // Fill(1.0f) still holds here, so the count is 0 because of the box's place, not the room's.
    box.GetTransform().SetPosition({0, 0, -3});
    EXPECT_EQ(Share(&depth).pixels, 0) << "behind the camera";
    box.GetTransform().SetPosition({30, 0, 3});
    EXPECT_EQ(Share(&depth).pixels, 0) << "off to the side";
}

TEST_F(OcclusionShareTest, OnlyVisibleMeshesOfTheObjectAndItsActiveChildrenCount) {
    const int alone = Share(&depth).pixels;
    Engine::GameObject& wide = box.CreateChild("Wide");
    // At 3 m wide it sticks out on both sides of the 1 m box and adds pixels.
    wide.AddComponent<Engine::MeshRenderer>().SetSize({3, 0.2f, 0.2f});
    EXPECT_GT(Share(&depth).pixels, alone);
    wide.SetActive(false);
    EXPECT_EQ(Share(&depth).pixels, alone);
    wide.SetActive(true);
    wide.GetComponent<Engine::MeshRenderer>()->SetColor(Engine::Color::Clear());
    EXPECT_EQ(Share(&depth).pixels, alone);
}

}  // namespace
}  // namespace Sim::Testing
