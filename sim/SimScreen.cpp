/*
 * Stores the phone's portrait size and one orientation, and derives width, height and safe area
 * from them on each query, so nothing else needs updating when the phone turns. Values that would
 * break those results are refused with an ArgumentError in the constructor and SetOrientation.
 */
#include "sim/SimScreen.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Sim {

using Engine::ScreenOrientation;

SimScreen::SimScreen(int portraitWidth, int portraitHeight, int topInset, float dpi)
    : portraitWidth_(portraitWidth), portraitHeight_(portraitHeight), topInset_(topInset), dpi_(dpi) {
    if (portraitWidth <= 0 || portraitHeight <= 0) {
        throw Engine::ArgumentError(
            fmt::format("SimScreen: size {}x{} is not positive", portraitWidth, portraitHeight));
    }
    // One check covers all orientations: the inset is always taken off portraitHeight_, which is
    // the width in landscape, so the safe area keeps a positive size.
    if (topInset < 0 || topInset >= portraitHeight) {
        throw Engine::ArgumentError(
            fmt::format("SimScreen: top inset {} does not fit a screen {} pixels high", topInset, portraitHeight));
    }
    // Written as a negation so that NaN is refused too; `dpi <= 0` would let it through.
    if (!(dpi > 0)) throw Engine::ArgumentError(fmt::format("SimScreen: dpi {} is not positive", dpi));
}

bool SimScreen::IsLandscape() const {
    return orientation_ == ScreenOrientation::LandscapeLeft || orientation_ == ScreenOrientation::LandscapeRight;
}

int SimScreen::Width() const { return IsLandscape() ? portraitHeight_ : portraitWidth_; }
int SimScreen::Height() const { return IsLandscape() ? portraitWidth_ : portraitHeight_; }

Engine::Rect SimScreen::SafeArea() const {
    const auto width = static_cast<float>(Width());
    const auto height = static_cast<float>(Height());
    const auto inset = static_cast<float>(topInset_);
    // Screen space has y up, so the top edge is at y = height.
    switch (orientation_) {
        // For a 1080x2400 phone with an inset of 80, upside down gives {0, 80, 1080, 2320},
        // landscape left {80, 0, 2320, 1080}, landscape right {0, 0, 2320, 1080} and portrait {0,
        // 0, 1080, 2320}.
        case ScreenOrientation::PortraitUpsideDown: return {0, inset, width, height - inset};
        case ScreenOrientation::LandscapeLeft: return {inset, 0, width - inset, height};
        case ScreenOrientation::LandscapeRight: return {0, 0, width - inset, height};
        default: return {0, 0, width, height - inset};
    }
}

void SimScreen::SetOrientation(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown:
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight: orientation_ = orientation; return;
        // A refused value leaves the current orientation unchanged.
        default:
            throw Engine::ArgumentError(
                fmt::format("SimScreen: cannot turn the phone to '{}'", Engine::ToString(orientation)));
    }
}

}  // namespace Sim
