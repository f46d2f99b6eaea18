/*
 * Checks how a root canvas fits the screen and how child rectangles end up in screen pixels. A
 * test sets the screen size, builds a canvas, and compares rectangles in two spaces: LocalRect in
 * canvas units and WorldRect in pixels, related by the scale factor. When the screen changes under
 * an existing canvas, a frame has to run before the new size shows. Rectangle setters need no
 * frame, so those tests read the result straight away.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"
#include "tests/ui/UiFixture.h"

namespace Engine::UI {
namespace {

using Testing::ExpectRectNear;

class CanvasTest : public Testing::UiFixture {};

// One screen in pixels, with the scale and canvas size expected for it. The scale is the shorter
// side over 1080: 720 x 1560 gives 0.667, and dividing both sides by that gives 1080 x 2340 units.
struct ScreenCase {
    int width;
    int height;
    float scale;
    glm::vec2 canvasUnits;
};

TEST_F(CanvasTest, CoversTheScreenWithTheShortSideScaledToTheReference) {
    const ScreenCase cases[] = {
        {1080, 2340, 1.0f, {1080, 2340}},           {720, 1560, 720.0f / 1080, {1080, 2340}},
        {1440, 3120, 1440.0f / 1080, {1080, 2340}}, {2340, 1080, 1.0f, {2340, 1080}},
        {1560, 720, 720.0f / 1080, {2340, 1080}},
    };
    GameObject& root = MakeCanvas();
    auto& canvas = *root.GetComponent<Canvas>();
    // One canvas goes through all the cases, so each one after the first also checks a resize.
    for (const auto& c : cases) {
        std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        screen.width = c.width;
        screen.height = c.height;
        loop.RunFrame();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f) << what;
        ExpectRectNear(root.GetRectTransform()->LocalRect(), {0, 0, c.canvasUnits.x, c.canvasUnits.y}, what + " units");
        Rect pixels{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        ExpectRectNear(root.GetRectTransform()->WorldRect(), pixels, what + " pixels");
        ExpectRectNear(canvas.PixelRect(), pixels, what + " pixel rect");
    }
}

TEST_F(CanvasTest, TurningThePhoneMovesCornerAnchoredControlsWithTheCorner) {
    GameObject& root = MakeCanvas();
    GameObject& corner = root.CreateChild("Corner", GameObject::Kind::UI);
    RectTransform& rect = *corner.GetRectTransform();
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 50});
    loop.RunFrame();
    ExpectRectNear(rect.WorldRect(), {980, 2290, 100, 50}, "portrait");

    // The corner's offset stays zero, so its right and top edges follow the screen: 2340 - 100 =
    // 2240 and 1080 - 50 = 1030.
    std::swap(screen.width, screen.height);
    loop.RunFrame();
    ExpectRectNear(rect.WorldRect(), {2240, 1030, 100, 50}, "landscape");
}

TEST_F(CanvasTest, ANewCanvasIsSizedAtOnceAndANestedCanvasIsLeftAlone) {
    // Set before MakeCanvas, because the first check runs without a frame.
    screen.width = 540;
    screen.height = 1170;
    GameObject& root = MakeCanvas();
    ExpectRectNear(root.GetRectTransform()->WorldRect(), {0, 0, 540, 1170}, "root, before any frame");

    GameObject& nested = MakeBox(root, "Nested", {10, 20, 300, 400});
    // Sized like a root canvas it would become 1080 x 2340 units; it must keep its own 300 x 400
    // even after a frame.
    nested.AddComponent<Canvas>();
    loop.RunFrame();
    ExpectRectNear(nested.GetRectTransform()->LocalRect(), {0, 0, 300, 400}, "nested");
}

struct RectCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    Rect expectedUnits;
};

// Half-size screen: canvas units are 1080 x 2340 and pixels are half of them.
TEST_F(CanvasTest, PlacesRectanglesByAnchorsPivotAndOffsetsInScreenPixels) {
    // Size is the anchor span plus the size delta. In the left column the span is 585 to 1755, so
    // the height is 1170; y is 1170 + 10 - 585 = 595, and x is 100 - 0.25 * 200 = 50.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 200}, {490, 1070, 100, 200}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 1040, 2280}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 2270, 100, 50}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-100, 80}, {50, 30, 980, 80}},
        {"left column, pivot off centre",
         {0, 0.25f},
         {0, 0.75f},
         {0.25f, 0.5f},
         {100, 10},
         {200, 0},
         {50, 595, 200, 1170}},
    };
    screen.width = 540;
    screen.height = 1170;
    GameObject& root = MakeCanvas();
    for (const auto& c : cases) {
        GameObject& object = root.CreateChild(c.name, GameObject::Kind::UI);
        RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        const Rect& u = c.expectedUnits;
        ExpectRectNear(rect.WorldRect(), {u.x / 2, u.y / 2, u.width / 2, u.height / 2}, c.name);
    }
}

TEST_F(CanvasTest, NestedRectanglesPlaceThemselvesInTheirParent) {
    GameObject& root = MakeCanvas();
    GameObject& panel = MakeBox(root, "Panel", {100, 100, 400, 400});
    GameObject& quarter = panel.CreateChild("Quarter", GameObject::Kind::UI);
    RectTransform& rect = *quarter.GetRectTransform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({1, 1});
    // With no size delta the rectangle is exactly its anchor area: the panel spans 100 to 500, so
    // its upper half starts at 300 and is 200 long.
    rect.SetSizeDelta({0, 0});
    ExpectRectNear(rect.WorldRect(), {300, 300, 200, 200}, "upper right quarter");
}

}  // namespace
}  // namespace Engine::UI
