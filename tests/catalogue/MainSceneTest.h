#pragma once

// The committed content, loaded as the app loads it: the scene "main" and its DeviceManager. The
// scene's other objects stay out: the entry object's start-up needs a whole phone.

#include "ar/RegisterARTypes.h"
#include "catalogue/DeviceManager.h"
#include "catalogue/RegisterCatalogueTypes.h"
#include "framework/app/RegisterFrameworkTypes.h"
#include "shell/RegisterShellTypes.h"

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RegisterRenderTypes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace CatalogueTest {

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCatalogueTypes();
        RegisterARTypes();
        Engine::RegisterRenderTypes();
        MVC::RegisterFrameworkTypes();
        RegisterShellTypes();
        Engine::Resources::SetContentRoot(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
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
