#pragma once

#include "engine/core/Scene.h"

namespace Engine {

// Scene::FindFirstActive on the loaded scene; nullptr when no scene is loaded.
template <class T>
T* FindFirstActive() {
    Scene* scene = Scene::Loaded();
    return scene ? scene->FindFirstActive<T>() : nullptr;
}

}  // namespace Engine
