#pragma once

#include "ar/AnchoringFollower.h"

#include <string>

namespace Engine {
class MeshRenderer;
class Transform;
class WorldText;
}  // namespace Engine

class PlaceManually;

// Once the set is placed, tells the user how far they are from its screen and whether its size
// suits that distance: a set suits a viewer between `nearFactor` and `farFactor` times its
// diagonal away (1.0 to 1.5, the common rule for 4K sets). GuidanceLayout puts the label by the set.
class ViewingDistance : public AnchoringFollower {
public:
    // "holder", "viewer" (the AR camera), "placeManually" (while the set follows the camera it is
    // not placed), "label", "nearFactor", "farFactor".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    // Finds the new set's screen.
    void HandleAnchorUpdated() override;
    // Frame loop only: after the placement modes and the camera have moved this frame.
    void LateUpdate() override;

private:
    bool IsPlaced() const;
    // The text for a distance and a diagonal in metres; the verdict goes by the figures shown.
    std::string Describe(float distance, float diagonal) const;

    Engine::Ref<Engine::Transform> viewer;
    Engine::Ref<PlaceManually> placeManually;
    Engine::Ref<Engine::WorldText> label;
    // The current set's screen, found when the set changes.
    Engine::Ref<Engine::MeshRenderer> screen;
    float nearFactor = 1.0f;
    float farFactor = 1.5f;
    // The figures the label shows, so that it is written again only when one changes.
    int shownDecimetres = -1;
    int shownInches = -1;
};
