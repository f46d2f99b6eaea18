#pragma once

#include "engine/core/FrameHook.h"

#include <concepts>
#include <typeindex>

namespace Engine {

class Component;
struct GuiEvent;

// Which frame hooks each component class overrides, learnt once per class where code names the
// class (AddComponent<T>, the component class registry). The scene lists a component only for
// those hooks; a component of a class never named there is listed for all of them.
class HookOverrides {
public:
    template <class T>
    static void Learn() {
        static const bool learnt = (Remember(typeid(T), Of<T>()), true);
        (void)learnt;
    }

    // Left out is only a hook that T inherits from Component unchanged. An override this cannot
    // name (a protected or private one) still counts as an override.
    template <class T>
    static constexpr FrameHookSet Of() {
        FrameHookSet hooks;
        // clang-format off
        if (!requires { { &T::FixedUpdate } -> std::same_as<void (Component::*)()>; }) hooks.Add(FrameHook::FixedUpdate);
        if (!requires { { &T::Update } -> std::same_as<void (Component::*)()>; }) hooks.Add(FrameHook::Update);
        if (!requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; }) hooks.Add(FrameHook::LateUpdate);
        if (!requires { { &T::OnGUI } -> std::same_as<void (Component::*)(const GuiEvent&)>; }) hooks.Add(FrameHook::OnGUI);
        // clang-format on
        return hooks;
    }

    // The hooks of the component's class as learnt; all of them for a class not learnt.
    static FrameHookSet Of(const Component& component);

private:
    static void Remember(std::type_index type, FrameHookSet hooks);
};

}  // namespace Engine
