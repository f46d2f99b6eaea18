#pragma once

#include "ar/AnchoringFollower.h"

#include <optional>

namespace Engine {
class ARPlaneManager;
class WorldText;
struct ARPlane;
}  // namespace Engine

// Warns when a hung set is wider than the wall it hangs on, as far as tracking has found that wall.
// The label sits on the wall below the set, under the viewing distance.
class WallFit : public AnchoringFollower {
public:
    // "holder", "planeManager", "label".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    // Measures the set and puts the label below it.
    void HandleAnchorUpdated() override;
    // Frame loop only: planes grow and the set moves from frame to frame.
    void LateUpdate() override;

private:
    // The tracked wall whose found part holds the set's anchor point, or nullptr.
    const Engine::ARPlane* FindWall() const;
    // The width of the wall's found part across it, metres.
    static float WallWidth(const Engine::ARPlane& wall);

    Engine::Ref<Engine::ARPlaneManager> planeManager;
    Engine::Ref<Engine::WorldText> label;
    // The current set's width, metres, while it hangs.
    std::optional<float> setWidth;
    // The wall's width the label shows, in centimetres, so that it is written again only on change.
    int shownWallCentimetres = -1;
};
