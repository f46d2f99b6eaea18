/*
 * Checks the main scene's AR rig as it is stored, by reading templates instead of running frames.
 * The test finds the scene root that stands for a template, goes on to that template, and looks
 * there for the object names and components.
 */
#include "tests/catalogue/MainSceneTest.h"

#include "ar/ARPlacement.h"
#include "ar/SwapController.h"
#include "ar/TVHolderController.h"
#include "ar/UpsellController.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/TemplateInstance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using MainSceneRigTest = CatalogueTest::MainSceneTest;

// Counts the object itself and everything below it, so a check for 1 fails on a missing name (0)
// as well as on a doubled one (2).
int CountNamed(const Engine::GameObject& object, const std::string& name) {
    int count = object.Name() == name ? 1 : 0;
    for (const auto& child : object.Children()) count += CountNamed(*child, name);
    return count;
}

// The scene puts the AR rig in; the AR page finds its components there, and scripts address its
// objects by these names.
TEST_F(MainSceneRigTest, TheSceneHoldsTheARRigByTheNamesScriptsUse) {
    std::shared_ptr<Engine::ObjectTemplate> rig;
    for (const auto& root : Engine::SceneLoader::Read("main")) {
        // If several roots were template instances, the last one read would be kept.
        if (const auto* instance = root->GetComponent<Engine::TemplateInstance>()) rig = instance->Template();
    }
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->AssetPath(), "AR/ARScene");
    const Engine::GameObject& root = rig->Root();
    for (const char* name : {"ARCamera", "TVHolder", "PlacementPreview", "UpsellImage", "UpsellText"}) {
        EXPECT_EQ(CountNamed(root, name), 1) << name;
    }
    EXPECT_NE(root.GetComponentInChildren<ARPlacement>(true), nullptr);
    const Engine::GameObject& holder = *root.Find("TVHolder");
    EXPECT_NE(holder.GetComponent<TVHolderController>(), nullptr);
    EXPECT_NE(holder.GetComponent<SwapController>(), nullptr);
    EXPECT_NE(holder.GetComponent<UpsellController>(), nullptr);
}

}  // namespace
