// Every size's television template, placed as the TV holder places it: at true scale, standing on
// its feet, hung with its back on the wall.

#include "tests/catalogue/MainSceneTest.h"

#include "ar/TVAnchoringController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace CatalogueTest {
namespace {

using Engine::GameObject;
using Engine::MeshRenderer;

constexpr float Tolerance = 1e-4f;  // a tenth of a millimetre

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::infinity()};
    glm::vec3 max{-std::numeric_limits<float>::infinity()};
    void Add(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

// The world bounds of the shapes that show.
Bounds VisibleBounds(const GameObject& root) {
    Bounds bounds;
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        const Engine::Transform& transform = renderer->GetTransform();
        for (const Engine::MeshFace& face : Engine::PrimitiveMesh::Faces(renderer->Mesh(), renderer->Size())) {
            for (const glm::vec3& corner : face.corners) bounds.Add(transform.TransformPoint(corner));
        }
    }
    return bounds;
}

class TelevisionTemplateTest : public MainSceneTest {
protected:
    // The set under an anchor parent at the origin, as the holder attaches it.
    GameObject& Place(const Device& device) {
        GameObject& anchor = scene_.CreateObject("Anchor");
        return Engine::Instantiate(device.Prefab()->Root(), &anchor);
    }

    template <class Check>
    void ForEveryDevice(Check check) {
        for (const auto& line : manager_->DeviceCollections()) {
            for (const auto& device : line->Devices()) {
                SCOPED_TRACE(device->ModelName());
                ASSERT_NE(device->Prefab(), nullptr);
                check(*device);
            }
        }
    }
};

TEST_F(TelevisionTemplateTest, TheScreenIsTheDiagonalsSixteenByNineRectangle) {
    ForEveryDevice([&](const Device& device) {
        const GameObject& root = device.Prefab()->Root();
        EXPECT_EQ(root.Name(), "Television");
        const GameObject* screen = root.Find("Screen");
        ASSERT_NE(screen, nullptr);
        const auto* renderer = screen->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->Mesh(), Engine::MeshKind::Quad);
        ASSERT_NE(renderer->Texture(), nullptr);
        const double metres = device.Size() * 0.0254;
        EXPECT_NEAR(renderer->Size().x, metres * 16 / std::sqrt(337.0), 1e-6);
        EXPECT_NEAR(renderer->Size().y, metres * 9 / std::sqrt(337.0), 1e-6);
        // Facing the viewer, on the front of the panel.
        const GameObject& placed = Place(device);
        EXPECT_LT(placed.Find("Screen")->GetTransform().Position().z, VisibleBounds(*placed.Find("Panel")).min.z);
    });
}

TEST_F(TelevisionTemplateTest, StandingTheStandsFeetTouchTheFloor) {
    ForEveryDevice([&](const Device& device) {
        GameObject& tv = Place(device);
        auto* anchoring = tv.GetComponent<TVAnchoringController>();
        ASSERT_NE(anchoring, nullptr);
        anchoring->SetupForHorizontal();
        tv.GetTransform().SetLocalPosition(anchoring->GetHorizontalAnchorPoint());

        const GameObject* stand = tv.Find("Stand");
        ASSERT_NE(stand, nullptr);
        EXPECT_TRUE(stand->ActiveInHierarchy());
        EXPECT_NEAR(VisibleBounds(*stand).min.y, 0.0f, Tolerance);
        EXPECT_NEAR(VisibleBounds(tv).min.y, 0.0f, Tolerance);
        // Clear of the floor, as a table stand holds a set.
        EXPECT_GT(VisibleBounds(*tv.Find("Panel")).min.y, 0.02f);
    });
}

TEST_F(TelevisionTemplateTest, HungTheBackOfThePanelTouchesTheWall) {
    ForEveryDevice([&](const Device& device) {
        GameObject& tv = Place(device);
        auto* anchoring = tv.GetComponent<TVAnchoringController>();
        ASSERT_NE(anchoring, nullptr);
        anchoring->SetupForVertical();
        tv.GetTransform().SetLocalPosition(anchoring->GetVerticalAnchorPoint());

        EXPECT_FALSE(tv.Find("Stand")->ActiveInHierarchy());
        // The wall is the anchor's z = 0 plane, forward into it: nothing that shows is inside it.
        const Bounds hung = VisibleBounds(tv);
        EXPECT_NEAR(hung.max.z, 0.0f, Tolerance);
        const Bounds panel = VisibleBounds(*tv.Find("Panel"));
        const glm::vec2 screen = tv.Find("Screen")->GetComponent<MeshRenderer>()->Size();
        // Centred on the anchor point, with a thin bezel and a flat-screen depth.
        EXPECT_NEAR(panel.min.x + panel.max.x, 0.0f, Tolerance);
        EXPECT_NEAR(tv.Find("Screen")->GetTransform().Position().y, 0.0f, Tolerance);
        const float bezel = (panel.max.x - panel.min.x - screen.x) / 2;
        EXPECT_GE(bezel, 0.003f);
        EXPECT_LE(bezel, 0.03f);
        EXPECT_GE(hung.max.z - hung.min.z, 0.03f);
        EXPECT_LE(hung.max.z - hung.min.z, 0.12f);
    });
}

}  // namespace
}  // namespace CatalogueTest
