#include "engine/core/Destroy.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

#include <functional>
#include <memory>

namespace Engine::UI {
namespace {

using Testing::ExpectRectNear;

// `size` is the child's own rectangle, which counts when the group does not control that axis. The
// defaults -1 and 0 mean that no preference and no flexible share is given.
struct ChildSpec {
    glm::vec2 size;
    glm::vec2 preferred{-1, -1};
    glm::vec2 flexible{0, 0};
};

struct LayoutCase {
    const char* name;
    LayoutGroup::Axis axis;
    // The order is left, right, top, bottom. With {10, 20, 5, 15} the inner width is 400 - 30 =
    // 370, its centre is at 10 + 185 = 195, and a child 100 wide starts at 145.
    Padding padding;
    float spacing;
    TextAlignment alignment;
    bool controlWidth, controlHeight;
    bool expandWidth, expandHeight;
    std::vector<ChildSpec> children;
    // One entry for each child, in the same order. In the first case the top child ends at y 300
    // and is 50 tall, so it starts at 250; the next is 40 tall and 10 lower, at 200.
    std::vector<Rect> expected;  // canvas units, container at (0, 0) with size 400 x 300
};

class LayoutGroupTest : public Testing::UiFixture {
protected:
    LayoutGroupTest() : canvas(MakeCanvas()) {}

    LayoutGroup& MakeGroup(LayoutGroup::Axis axis, GameObject& parent, Rect rect, const std::string& name = "Group") {
        GameObject& object = MakeBox(parent, name, rect);
        // The concrete class fixes the axis; callers get the common base, so one table can drive
        // rows and columns alike.
        if (axis == LayoutGroup::Axis::Horizontal) return object.AddComponent<HorizontalLayoutGroup>();
        return object.AddComponent<VerticalLayoutGroup>();
    }

    static GameObject& AddChild(LayoutGroup& group, const ChildSpec& spec, const std::string& name) {
        // Children start away from where the layout will put them.
        GameObject& child = MakeBox(group.GetGameObject(), name, {999, 999, spec.size.x, spec.size.y});
        // A child with neither preference nor flexible share gets no LayoutElement at all, so
        // groups are also tested with children that lack one. Otherwise all four values are passed
        // on, including any -1.
        if (spec.preferred != glm::vec2(-1, -1) || spec.flexible != glm::vec2(0, 0)) {
            auto& element = child.AddComponent<LayoutElement>();
            element.SetPreferredWidth(spec.preferred.x);
            element.SetPreferredHeight(spec.preferred.y);
            element.SetFlexibleWidth(spec.flexible.x);
            element.SetFlexibleHeight(spec.flexible.y);
        }
        return child;
    }

