#pragma once

#include "stores/RegisterStoresTypes.h"

#include "ar/RegisterARTypes.h"
#include "catalogue/RegisterCatalogueTypes.h"
#include "framework/app/RegisterFrameworkTypes.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RegisterUITypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace StoresTests {

// A scene with a frame loop, the project's content (the catalogue with its television templates)
// and a container to build rows in.
class RowTestBed : public ::testing::Test {
protected:
    RowTestBed() {
        Engine::RegisterUITypes();
        MVC::RegisterFrameworkTypes();
        Engine::RegisterRenderTypes();
        RegisterCatalogueTypes();
        RegisterARTypes();
        RegisterStoresTypes();
        Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
        container.GetGameObject().AddComponent<Engine::UI::Canvas>();
    }
    ~RowTestBed() override {
        loop.reset();
        scene.reset();
        Engine::Resources::UnloadAll();
    }

    // The row the container's child number `index` is.
    Engine::GameObject& Row(std::size_t index) const { return *container.GetGameObject().Children().at(index); }
    // The roots of the scene named `name`: where a view given no container goes.
    std::vector<Engine::GameObject*> RootsNamed(const std::string& name) const {
        std::vector<Engine::GameObject*> roots;
        for (const auto& root : scene->Roots()) {
            if (root->Name() == name) roots.push_back(root.get());
        }
        return roots;
    }

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>("rows");
    std::unique_ptr<Engine::FrameLoop> loop = std::make_unique<Engine::FrameLoop>(*scene);
    Engine::RectTransform& container =
        *scene->CreateObject("Container", Engine::GameObject::Kind::UI).GetRectTransform();
};

}  // namespace StoresTests
