#pragma once

namespace Engine {
class RectTransform;
}

namespace MVC::Util {

// Layout shorthands for a UI rectangle.
class UiUtilities {
public:
    UiUtilities() = delete;

    // Unit scale, zero position, anchors (0, 0) to (1, 1), zero offsets: fills the parent.
    static void MatchParent(Engine::RectTransform& moduleTransform);
    // As MatchParent across, keeping the vertical anchors.
    static void MatchParentWidth(Engine::RectTransform& moduleTransform);
    static void SetHeight(Engine::RectTransform& moduleTransform, float height);
    static void SetWidth(Engine::RectTransform& moduleTransform, float width);
    static void SetTop(Engine::RectTransform& moduleTransform, float top);
    static void SetBottom(Engine::RectTransform& moduleTransform, float bottom);
};

}  // namespace MVC::Util