    GameObject& canvas;
};

TEST_F(LayoutGroupTest, ArrangesChildrenBySpacingPaddingAlignmentAndSizeControl) {
    using Axis = LayoutGroup::Axis;
    // No preferences here, so a group that controls the size takes 0 as the preferred size and
    // only expansion gives these children any extent.
    const std::vector<ChildSpec> plain{{{100, 50}}, {{60, 40}}, {{80, 30}}};
    // clang-format off
    const LayoutCase cases[] = {
        {"column, own sizes, from the top", Axis::Vertical, {}, 10, TextAlignment::UpperLeft, false, false, false, false,
         plain, {{0, 250, 100, 50}, {0, 200, 60, 40}, {0, 160, 80, 30}}},
        {"column, padded, centred", Axis::Vertical, {10, 20, 5, 15}, 0, TextAlignment::MiddleCenter, false, false, false,
         false, plain, {{145, 165, 100, 50}, {165, 125, 60, 40}, {155, 95, 80, 30}}},
        {"row, controlled, expanded along the row, bottom aligned", Axis::Horizontal, {}, 10, TextAlignment::LowerLeft,
         true, true, true, false,
         {{{100, 50}, {50, 20}}, {{60, 40}, {100, 40}}, {{80, 30}}},
         {{0, 0, 380.0f / 3, 20}, {380.0f / 3 + 10, 0, 380.0f / 3 + 50, 40}, {400 - 230.0f / 3, 0, 230.0f / 3, 0}}},
        {"row, controlled and expanded both ways, padded", Axis::Horizontal, {10, 10, 10, 10}, 0,
         TextAlignment::UpperLeft, true, true, true, true, plain,
         {{10, 10, 380.0f / 3, 280}, {10 + 380.0f / 3, 10, 380.0f / 3, 280}, {10 + 760.0f / 3, 10, 380.0f / 3, 280}}},
        {"column, flexible heights, right aligned", Axis::Vertical, {}, 0, TextAlignment::UpperRight, false, true, false,
         false,
         {{{100, 50}, {-1, 50}}, {{60, 40}, {-1, 40}, {0, 2}}, {{80, 30}, {-1, 30}, {0, 1}}},
         {{300, 250, 100, 50}, {340, 90, 60, 160}, {320, 0, 80, 90}}},
        {"row, own sizes in expanded slots, lower right", Axis::Horizontal, {0, 5, 0, 5}, 10,
         TextAlignment::LowerRight, false, false, true, false, plain,
         {{45, 5, 100, 50}, {200, 5, 60, 40}, {315, 5, 80, 30}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own group on the same canvas, at the origin, so world rectangles can
        // be compared with the table as they are.
        LayoutGroup& group = MakeGroup(c.axis, canvas, {0, 0, 400, 300}, c.name);
        group.SetPadding(c.padding);
        group.SetSpacing(c.spacing);
        group.SetChildAlignment(c.alignment);
        group.SetChildControlWidth(c.controlWidth);
        group.SetChildControlHeight(c.controlHeight);
        group.SetChildForceExpandWidth(c.expandWidth);
        group.SetChildForceExpandHeight(c.expandHeight);
        std::vector<GameObject*> children;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            children.push_back(&AddChild(group, c.children[i], "Child" + std::to_string(i)));
        }
        // One frame has to be enough to lay out a group that was just created.
        loop.RunFrame();
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectRectNear(children[i]->GetRectTransform()->WorldRect(), c.expected[i], "child " + std::to_string(i));
        }
    }
}

TEST_F(LayoutGroupTest, SkipsInactiveIgnoredAndDestroyedChildren) {
    LayoutGroup& group = MakeGroup(LayoutGroup::Axis::Vertical, canvas, {0, 0, 400, 300});
    // Without expansion the children stack with no gaps, so a slot wrongly kept for a skipped
    // child shows up as a shift of 50.
    group.SetChildForceExpandHeight(false);
    GameObject& first = AddChild(group, {{100, 50}}, "First");
    GameObject& hidden = AddChild(group, {{100, 50}}, "Hidden");
    hidden.SetActive(false);
    GameObject& ignored = AddChild(group, {{100, 50}}, "Ignored");
    ignored.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // Set by hand to a place the column would not choose, so that any move by the layout is
    // noticed.
    ignored.GetRectTransform()->SetAnchoredPosition({7, 7});
    GameObject& leaving = AddChild(group, {{100, 50}}, "Leaving");
    GameObject& last = AddChild(group, {{100, 50}}, "Last");
    // A list rebuilt in one frame: the old rows are destroyed at the end of it, the new ones
    // must already sit where the old ones were.
    Destroy(leaving);

    // Run directly, with no frame in between, so the child marked for destruction has not been
    // removed yet and the layout itself has to pass over it. `last` then follows `first` at once:
    // 250 - 50 = 200.
    LayoutSystem::Apply(scene);
    ExpectRectNear(first.GetRectTransform()->WorldRect(), {0, 250, 100, 50}, "first");
    ExpectRectNear(last.GetRectTransform()->WorldRect(), {0, 200, 100, 50}, "last");
    ExpectRectNear(ignored.GetRectTransform()->WorldRect(), {7, 7, 100, 50}, "ignored child stays put");
}

TEST_F(LayoutGroupTest, FollowsSiblingOrder) {
    LayoutGroup& group = MakeGroup(LayoutGroup::Axis::Vertical, canvas, {0, 0, 400, 300});
    group.SetChildForceExpandHeight(false);
    GameObject& a = AddChild(group, {{100, 50}}, "A");
    GameObject& b = AddChild(group, {{100, 40}}, "B");
    // B was created second; now it takes the top, 300 - 40 = 260, and A goes below it at 260 - 50
    // = 210.
    b.GetTransform().SetAsFirstSibling();
    LayoutSystem::Apply(scene);
    ExpectRectNear(b.GetRectTransform()->WorldRect(), {0, 260, 100, 40}, "moved first");
    ExpectRectNear(a.GetRectTransform()->WorldRect(), {0, 210, 100, 50}, "now second");
}

TEST_F(LayoutGroupTest, KeepsEachChildsPivot) {
    LayoutGroup& group = MakeGroup(LayoutGroup::Axis::Horizontal, canvas, {0, 0, 400, 300});
    group.SetChildForceExpandWidth(false);
    GameObject& child = AddChild(group, {{100, 50}}, "Centred");
    child.GetRectTransform()->SetPivot({0.5f, 0.5f});
    LayoutSystem::Apply(scene);
    // A position worked out as if the pivot were in a corner would be off by half the size, and
    // one that builds on the previous position would drift on a second pass. The rectangle must
    // come out the same.
    LayoutSystem::Apply(scene);
    ExpectRectNear(child.GetRectTransform()->WorldRect(), {0, 250, 100, 50}, "centre pivot, applied twice");
}

// A store list: a column that grows with its rows, each row a padded row of two fixed labels.
TEST_F(LayoutGroupTest, AFittedColumnGrowsWithItsRowsIncludingNestedContainers) {
    auto& column = MakeGroup(LayoutGroup::Axis::Vertical, canvas, {0, 0, 600, 10}, "Column");
    column.SetPadding({0, 0, 10, 10});
    column.SetSpacing(5);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandHeight(false);
    RectTransform& columnRect = *column.GetRectTransform();
    columnRect.SetPivot({0, 1});
    columnRect.SetAnchoredPosition({0, 2000});
    auto& fitter = column.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        auto& row =
            MakeGroup(LayoutGroup::Axis::Horizontal, column.GetGameObject(), {0, 0, 1, 1}, "Row" + std::to_string(i));
        row.SetPadding({0, 0, 4, 6});
        AddChild(row, {{200, 80}}, "Name");
        AddChild(row, {{100, 60}}, "Distance");
        rows.push_back(&row.GetGameObject());
    }
    loop.RunFrame();
    // Rows need 4 + 80 + 6 = 90 each; the column 10 + 3 * 90 + 2 * 5 + 10 = 300.
    ExpectRectNear(columnRect.WorldRect(), {0, 1700, 600, 300}, "column");
    ExpectRectNear(rows[0]->GetRectTransform()->WorldRect(), {0, 1900, 600, 90}, "first row");
    ExpectRectNear(rows[2]->GetRectTransform()->WorldRect(), {0, 1710, 600, 90}, "last row");

