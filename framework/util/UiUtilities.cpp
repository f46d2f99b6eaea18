/*
 * Places UI rectangles by writing their anchors, offsets and size delta. The two MatchParent
 * functions reset scale and position and overwrite both offsets, while the four setters change one
 * component and write the other back as read. Call SetTop or SetBottom after a match, since the
 * match discards earlier values.
 */
#include "framework/util/UiUtilities.h"

#include "engine/core/RectTransform.h"

namespace MVC::Util {
namespace {

void ResetPlacement(Engine::RectTransform& rect) {
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalPosition({0, 0, 0});
}

}  // namespace

void UiUtilities::MatchParent(Engine::RectTransform& moduleTransform) {
    ResetPlacement(moduleTransform);
    moduleTransform.SetAnchorMin({0, 0});
    moduleTransform.SetAnchorMax({1, 1});
    moduleTransform.SetOffsetMin({0, 0});
    moduleTransform.SetOffsetMax({0, 0});
}

void UiUtilities::MatchParentWidth(Engine::RectTransform& moduleTransform) {
    ResetPlacement(moduleTransform);
    moduleTransform.SetAnchorMin({0, moduleTransform.AnchorMin().y});
    moduleTransform.SetAnchorMax({1, moduleTransform.AnchorMax().y});
    // The vertical offsets are zeroed too, although the vertical anchors are kept.
    moduleTransform.SetOffsetMin({0, 0});
    moduleTransform.SetOffsetMax({0, 0});
}

void UiUtilities::SetHeight(Engine::RectTransform& moduleTransform, float height) {
    moduleTransform.SetSizeDelta({moduleTransform.SizeDelta().x, height});
}

void UiUtilities::SetWidth(Engine::RectTransform& moduleTransform, float width) {
    moduleTransform.SetSizeDelta({width, moduleTransform.SizeDelta().y});
}

// The value is stored as given, with no change of sign.
void UiUtilities::SetTop(Engine::RectTransform& moduleTransform, float top) {
    moduleTransform.SetOffsetMax({moduleTransform.OffsetMax().x, top});
}

void UiUtilities::SetBottom(Engine::RectTransform& moduleTransform, float bottom) {
    moduleTransform.SetOffsetMin({moduleTransform.OffsetMin().x, bottom});
}

}  // namespace MVC::Util
