/*
 * Loads the AR view templates from the source tree's content folder and checks them as data,
 * without playing the app. One test copies a page and lets a visitor gather the reference fields
 * of its ARView that are null; the other walks the object tree and measures the buttons. The
 * fixture registers the app's types before a template is loaded and unloads the resources after
 * each case.
 */
#include "tests/support/ReferenceFieldVisitor.h"

#include "ar/ARView.h"
#include "shell/RegisterAppTypes.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The names of the reference fields that refer to nothing.
class UnsetReferences final : public Engine::Testing::ReferenceFieldVisitor {
public:
    std::vector<std::string> names;

    void Visit(std::string_view name, const Engine::ObjectRefSlot& slot) override {
        if (!slot.get()) names.emplace_back(name);
    }
};

void ForEachObject(const Engine::GameObject& object, const std::function<void(const Engine::GameObject&)>& visit) {
    visit(object);
    for (const auto& child : object.Children()) ForEachObject(*child, visit);
}

class ARViewTemplateTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        RegisterAppTypes();
        Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
    }
    void TearDown() override { Engine::Resources::UnloadAll(); }
};

// The page wires every control of its view.
using ARViewContentTest = ARViewTemplateTest;

// The alias is the same fixture under a second suite name, so this test runs on the two pages
// alone, without AR/SizeButton.
TEST_P(ARViewContentTest, NamesEveryControlThePageWires) {
    const auto view = Engine::Resources::Load<Engine::ObjectTemplate>(GetParam());
    ASSERT_NE(view, nullptr);
    // A copy, since describing fields takes them to write.
    const auto copy = Engine::Clone(view->Root());
    auto* fields = copy->GetComponent<ARView>();
    ASSERT_NE(fields, nullptr);
    UnsetReferences unset;
    fields->DescribeFields(unset);
    EXPECT_THAT(unset.names, ::testing::IsEmpty());
}

// A finger needs 120 canvas units (48 dp) to hit a control.
TEST_P(ARViewTemplateTest, EveryButtonIsATouchTargetAtLeast120UnitsHigh) {
    const auto view = Engine::Resources::Load<Engine::ObjectTemplate>(GetParam());
    ASSERT_NE(view, nullptr);
    int buttons = 0;
    ForEachObject(view->Root(), [&](const Engine::GameObject& object) {
        if (!object.GetComponent<Engine::UI::Button>()) return;
        ++buttons;
        const Engine::RectTransform& rect = *object.GetRectTransform();
        // With both anchors at one point the size delta is the button's own size; with the anchors
        // apart it would depend on the parent's. A failed ASSERT leaves the lambda, not the test,
        // so the walk goes on to the next object.
        ASSERT_EQ(rect.AnchorMin(), rect.AnchorMax()) << object.Path() << " is sized by its parent";
        EXPECT_GE(rect.SizeDelta().y, 120) << object.Path();
        EXPECT_GE(rect.SizeDelta().x, 120) << object.Path();
    });
    // A template in which no button is found would otherwise pass with nothing measured.
    EXPECT_GT(buttons, 0);
}

std::string TestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    // Test names take only letters, digits and underscores, so "AR/SizeButton" becomes
    // "ARSizeButton".
    std::erase(name, '/');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Views, ARViewContentTest, ::testing::Values("ARPagePortrait", "ARPageLandscape"), TestName);
INSTANTIATE_TEST_SUITE_P(Templates, ARViewTemplateTest,
                         ::testing::Values("ARPagePortrait", "ARPageLandscape", "AR/SizeButton"), TestName);

}  // namespace
