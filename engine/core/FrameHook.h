#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// The hooks the frame loop calls on every live component that has them, each frame or each step.
enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate, OnGUI };
inline constexpr int FrameHookCount = 4;

// A set of frame hooks: those a component class overrides.
class FrameHookSet {
public:
    static constexpr FrameHookSet All() { return FrameHookSet((1u << FrameHookCount) - 1); }

    constexpr FrameHookSet() = default;
    constexpr void Add(FrameHook hook) { bits_ |= Bit(hook); }
    constexpr bool Has(FrameHook hook) const { return (bits_ & Bit(hook)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool operator==(const FrameHookSet&) const = default;

private:
    constexpr explicit FrameHookSet(unsigned bits) : bits_(static_cast<std::uint8_t>(bits)) {}
    static constexpr unsigned Bit(FrameHook hook) { return 1u << static_cast<unsigned>(hook); }

    std::uint8_t bits_ = 0;
};

// A component's place in each hook list of its scene, UnlistedSlot where it has none.
using HookSlots = std::array<std::uint32_t, FrameHookCount>;
inline constexpr std::uint32_t UnlistedSlot = UINT32_MAX;
constexpr HookSlots NoHookSlots() {
    HookSlots slots{};
    slots.fill(UnlistedSlot);
    return slots;
}

}  // namespace Engine
