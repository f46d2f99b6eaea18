#pragma once

// The committed content, loaded as the app loads it: the scene "main" and its DeviceManager. The
// scene's other objects stay out: the entry object's start-up needs a whole phone.

#include "catalogue/DeviceManager.h"
#include "shell/RegisterAppTypes.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace CatalogueTest {

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reading the scene needs every class it names.
        RegisterAppTypes();
        Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
        for (auto& root : Engine::SceneLoader::Read("main")) {
            if (root->GetComponent<DeviceManager>()) scene_.AddRoot(std::move(root));
        }
        manager_ = scene_.FindFirstActive<DeviceManager>();
        ASSERT_NE(manager_, nullptr);
    }
    void TearDown() override { Engine::Resources::UnloadAll(); }

    // Every line written while the scene loaded.
    Engine::LogRecorder log_;
    Engine::Scene scene_{"main"};
    const DeviceManager* manager_ = nullptr;
};

}  // namespace CatalogueTest
