/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a rect, a
 * local position and corner offsets. A table of layouts, worked out for a 400 x 200 panel, is
 * applied to one child item and read back in several ways. Further tests change an offset, a
 * position or the panel itself and check that the dependent values follow while the others stay.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Math3D.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include <ostream>

namespace Engine {

// Sits in Engine rather than in the unnamed namespace below, because the argument-dependent lookup
// that gtest's streaming relies on would not find it there.
std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << "Rect(" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
}

namespace {

void ExpectRect(const Rect& got, const Rect& expected) {
    const float tolerance = 1e-3f;
    EXPECT_NEAR(got.x, expected.x, tolerance) << got;
    EXPECT_NEAR(got.y, expected.y, tolerance) << got;
    EXPECT_NEAR(got.width, expected.width, tolerance) << got;
    EXPECT_NEAR(got.height, expected.height, tolerance) << got;
}

void ExpectVec2(const glm::vec2& got, const glm::vec2& expected) {
    EXPECT_LT(glm::length(got - expected), 1e-3f) << glm::to_string(got) << " vs " << glm::to_string(expected);
}

// After the name come five values to apply and four to expect. In the last row the anchors span
// 0.25 to 0.75 of 400, so the width is 200 + 10 = 210 and the height 200 - 20 = 180. The reference
// point, at the pivot's fraction between the anchors, is (100, -100), and adding (4, 6) puts the
// pivot at (104, -94).
struct Layout {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    // Measured from the item's own pivot, so it starts at -pivot * size.
    Rect localRect;
    glm::vec2 localPosition;
    // The min corner less the anchorMin point: in the last row 104 - 210 - (-100) = -6 across.
    glm::vec2 offsetMin;
    glm::vec2 offsetMax;
};

// Children of a 400 x 200 panel whose pivot is its centre, so its own rect is (-200, -100, 400, 200).
// clang-format off
const Layout layouts[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}, {-50, -25}, {50, 25}},
    {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}, {10, 5}, {-10, -5}},
    {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {0, 0, 30, 40}, {-190, -80}, {10, 20}, {40, 60}},
    {"top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {195, 95}, {-55, -55}, {-5, -5}},
    {"a bar across the middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, -10}, {0, 30}, {-200, 0, 400, 30}, {0, -10}, {0, -10}, {0, 20}},
    {"stretched, pivot in a corner", {0.25f, 0}, {0.75f, 1}, {1, 0}, {4, 6}, {10, -20}, {-210, 0, 210, 180}, {104, -94}, {-6, 6}, {4, -14}},
};
// clang-format on

class RectTransformTest : public ::testing::Test {
protected:
    // The panel has no parent rect to stretch over, so its size delta is its whole size.
    RectTransformTest() { panel.SetSizeDelta({400, 200}); }

    void Apply(const Layout& layout) {
        item.SetAnchorMin(layout.anchorMin);
        item.SetAnchorMax(layout.anchorMax);
        item.SetPivot(layout.pivot);
        item.SetAnchoredPosition(layout.anchoredPosition);
        item.SetSizeDelta(layout.sizeDelta);
    }

    // The corners in the panel's space, from the rect and where it sits.
    static std::pair<glm::vec2, glm::vec2> Corners(const RectTransform& rect) {
        // Rotation and scale are left out, which holds as long as the item has neither.
        const glm::vec2 at(rect.LocalPosition());
        return {at + rect.LocalRect().Min(), at + rect.LocalRect().Max()};
    }

    Scene scene{"layout"};
    RectTransform& panel = *scene.CreateObject("Panel", GameObject::Kind::UI).GetRectTransform();
    RectTransform& item = *panel.GetGameObject().CreateChild("Item", GameObject::Kind::UI).GetRectTransform();
};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRect) {
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        Apply(layout);
        ExpectRect(item.ParentRect(), {-200, -100, 400, 200});
        ExpectRect(item.LocalRect(), layout.localRect);
        ExpectVec2(glm::vec2(item.LocalPosition()), layout.localPosition);
        ExpectVec2(item.OffsetMin(), layout.offsetMin);
        ExpectVec2(item.OffsetMax(), layout.offsetMax);
        // Offsets are the corners' distances from their anchors.
        auto [min, max] = Corners(item);
        ExpectVec2(min, glm::vec2(-200, -100) + layout.anchorMin * glm::vec2(400, 200) + layout.offsetMin);
        ExpectVec2(max, glm::vec2(-200, -100) + layout.anchorMax * glm::vec2(400, 200) + layout.offsetMax);
    }
}

