/*
 * Checks how a TVAnchoringController reports its two anchor points and shows or hides the stand it
 * refers to. A small television is parsed from JSON into a template, which is either read directly
 * or instantiated into the fixture's scene before the setups are called. The later tests cover
 * copies of one template, which must not affect each other or the template, and sets whose stand
 * was never authored or has been destroyed.
 */
#include "ar/RegisterARTypes.h"
#include "ar/TVAnchoringController.h"

#include "engine/content/TemplateLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::GameObject;

// A television in miniature: the controller at the root, its stand a child with feet of its own.
constexpr const char* TemplateText = R"({
  "name": "Television",
  "components": [ { "type": "TVAnchoringController", "stand": { "ref": "Stand" },
                    "verticalPosition": [0, 0, -0.03], "horizontalPosition": [0, 0.52, 0.01] } ],
  "children": [ { "name": "Screen" }, { "name": "Stand", "children": [ { "name": "LeftFoot" } ] } ]
})";

class TVAnchoringControllerTest : public ::testing::Test {
protected:
    // The templates name the controller by a type string, so its type is registered before any
    // test parses one.
    void SetUp() override { RegisterARTypes(); }

    std::shared_ptr<Engine::ObjectTemplate> Load(const char* text) {
        return Engine::TemplateLoader::Parse(text, "Television.json");
    }

    // Instantiate is not told which scene to use, so one exists for the whole life of each test;
    // the stand is also destroyed through it.
    Engine::Scene scene_{"ar-test"};
};

TEST_F(TVAnchoringControllerTest, GivesTheAuthoredAnchorPoints) {
    auto tv = Load(TemplateText);
    const auto* controller = tv->Root().GetComponent<TVAnchoringController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetVerticalAnchorPoint(), glm::vec3(0, 0, -0.03f));
    EXPECT_EQ(controller->GetHorizontalAnchorPoint(), glm::vec3(0, 0.52f, 0.01f));
}

TEST_F(TVAnchoringControllerTest, HangingHidesTheStandAndStandingShowsIt) {
    // The pointer Load returns is a temporary that ends with this statement, so from here on the
    // test works on the copy without holding the template.
    GameObject& tv = Engine::Instantiate(Load(TemplateText)->Root());
    auto* controller = tv.GetComponent<TVAnchoringController>();
    GameObject& stand = *tv.Find("Stand");
    GameObject& foot = *tv.Find("Stand/LeftFoot");

    // Hang, hang again, stand, stand again, hang.
    for (const bool standing : {false, false, true, true, false}) {
        SCOPED_TRACE(standing ? "standing" : "hanging");
        if (standing) {
            controller->SetupForHorizontal();
        } else {
            controller->SetupForVertical();
        }
        EXPECT_EQ(stand.ActiveSelf(), standing);
        // The foot is never switched itself: it follows its parent, which is why it is checked in
        // the hierarchy while the stand is checked by its own flag.
        EXPECT_EQ(foot.ActiveInHierarchy(), standing);
        EXPECT_TRUE(tv.Find("Screen")->ActiveInHierarchy());
    }
}

// Every placed set is a copy of its template: its controller must work on its own stand, and the
// shared template must stay as authored.
TEST_F(TVAnchoringControllerTest, ACopyWorksOnItsOwnStand) {
    auto tv = Load(TemplateText);
    GameObject& first = Engine::Instantiate(tv->Root());
    GameObject& second = Engine::Instantiate(tv->Root());

    first.GetComponent<TVAnchoringController>()->SetupForVertical();

    EXPECT_FALSE(first.Find("Stand")->ActiveSelf());
    EXPECT_TRUE(second.Find("Stand")->ActiveSelf());
    EXPECT_TRUE(tv->Root().Find("Stand")->ActiveSelf());
}

TEST_F(TVAnchoringControllerTest, WithoutAStandBothSetupsLeaveTheSetAsItIs) {
    GameObject& bare = Engine::Instantiate(
        Load(
            R"({"name": "Television", "components": [{"type": "TVAnchoringController"}], "children": [{"name": "Screen"}]})")
            ->Root());
    GameObject& standLost = Engine::Instantiate(Load(TemplateText)->Root());
    scene_.Destroy(*standLost.Find("Stand"));
    // No frame runs in this test, so the destruction is flushed by hand before the controller is
    // called.
    scene_.FlushDestroyed();

    for (GameObject* tv : {&bare, &standLost}) {
        SCOPED_TRACE(tv == &bare ? "no stand authored" : "stand destroyed");
        auto* controller = tv->GetComponent<TVAnchoringController>();
        controller->SetupForVertical();
        controller->SetupForHorizontal();
        EXPECT_TRUE(tv->Find("Screen")->ActiveSelf());
    }
    // The bare set authors neither position, and both anchor points then read as zero.
    EXPECT_EQ(bare.GetComponent<TVAnchoringController>()->GetVerticalAnchorPoint(), glm::vec3(0));
    EXPECT_EQ(bare.GetComponent<TVAnchoringController>()->GetHorizontalAnchorPoint(), glm::vec3(0));
}

}  // namespace
