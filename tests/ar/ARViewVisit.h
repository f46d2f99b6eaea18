#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <string_view>

namespace ARViewVisit {

// From the app's start to the AR view of the Aurora OLED at 75 inches in the living room, with the
// storage permission held and the first visit's help closed, a wall in sight.
inline constexpr const char* ToTheARView = R"(permission storage granted
room living-room
start
tap NextButton
wait 1
tap NextButton
wait 1
tap SizeButton#10
wait 1
tap DoneButton
wait 1.5
)";

// The first object of that name in the scene, depth first, active or not; nullptr when none is.
inline Engine::GameObject* Named(const Engine::Scene& scene, std::string_view name) {
    for (const auto& root : scene.Roots()) {
        for (auto* transform : root->GetComponentsInChildren<Engine::Transform>(true)) {
            if (transform->GetGameObject().Name() == name) return &transform->GetGameObject();
        }
    }
    return nullptr;
}

}  // namespace ARViewVisit
