#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <vector>

// Turns its object about its own up axis as two fingers twist on the screen: counter-clockwise on
// the screen turns it counter-clockwise seen from above, by the same angle. The TV holder adds it
// while the set stands and removes it when the set is hung.
class TwoTouchRotate : public Engine::Component {
public:
    static constexpr int TouchesRequired = 2;

protected:
    // Frame loop only.
    void Update() override;

private:
    // Degrees from this frame's finger-to-finger vector back to the previous frame's; fingers are
    // paired by their place in the touch list.
    float GetFingerRotationDifference() const;
    void RotateAboutVerticalAxis(float amt);
    void PrepareTouchesForNextFrame();

    // Every touch of the previous frame, in list order; its storage is reused from frame to frame.
    std::vector<glm::vec2> prevTouches;
};
