/*
 * Loads scene files by name into a Scene, then checks either what the scene holds or which
 * ContentError comes out. The success test reads a prepared scene, while the error tests write
 * their own Broken.json into a temporary content folder, so each faulty text takes the route of a
 * real file. Errors are judged by the place they name: the file, the object and the field.
 */
#include "ContentTestTypes.h"
#include "TempFolder.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace ContentTest {
namespace {

using namespace Engine;
using ::testing::AllOf;
using ::testing::HasSubstr;

TEST(SceneLoaderTest, AddsTheRootsInFileOrderAndRunsTheirHooks) {
    UseFixtures();
    Scene scene("main");
    SceneLoader::Load("TwoRoots", scene);

    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(scene.Roots().size(), 2u);
    const GameObject& first = *scene.Roots()[0];
    const GameObject& second = *scene.Roots()[1];
    EXPECT_EQ(first.Name(), "First");
    EXPECT_EQ(second.Name(), "Second");
    EXPECT_EQ(first.GetScene(), &scene);

    EXPECT_EQ(first.GetComponent<Label>()->awakeCalls, 1);
    // An inactive root wakes when it is first activated, not on load.
    EXPECT_EQ(second.GetComponent<Label>()->awakeCalls, 0);
    EXPECT_EQ(second.GetComponent<Label>()->text, "two");
    // Compares addresses, so the Widget's reference must resolve to this very Label and not to an
    // equal one elsewhere.
    EXPECT_EQ(first.GetComponent<Widget>()->label.Get(), first.GetComponent<Label>());
}

class SceneLoaderErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        ContentFolder::Set(folder_.Path());
        std::filesystem::create_directories(folder_.Path() / "scenes");
    }

    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it.
    void WriteScene(const std::string& text) { std::ofstream(folder_.Path() / "scenes" / "Broken.json") << text; }

    TempFolder folder_;
    Scene scene_{"broken"};
};

TEST_F(SceneLoaderErrorTest, AMalformedRootAddsNothingAndIsNamed) {
    // The valid root stands before the bad one, so an empty scene afterwards shows that a failed
    // load leaves no earlier root behind.
    WriteScene(R"({"objects": [{"name": "Fine"}, {"name": "Bad", "components": [{"type": "Test.Nope"}]}]})");
    try {
        SceneLoader::Load("Broken", scene_);
        FAIL() << "loaded a malformed scene";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.Where().file, ::testing::EndsWith("scenes/Broken.json"));
        EXPECT_EQ(error.Where().objectPath, "Bad");
        EXPECT_EQ(error.Where().field, "components[0]");
    }
    EXPECT_TRUE(scene_.Roots().empty());
}

TEST_F(SceneLoaderErrorTest, ARootThatIsNoObjectIsNamedByPosition) {
    // The string has no name field to report, so the error falls back to its zero-based position,
    // 1 after "Fine" at 0.
    WriteScene(R"({"objects": [{"name": "Fine"}, "Bad"]})");
    EXPECT_THAT([this] { SceneLoader::Load("Broken", scene_); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr("object 'objects[1]': expected an object")));
}

TEST_F(SceneLoaderErrorTest, TheFileMustHoldAnObjectsArray) {
    // In turn: the key is absent, the key holds an object instead of an array, and the top level
    // is itself an array.
    for (const char* text : {R"({"roots": []})", R"({"objects": {}})", "[]"}) {
        SCOPED_TRACE(text);
        WriteScene(text);
        EXPECT_THAT([this] { SceneLoader::Load("Broken", scene_); },
                    ::testing::ThrowsMessage<ContentError>(HasSubstr("scenes/Broken.json")));
    }
}

TEST_F(SceneLoaderErrorTest, AMissingSceneOrAnEscapingNameIsAnError) {
    EXPECT_THAT([this] { SceneLoader::Load("NoSuchScene", scene_); },
                ::testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("scenes/NoSuchScene.json"), HasSubstr("no such scene file"))));
    EXPECT_THAT([this] { SceneLoader::Load("../resources/Window", scene_); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr("scene name '../resources/Window' leaves")));
}

}  // namespace
}  // namespace ContentTest
