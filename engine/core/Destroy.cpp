/*
 * Forwards a destroy request to the scene holding the object, or the component's object; without a
 * scene the call does nothing.
 */
#include "engine/core/Destroy.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

void Destroy(GameObject& object) {
    if (Scene* scene = object.GetScene()) scene->Destroy(object);
}

void Destroy(Component& component) {
    if (Scene* scene = component.GetGameObject().GetScene()) scene->Destroy(component);
}

}  // namespace Engine
