#pragma once

namespace Engine {

class Component;
class GameObject;

// Destroys at the end of the frame, through the scene the object is in; nothing happens to an
// object outside a scene.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace Engine
