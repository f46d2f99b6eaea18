#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace Engine {

// Scene::FindFirstActive on the loaded scene; nullptr when no scene is loaded.
template <class T>
T* FindFirstActive() {
    Scene* scene = Scene::Loaded();
    return scene ? scene->FindFirstActive<T>() : nullptr;
}

// What `cache` refers to, else the loaded scene's first active T, which `cache` then keeps: a
// component found on first use, and looked for again on each use while there is none.
template <class T>
T* FindFirstActive(Ref<T>& cache) {
    if (!cache) cache = FindFirstActive<T>();
    return cache.Get();
}

}  // namespace Engine
