#pragma once

#include "engine/core/GameObject.h"

#include <memory>

namespace Engine {

// A detached deep copy of `original`: same names, flags, transforms and authored fields, with
// references that pointed inside `original` pointing at the copy. No hooks run.
std::unique_ptr<GameObject> Clone(const GameObject& original);

// Clones `original` as the last child of `parent` (or as a root of the loaded scene) and runs
// Awake/OnEnable of its active components, depth first, before returning.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace Engine
