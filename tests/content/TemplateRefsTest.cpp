#include "ContentTestTypes.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace ContentTest {
namespace {

using namespace Engine;

// The Refs fixture: a Panel whose widget refers to itself, to Body/Title (as an object and as its
// label), and to a list of labels; Footer's widget refers back up to Body and to its own label.
class TemplateRefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseFixtures();
        panel_ = Resources::Load<ObjectTemplate>("Widgets/Refs");
        ASSERT_NE(panel_, nullptr);
    }

    // Every reference of `root`'s tree points at the right object of that same tree.
    static void ExpectRefsInside(const GameObject& root) {
        const GameObject* title = root.Find("Body/Title");
        const GameObject* footer = root.Find("Footer");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(footer, nullptr);

        const auto* widget = root.GetComponent<Widget>();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->self.Get(), widget);
        EXPECT_EQ(widget->target.Get(), title);
        EXPECT_EQ(widget->label.Get(), title->GetComponent<Label>());
        ASSERT_EQ(widget->labels.size(), 3u);
        EXPECT_EQ(widget->labels[0].Get(), title->GetComponent<Label>());
        EXPECT_EQ(widget->labels[1].Get(), footer->GetComponent<Label>());
        EXPECT_FALSE(widget->labels[2]);

        const auto* footerWidget = footer->GetComponent<Widget>();
        ASSERT_NE(footerWidget, nullptr);
        EXPECT_EQ(footerWidget->target.Get(), root.Find("Body"));
        EXPECT_EQ(footerWidget->label.Get(), footer->GetComponent<Label>());
    }

    std::shared_ptr<ObjectTemplate> panel_;
};

TEST_F(TemplateRefsTest, ObjectComponentAndListRefsResolveInsideTheTemplate) { ExpectRefsInside(panel_->Root()); }

TEST_F(TemplateRefsTest, AnInstancePointsInsideItselfNotAtTheTemplate) {
    Scene scene("refs");
    GameObject& first = Instantiate(panel_->Root());
    GameObject& second = Instantiate(panel_->Root());
    ExpectRefsInside(first);
    ExpectRefsInside(second);
    ExpectRefsInside(panel_->Root());
    EXPECT_NE(first.GetComponent<Widget>()->label.Get(), second.GetComponent<Widget>()->label.Get());
}

TEST_F(TemplateRefsTest, InstancesShareTheLoadedAssets) {
    Scene scene("assets");
    GameObject& instance = Instantiate(panel_->Root());
    auto dot = Resources::Load<Picture>("Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(instance.GetComponent<Widget>()->icon, dot);
    EXPECT_EQ(panel_->Root().GetComponent<Widget>()->icon, dot);
}

}  // namespace
}  // namespace ContentTest
