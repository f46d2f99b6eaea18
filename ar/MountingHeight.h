#pragma once

#include "ar/AnchoringFollower.h"

#include <string>

namespace Engine {
class ARPlaneManager;
class MeshRenderer;
class WorldText;
}  // namespace Engine

// For a set hung on a wall, tells how high its screen's centre is above the tracked floor, and
// advises hanging it higher or lower when that is outside `lowest`..`highest` (1.0 to 1.2 m, about
// a seated viewer's eye level, `eyeLevel`). Says nothing until tracking has found the floor.
// GuidanceLayout puts the label by the set.
class MountingHeight : public AnchoringFollower {
public:
    // "holder", "planeManager", "label", "eyeLevel", "lowest", "highest".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    // Finds the new set's screen.
    void HandleAnchorUpdated() override;
    // Frame loop only: the floor is found, and the set moves, from frame to frame.
    void LateUpdate() override;

private:
    std::string Describe(int decimetres) const;

    Engine::Ref<Engine::ARPlaneManager> planeManager;
    Engine::Ref<Engine::WorldText> label;
    Engine::Ref<Engine::MeshRenderer> screen;
    float eyeLevel = 1.1f;
    float lowest = 1.0f;
    float highest = 1.2f;
    // The height the label shows, so that it is written again only when it changes.
    int shownDecimetres = -1;
};
