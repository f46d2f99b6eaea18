#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace MVC::App::Page::Transition {

// The T on the object of `child`, added to it when it has none.
template <class T>
T& GetOrAddComponent(Engine::Component& child) {
    if (T* found = child.GetComponent<T>()) return *found;
    return child.GetGameObject().AddComponent<T>();
}

}  // namespace MVC::App::Page::Transition
