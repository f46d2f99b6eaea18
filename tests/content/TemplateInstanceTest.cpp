/*
 * Checks how a TemplateInstance component puts a live copy of its template under its own object.
 * The fixture loads the Placed scene afresh for each test, and the tests then look at the children
 * it produced: at load, on first activation and after cloning. A separate test without the fixture
 * covers a component that has no template.
 */
#include "ContentTestTypes.h"

#include "engine/content/RegisterContentTypes.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateInstance.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace ContentTest {
namespace {

using namespace Engine;

// The Placed scene: Holder (with a child of its own) places Widgets/Refs; Sleeper, inactive,
// places Widgets/Badge.
class TemplateInstanceTest : public ::testing::Test {
protected:
    // The content types are registered before the scene is loaded, because the loader has to
    // recognise the component types the scene names. The closing ASSERT guards Holder and Sleeper:
    // when SetUp fails fatally, GoogleTest skips the test body, so neither indexes a missing root.
    void SetUp() override {
        UseFixtures();
        RegisterContentTypes();
        SceneLoader::Load("Placed", scene_);
        ASSERT_EQ(scene_.Roots().size(), 2u);
    }

    GameObject& Holder() const { return *scene_.Roots()[0]; }
    GameObject& Sleeper() const { return *scene_.Roots()[1]; }

    Scene scene_{"placed"};
};

TEST_F(TemplateInstanceTest, PlacesALiveCopyAfterTheObjectsOwnChildren) {
    const GameObject& holder = Holder();
    ASSERT_EQ(holder.Children().size(), 2u);
    EXPECT_EQ(holder.Children()[0]->Name(), "Own");
    const GameObject& panel = *holder.Children()[1];
    EXPECT_EQ(panel.Name(), "Panel");
    EXPECT_EQ(holder.GetComponent<TemplateInstance>()->Instance(), &panel);

    // Live: its hooks ran, while the shared template stays untouched.
    const GameObject* title = panel.Find("Body/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Label>()->awakeCalls, 1);
    const auto objectTemplate = Resources::Load<ObjectTemplate>("Widgets/Refs");
    EXPECT_EQ(objectTemplate->Root().Find("Body/Title")->GetComponent<Label>()->awakeCalls, 0);
    // Its references point inside the copy, not at the template.
    EXPECT_EQ(panel.GetComponent<Widget>()->label.Get(), title->GetComponent<Label>());
}

TEST_F(TemplateInstanceTest, AnInactiveObjectPlacesItsCopyWhenFirstActivated) {
    GameObject& sleeper = Sleeper();
    EXPECT_TRUE(sleeper.Children().empty());

    // The first activation places the copy; switching off and on again must not place a second
    // one, hence one child and one Awake below.
    sleeper.SetActive(true);
    sleeper.SetActive(false);
    sleeper.SetActive(true);

    ASSERT_EQ(sleeper.Children().size(), 1u);
    EXPECT_EQ(sleeper.Children()[0]->Name(), "Badge");
    EXPECT_EQ(sleeper.Children()[0]->GetComponent<Label>()->awakeCalls, 1);
}

TEST_F(TemplateInstanceTest, ACloneOfAPlacedObjectKeepsTheOneCopyItBrings) {
    // Holder already has its placed Panel, so the clone receives a Panel as an ordinary child.
    // Placing again would give it three children instead of two, and Instance must point at the
    // clone's own Panel, not at Holder's.
    GameObject& clone = Instantiate(Holder());

    ASSERT_EQ(clone.Children().size(), 2u);
    EXPECT_EQ(clone.GetComponent<TemplateInstance>()->Instance(), clone.Children()[1].get());
    EXPECT_EQ(Holder().GetComponent<TemplateInstance>()->Instance(), Holder().Children()[1].get());
}

TEST(TemplateInstanceWithoutTemplateTest, WarnsNamingTheObjectAndPlacesNothing) {
    // This test does not use the fixture, so it registers the one type it needs itself.
    ComponentTypes::Register<TemplateInstance>("TemplateInstance");
    Scene scene("empty");
    GameObject& parent = scene.CreateObject("Screen");
    GameObject& object = parent.CreateChild("Slot");
    // The recorder has to exist before AddComponent, since the warning is logged during that call.
    LogRecorder log;

    object.AddComponent<TemplateInstance>();

    EXPECT_TRUE(object.Children().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TemplateInstance on 'Screen/Slot' has no template to place"));
}

}  // namespace
}  // namespace ContentTest
