#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "tests/ui/UiFixture.h"

#include <string>
#include <vector>

namespace Engine::UI {
namespace {

// A 600-unit-tall viewport at y 1000..1600 over a background button, holding a list of rows 200
// units tall hung from its top edge, each row a button. The canvas is 1080 units wide, so on the
// 2160-pixel-wide screen of some cases a unit is two pixels.
class ScrollViewTest : public Testing::UiFixture {
protected:
    static constexpr float RowHeight = 200;
    static constexpr Rect ViewRect{100, 1000, 800, 600};

    ScrollViewTest() : root(MakeCanvas()) {
        MakeButton(root, "Background", {0, 0, 1080, 2340});
        GameObject& viewObject = MakeBox(root, "Viewport", ViewRect);
        viewObject.AddComponent<Image>().SetColor(Color::Clear());
        viewObject.AddComponent<RectMask>();
        view = &viewObject.AddComponent<ScrollView>();
        GameObject& contentObject = viewObject.CreateChild("Content", GameObject::Kind::UI);
        content = contentObject.GetRectTransform();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        view->SetContent(content);
        SetRows(5);
    }

    // Rows hang from the content's top edge, one under the other.
    void SetRows(int rows) {
        for (int i = 0; i < rows; ++i) {
            RectTransform& row =
                *MakeButton(content->GetGameObject(), "Row" + std::to_string(i), {}).GetRectTransform();
            row.SetAnchorMin({0, 1});
            row.SetAnchorMax({0, 1});
            row.SetPivot({0, 1});
            row.SetAnchoredPosition({0, -RowHeight * static_cast<float>(i)});
            row.SetSizeDelta({800, RowHeight});
        }
        content->SetSizeDelta({0, RowHeight * static_cast<float>(rows)});
    }

    GameObject& MakeButton(GameObject& parent, const std::string& name, Rect rect) {
        GameObject& object = MakeBox(parent, name, rect);
        object.AddComponent<Image>();
        object.AddComponent<Button>().OnClick.Add([this, &object] { clicks.push_back(object.Name()); });
        return object;
    }

    // Moves one finger from `from` to `to` in `steps` frames, then lifts it there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
        Touch(from, TouchPhase::Began);
        for (int i = 1; i <= steps; ++i) {
            Touch(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), TouchPhase::Moved);
        }
        Touch(to, TouchPhase::Ended);
        fingers.touches.clear();
    }

    // How far the content's top edge lies above the viewport's, in canvas units.
    float Scrolled() const { return content->AnchoredPosition().y; }

    std::string HitName(glm::vec2 point) {
        GameObject* hit = events.Raycast(point);
        return hit ? hit->Name() : "nothing";
    }

    GameObject& root;
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ScrollViewTest, TheContentFollowsAVerticalDragAndStaysCoveringTheView) {
    // Five rows: 1000 units of content in a 600-unit view, so it scrolls by up to 400.
    struct Case {
        const char* name;
        float dragUp;  // pixels, on the 1080-pixel-wide screen
        float scrolled;
    };
    const Case cases[] = {
        {"up by 150", 150, 150},
        {"up by exactly the overhang", 400, 400},
        {"up beyond the end stops at the last row", 900, 400},
        {"down at the top stays at the top", -300, 0},
    };
    for (const auto& c : cases) {
        content->SetAnchoredPosition({0, 0});
        Drag({500, 1100}, {500, 1100 + c.dragUp});
        EXPECT_FLOAT_EQ(Scrolled(), c.scrolled) << c.name;
        EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0) << c.name << ": the view scrolls vertically only";
    }
    EXPECT_TRUE(clicks.empty()) << "a drag taps nothing, though it began and ended on a row";
}

TEST_F(ScrollViewTest, ADragIsMeasuredInCanvasUnits) {
    screen.width = 2160;
    screen.height = 4680;
    Drag({1000, 2200}, {1000, 2500});
    EXPECT_FLOAT_EQ(Scrolled(), 150) << "300 pixels are 150 units on a screen twice as wide as the canvas";
}

TEST_F(ScrollViewTest, AFingerThatBarelyMovesStillTaps) {
    // Row0 spans y 1400..1600 while the list is at the top; 8 dp are 21 pixels at 420 dpi.
    Drag({500, 1500}, {500, 1515});
    EXPECT_EQ(clicks, std::vector<std::string>{"Row0"});
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, AFingerComingBackAfterADragDoesNotTap) {
    Touch({500, 1500}, TouchPhase::Began);
    Touch({500, 1560}, TouchPhase::Moved);
    Touch({500, 1500}, TouchPhase::Moved);
    Touch({500, 1500}, TouchPhase::Ended);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewDoesNotMove) {
    content->SetSizeDelta({0, 400});
    Drag({500, 1100}, {500, 1500});
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, ContentThatShrinksWhileScrolledComesBackIntoView) {
    Drag({500, 1100}, {500, 1500});
    ASSERT_FLOAT_EQ(Scrolled(), 400);
    content->SetSizeDelta({0, 700});
    loop.RunFrame();
    EXPECT_FLOAT_EQ(Scrolled(), 100) << "the content's bottom rests on the view's bottom again";
    content->SetSizeDelta({0, 300});
    loop.RunFrame();
    EXPECT_FLOAT_EQ(Scrolled(), 0) << "shorter than the view: back against its top";
}

TEST_F(ScrollViewTest, RowsOutsideTheViewCannotBeTouched) {
    // At the top, rows 0-2 show (y 1000..1600); row 3 hangs at y 800..1000, below the view.
    struct Case {
        const char* name;
        float scrolled;
        glm::vec2 point;
        const char* hit;
    };
    const Case cases[] = {
        {"a row inside the view", 0, {500, 1500}, "Row0"},
        {"a row below the view", 0, {500, 900}, "Background"},
        {"the last row scrolled into view", 400, {500, 1100}, "Row4"},
        {"a row scrolled out above the view", 400, {500, 1700}, "Background"},
        {"beside the view, level with a row", 0, {50, 1500}, "Background"},
    };
    for (const auto& c : cases) {
        content->SetAnchoredPosition({0, c.scrolled});
        EXPECT_EQ(HitName(c.point), c.hit) << c.name;
    }
    clicks.clear();
    content->SetAnchoredPosition({0, 0});
    Tap({500, 900});
    EXPECT_EQ(clicks, std::vector<std::string>{"Background"}) << "a tap below the view reaches what lies beneath";
}

TEST_F(ScrollViewTest, AMaskTellsWhichMaskClipsAPoint) {
    GameObject& row3 = *content->GetGameObject().Find("Row3");
    const RectMask* mask = view->GetComponent<RectMask>();
    EXPECT_EQ(RectMask::ClippingAt(row3, {500, 900}), mask);
    EXPECT_EQ(RectMask::ClippingAt(row3, {500, 1100}), nullptr);
    view->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ(RectMask::ClippingAt(row3, {500, 900}), nullptr) << "a disabled mask clips nothing";
    EXPECT_EQ(HitName({500, 900}), "Row3");
}

TEST(RectIntersect, KeepsWhatBothCover) {
    struct Case {
        Rect a, b, both;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {20, 20, 0, 0}},
        {{0, 0, 10, 10}, {10, 0, 5, 10}, {10, 0, 0, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Intersect(c.b), c.both);
        EXPECT_EQ(c.b.Intersect(c.a), c.both);
    }
}

}  // namespace
}  // namespace Engine::UI
