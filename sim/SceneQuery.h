#pragma once

#include "sim/commands/Target.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Sim {

// Finds what scenario lines name in the running scene and reads what a person would see there.
class SceneQuery {
public:
    explicit SceneQuery(const Engine::Scene& scene) : scene_(scene) {}

    // The target.index-th object named target.name that is active in the hierarchy, in
    // depth-first scene order; nullptr when there are fewer.
    Engine::GameObject* Find(const Target& target) const;
    int CountActive(std::string_view name) const;
    // Why Find found nothing: "no active object named Row" or "only 1 active object named Row".
    std::string Missing(const Target& target) const;
    // The first active control (button, toggle, dropdown) whose own or descendant text reads
    // `text`, in depth-first order.
    Engine::GameObject* FindControlWithText(std::string_view text) const;
    // Where a finger taps the object: the centre of its rectangle in screen pixels once the UI is
    // laid out; nothing for an object that is no UI object.
    std::optional<glm::vec2> TapPoint(Engine::GameObject& object) const;
    // The texts on screen as they are drawn (active, not faded out, not clipped away by a mask), in
    // drawing order.
    std::vector<std::string> VisibleTexts() const;

    // The text on the object itself, else on its first active descendant with one, in depth-first
    // order: a UI text or a 3D label (WorldText).
    static const std::string* TextOf(const Engine::GameObject& object);
    // Active in the hierarchy, not faded to alpha 0 by the canvas groups above it, and, where the
    // object has graphics of its own, with one of them switched on (a toggle shows its check mark
    // by switching its graphic on and off).
    static bool IsVisible(const Engine::GameObject& object);
    // Whether the object has graphics and every one of them is switched off.
    static bool GraphicsOff(const Engine::GameObject& object);
    // What a touch that hit `hit` went to: the control it belongs to, else the hit itself.
    static const Engine::GameObject* Receiver(const Engine::GameObject* hit);

private:
    const Engine::Scene& scene_;
};

}  // namespace Sim
