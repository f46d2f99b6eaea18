/*
 * Sets its object's active state on waking, from the running platform and the authored set.
 */
#include "framework/ui/PlatormSpecificActive.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"

void PlatormSpecificActive::Awake() { UpdateActive(); }

void PlatormSpecificActive::UpdateActive() {
    // With just Android in the set (1), iOS tests 1 & 2 = 0 and deactivates the object; an empty
    // set does so on both.
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::Android:
            GetGameObject().SetActive(HasPlatform(platforms, Platforms::Android));
            break;
        case Engine::RuntimePlatform::Ios: GetGameObject().SetActive(HasPlatform(platforms, Platforms::Ios)); break;
        case Engine::RuntimePlatform::Other: break;
    }
}

void PlatormSpecificActive::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("Platforms", platforms);
}