    Destroy(*rows[1]);
    loop.RunFrame();
    ExpectRectNear(columnRect.WorldRect(), {0, 1795, 600, 205}, "after a row went");
}

// Layout runs only when something moved; each kind of change must bring it back up to date.
TEST_F(LayoutGroupTest, EveryKindOfChangeToAStillLayoutIsLaidOutInTheNextFrame) {
    struct Rows {
        LayoutGroup& column;
        std::vector<GameObject*> rows;
    };
    using Change = std::function<void(Rows&)>;
    struct Case {
        const char* name;
        Change change;
        float height;
    };
    // clang-format off
    const Case cases[] = {
        {"a preference", [](Rows& r) { r.rows[1]->GetComponent<LayoutElement>()->SetPreferredHeight(80); }, 180},
        {"a row switched off", [](Rows& r) { r.rows[1]->SetActive(false); }, 100},
        {"a row's element switched off", [](Rows& r) { r.rows[1]->GetComponent<LayoutElement>()->SetEnabled(false); }, 100},
        {"a row added", [](Rows& r) { AddChild(r.column, {{100, 10}, {-1, 50}}, "New"); }, 200},
        {"a row destroyed", [](Rows& r) { Destroy(*r.rows[1]); }, 100},
        {"a row moved away", [this](Rows& r) { r.rows[1]->SetParent(&canvas); }, 100},
        {"the spacing", [](Rows& r) { r.column.SetSpacing(10); }, 170},
        {"the fit", [](Rows& r) {
             r.column.GetComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::Unconstrained);
             r.column.GetRectTransform()->SetSizeDelta({400, 20});
         }, 20},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows r{MakeGroup(LayoutGroup::Axis::Vertical, canvas, {0, 0, 400, 10}, c.name), {}};
        r.column.SetChildControlHeight(true);
        r.column.SetChildForceExpandHeight(false);
        r.column.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 3; ++i) r.rows.push_back(&AddChild(r.column, {{100, 10}, {-1, 50}}, "Row"));
        // Lets the layout come to rest first, so that the frame after the change has nothing left
        // over from building the column and must notice the change itself.
        loop.RunFrames(2);
        // Stops the test if the starting height is wrong, since the heights compared below would
        // then say nothing about the change.
        ASSERT_NEAR(r.column.GetRectTransform()->WorldRect().height, 150, 1e-3f);

        c.change(r);
        loop.RunFrame();
        EXPECT_NEAR(r.column.GetRectTransform()->WorldRect().height, c.height, 1e-3f);
        // The cases share one canvas, so a finished column is switched off before the next one is
        // built.
        r.column.GetGameObject().SetActive(false);
    }
}

TEST_F(LayoutGroupTest, ATurnOfTheScreenIsLaidOutInTheNextFrame) {
    GameObject& fill = MakeBox(canvas, "Fill", {0, 0, 0, 0});
    // Stretched between its anchors with no size of its own, the object takes its size from the
    // canvas, so it shows whether the new screen size has reached the layout.
    fill.GetRectTransform()->SetAnchorMax({1, 1});
    loop.RunFrames(2);
    screen.width = 2340;
    screen.height = 1080;
    loop.RunFrame();
    ExpectRectNear(fill.GetRectTransform()->WorldRect(), {0, 0, 2340, 1080}, "filling the turned screen");
}

TEST_F(LayoutGroupTest, ALayoutElementSetsTheFittedSizeOfAPlainObject) {
    GameObject& label = MakeBox(canvas, "Label", {0, 0, 10, 10});
    auto& element = label.AddComponent<LayoutElement>();
    element.SetPreferredWidth(250);
    auto& fitter = label.AddComponent<ContentSizeFitter>();
    // Only the horizontal fit is set: the width becomes the preferred 250, while the height keeps
    // its 10. No layout group is involved, so the fitter has to work from the element on its own
    // object.
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutSystem::Apply(scene);
    ExpectRectNear(label.GetRectTransform()->WorldRect(), {0, 0, 250, 10}, "width fitted, height as authored");
}

}  // namespace
}  // namespace Engine::UI