TEST_F(RectTransformTest, SettingOneOffsetKeepsTheOtherCorner) {
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        Apply(layout);
        const glm::vec2 maxCorner = Corners(item).second;
        // Keeping the far corner means changing both size and position: in the centred row the min
        // corner goes to (-3, 7) while the max stays at (50, 25), which is 53 x 18 around (23.5,
        // 16).
        item.SetOffsetMin({-3, 7});
        ExpectVec2(item.OffsetMin(), {-3, 7});
        ExpectVec2(item.OffsetMax(), layout.offsetMax);
        ExpectVec2(Corners(item).second, maxCorner);

        Apply(layout);
        const glm::vec2 minCorner = Corners(item).first;
        item.SetOffsetMax({12, -1});
        ExpectVec2(item.OffsetMax(), {12, -1});
        ExpectVec2(item.OffsetMin(), layout.offsetMin);
        ExpectVec2(Corners(item).first, minCorner);
    }
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionMoveTogether) {
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        Apply(layout);
        // The point that anchoredPosition is measured from. For the bottom left row (-190, -80) -
        // (10, 20) gives the panel's corner (-200, -100). It stays put while anchors, pivot and
        // panel size do.
        const glm::vec2 anchorReference = layout.localPosition - layout.anchoredPosition;
        item.SetLocalPosition({30, -40, 5});
        EXPECT_EQ(item.LocalPosition(), glm::vec3(30, -40, 5));
        ExpectVec2(item.AnchoredPosition(), glm::vec2(30, -40) - anchorReference);
        item.SetAnchoredPosition({1, 2});
        EXPECT_FLOAT_EQ(item.LocalPosition().z, 5);
        ExpectVec2(glm::vec2(item.LocalPosition()), anchorReference + glm::vec2(1, 2));
    }
}

TEST_F(RectTransformTest, TheParentsSizeStretchesStretchedChildren) {
    Apply(layouts[1]);
    // Set after the item, which must follow without being touched: 800 - 20 = 780 and 600 - 10 =
    // 590.
    panel.SetSizeDelta({800, 600});
    ExpectRect(item.LocalRect(), {-390, -295, 780, 590});
}

TEST_F(RectTransformTest, WorldRectFollowsAScaledAndTurnedParent) {
    panel.SetLocalPosition({400, 300, 0});
    panel.SetLocalScale({2, 2, 1});
    Apply(layouts[0]);
    item.SetAnchoredPosition({10, 0});
    // The item spans (-40..60, -25..25) in the panel; doubled, around the panel's position.
    ExpectRect(item.WorldRect(), {320, 250, 200, 100});
    panel.SetLocalRotation(Math3D::Euler({0, 0, 90}));
    // A quarter turn maps (x, y) to (-y, x): the doubled span of -80..120 by -50..50 becomes
    // -50..50 by -80..120 around (400, 300), so width and height trade places.
    ExpectRect(item.WorldRect(), {350, 220, 100, 200});
}

TEST_F(RectTransformTest, ARootOrAPlainParentGivesNoParentRect) {
    ExpectRect(panel.ParentRect(), {0, 0, 0, 0});
    ExpectRect(panel.LocalRect(), {-200, -100, 400, 200});
    // The holder has no rect, so the stretched anchors of its child span nothing, and the child's
    // size is the size delta it starts with.
    GameObject holder("Holder");
    auto& lone = *holder.CreateChild("Lone", GameObject::Kind::UI).GetRectTransform();
    lone.SetAnchorMin({0, 0});
    lone.SetAnchorMax({1, 1});
    ExpectRect(lone.LocalRect(), {-50, -50, 100, 100});
}

}  // namespace
}  // namespace Engine
