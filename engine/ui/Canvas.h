#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace Engine::UI {

// A screen-space canvas on a root UI object. It drives its rect transform so that the rectangle
// covers the screen: world space is screen pixels (origin bottom-left, y up) and the local units
// are pixels divided by the scale factor, so authored sizes keep their look on every phone.
// Scale factor: the screen's short side divided by `referenceShortSide` (1080 by default), the
// same in portrait and landscape.
class Canvas : public Component {
public:
    float ReferenceShortSide() const { return referenceShortSide_; }
    void SetReferenceShortSide(float pixels);

    // Pixels per canvas unit, as of the last refresh.
    float ScaleFactor() const { return scaleFactor_; }
    // The screen rectangle in pixels (0, 0, width, height), as of the last refresh.
    Rect PixelRect() const { return pixelRect_; }

    // Reads the installed screen and drives the rect transform; the layout pass calls it, and runs
    // whenever the screen's size changed, so a turn of the phone takes effect in the next frame.
    // Without a screen device, or on an object that is not a root UI object, it leaves the
    // rectangle alone.
    void Refresh();

    static float ScaleFactorFor(int width, int height, float referenceShortSide);

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    float referenceShortSide_ = 1080;
    float scaleFactor_ = 1;
    Rect pixelRect_{};
};

}  // namespace Engine::UI
