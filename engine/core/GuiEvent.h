#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A keyboard event as components receive it in OnGUI. The phone's back key arrives as the
// key-down of Escape.
struct GuiEvent {
    enum class Type { KeyDown, KeyUp };

    Type type = Type::KeyDown;
    std::string key;  // lower-case key name: "escape", "return", "a", ...

    // The key-down event a description names, such as "escape".
    static GuiEvent KeyboardEvent(std::string_view description) { return {Type::KeyDown, std::string(description)}; }

    bool operator==(const GuiEvent&) const = default;
};

}  // namespace Engine
