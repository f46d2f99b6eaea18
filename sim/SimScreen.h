#pragma once

#include "engine/device/ScreenDevice.h"

namespace Sim {

// The simulated display. It is described as the phone is built (portrait width and height, the
// notch inset along the top edge) and reports what the current orientation makes of that: a
// landscape turn swaps width and height, and the safe area loses the inset on whichever screen
// edge the phone's top edge now lies.
class SimScreen : public Engine::ScreenDevice {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 2340;
    static constexpr int DefaultTopInset = 100;
    static constexpr float DefaultDpi = 420;
    // The longest side a phone screen may have here; a frame is width x height pixels in memory.
    static constexpr int MaxSide = 8192;

    // Portrait size; throws ArgumentError for a size that is not positive or an inset that does
    // not fit inside it.
    explicit SimScreen(int portraitWidth = DefaultWidth, int portraitHeight = DefaultHeight,
                       int topInset = DefaultTopInset, float dpi = DefaultDpi);

    int Width() const override;
    int Height() const override;
    Engine::ScreenOrientation Orientation() const override { return orientation_; }
    Engine::Rect SafeArea() const override;
    float Dpi() const override { return dpi_; }

    // The scenario's `rotate`. Only the four physical orientations are accepted (ArgumentError
    // otherwise): Unknown and AutoRotation are never what a held phone reports.
    void SetOrientation(Engine::ScreenOrientation orientation);

private:
    bool IsLandscape() const;

    int portraitWidth_;
    int portraitHeight_;
    int topInset_;
    float dpi_;
    Engine::ScreenOrientation orientation_ = Engine::ScreenOrientation::Portrait;
};

}  // namespace Sim
