#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

// A reference to one of the scene's components that is filled on first use: the first active
// one of its type in the scene of `from`. While there is none the lookup runs again on every use
// and the answer is nullptr, so the caller skips what needed it.
template <class T>
T* LookUp(Engine::Ref<T>& cache, const Engine::Component& from) {
    if (!cache) {
        if (const Engine::Scene* scene = from.GetGameObject().GetScene()) cache = scene->FindFirstActive<T>();
    }
    return cache.Get();
}
