// Framework utilities: the layout shorthands, the routine runner that keeps a typed result, and
// the database asset.
#include "tests/framework/FrameworkTestBed.h"

#include "framework/util/CoroutineWithData.h"
#include "framework/util/ScriptableDatabase.h"
#include "framework/util/UiUtilities.h"

#include "engine/content/DataAssetTypes.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace FrameworkTests {
namespace {

using MVC::Util::UiUtilities;

// One operation and the rectangle it must leave behind. The offsets are the distances of the
// corners from their anchors, so the size of the parent does not enter the expected values.
struct LayoutCase {
    std::string name;
    // Wrapping each shorthand in a callable lets operations with different arguments share one
    // test body.
    std::function<void(Engine::RectTransform&)> apply;
    glm::vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    glm::vec3 scale;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class UiUtilitiesTest : public ::testing::TestWithParam<LayoutCase> {};

// Starting from a rectangle anchored at (0.2, 0.3)-(0.4, 0.6), 50 x 80 at (5, 6), scaled 2.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Operations, UiUtilitiesTest,
    ::testing::Values(
        LayoutCase{"MatchParent", [](auto& r) { UiUtilities::MatchParent(r); },  //
                   {0, 0}, {1, 1}, {0, 0}, {0, 0}, {1, 1, 1}},
        LayoutCase{"MatchParentWidth", [](auto& r) { UiUtilities::MatchParentWidth(r); },  //
                   {0, 0.3f}, {1, 0.6f}, {0, 0}, {0, 0}, {1, 1, 1}},
        LayoutCase{"SetHeight", [](auto& r) { UiUtilities::SetHeight(r, 120); },  //
                   {0.2f, 0.3f}, {0.4f, 0.6f}, {-20, -54}, {30, 66}, {2, 2, 2}},
        LayoutCase{"SetWidth", [](auto& r) { UiUtilities::SetWidth(r, 10); },  //
                   {0.2f, 0.3f}, {0.4f, 0.6f}, {0, -34}, {10, 46}, {2, 2, 2}},
        LayoutCase{"SetTop", [](auto& r) { UiUtilities::SetTop(r, 100); },  //
                   {0.2f, 0.3f}, {0.4f, 0.6f}, {-20, -34}, {30, 100}, {2, 2, 2}},
        LayoutCase{"SetBottom", [](auto& r) { UiUtilities::SetBottom(r, -7); },  //
                   {0.2f, 0.3f}, {0.4f, 0.6f}, {-20, -7}, {30, 46}, {2, 2, 2}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_P(UiUtilitiesTest, PlacesTheRectangle) {
    // The parent must outlive the checks, since the child is held by reference and the parent
    // created it.
    Engine::GameObject parent("Parent", Engine::GameObject::Kind::UI);
    auto& child = parent.CreateChild("Child", Engine::GameObject::Kind::UI);
    auto& rect = *child.GetRectTransform();
    rect.SetAnchorMin({0.2f, 0.3f});
    rect.SetAnchorMax({0.4f, 0.6f});
    // Size and position together give the starting offsets. With a centred pivot, x runs from 5 -
    // 25 = -20 to 5 + 25 = 30, and y from 6 - 40 = -34 to 6 + 40 = 46. A height of 120 then keeps
    // the centre at 6 and gives -54 to 66.
    rect.SetSizeDelta({50, 80});
    rect.SetAnchoredPosition({5, 6});
    // A scale other than 1 shows which operations reset it: the two that match the parent expect
    // 1, the others expect 2 to survive.
    rect.SetLocalScale({2, 2, 2});

    GetParam().apply(rect);
    // Offsets may be derived from rounded float anchors, so they are compared with a tolerance.
    // The scales 1 and 2 are exact in a float and can be compared directly.
    const auto near = [](glm::vec2 actual, glm::vec2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    };
    near(rect.AnchorMin(), GetParam().anchorMin, "anchor min");
    near(rect.AnchorMax(), GetParam().anchorMax, "anchor max");
    near(rect.OffsetMin(), GetParam().offsetMin, "offset min");
    near(rect.OffsetMax(), GetParam().offsetMax, "offset max");
    EXPECT_EQ(rect.LocalScale(), GetParam().scale);
}

// A routine that runs on a plain component.
class Owner : public Engine::Component {};

// Yields a wait, then an int, then a string, so that a holder of int results must keep the second
// value and ignore the third.
Engine::Routine WaitThenProduce(int value) {
    co_yield Engine::Wait::Seconds{0.1};
    co_yield value;
    co_yield std::string("not an int");
}

// The flag is held by reference and must outlive the routine, while the handle is copied into it.
Engine::Routine WaitOn(Engine::RoutineHandle handle, bool& finished) {
    co_yield handle;
    finished = true;
}

class CoroutineWithDataTest : public FrameworkTestBed {};

TEST_F(CoroutineWithDataTest, HoldsTheLastTypedValueOnceTheRoutineHasEnded) {
    auto& owner = scene->CreateObject("Owner").AddComponent<Owner>();
    // The test does not start this routine itself, yet finds it running below: building the holder
    // with an owner is enough.
    MVC::Content::Services::CoroutineWithData<int> data(owner, WaitThenProduce(42));
    bool finished = false;
    // A second routine waits on the handle, which shows that other routines can wait for the held
    // one to end.
    owner.StartRoutine(WaitOn(data.Coroutine(), finished));

    EXPECT_FALSE(data.Result().has_value());
    loop->RunFor(0.05);
    // Still waiting the target's own wait.
    EXPECT_TRUE(data.Coroutine().IsRunning());
    EXPECT_FALSE(data.Result().has_value());
    // Together with the first 0.05 seconds this makes 0.25, well past the 0.1 second wait, and
    // leaves time for the waiting routine to resume.
    loop->RunFor(0.2);
    EXPECT_FALSE(data.Coroutine().IsRunning());
    EXPECT_TRUE(finished);
    // Stops the test here if there is no value, because reading an empty optional is undefined.
    ASSERT_TRUE(data.Result().has_value());
    EXPECT_EQ(*data.Result(), 42);
}

struct Row {
    std::string name;
    int count = 0;
    // The names given here are the keys used by the rows in the JSON below, so a renamed key must
    // change in both places.
    void DescribeFields(Engine::FieldVisitor& visitor) {
        visitor.Field("name", name);
        visitor.Field("count", count);
    }
};

// The table gets a class of its own because the asset file names its type, and that name must
// match the registered class.
class RowDatabase : public ScriptableDatabase<Row> {};

TEST_F(CoroutineWithDataTest, ADatabaseAssetReadsItsTableFromContent) {
    // Registration comes before the load, as the file refers to the type by name.
    Engine::DataAssetTypes::Register<RowDatabase>();
    WriteResource("Tables/Rows", R"({"type": "RowDatabase", "fields": {"data": [
        {"name": "first", "count": 1}, {"name": "second", "count": 2}]}})");
    auto rows = Engine::Resources::Load<RowDatabase>("Tables/Rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->Data().size(), 2u);
    EXPECT_EQ(rows->Data()[1].name, "second");
    EXPECT_EQ(rows->Data()[1].count, 2);

    // Init replaces the loaded rows instead of adding to them: two rows become one.
    rows->Init({Row{"only", 9}});
    ASSERT_EQ(rows->Data().size(), 1u);
    EXPECT_EQ(rows->Data()[0].count, 9);
}

}  // namespace
}  // namespace FrameworkTests
