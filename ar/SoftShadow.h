#pragma once

#include "ar/AnchoringFollower.h"

#include <glm/vec2.hpp>

namespace Engine {
class MeshRenderer;
}

// The soft shadow a placed set casts: on the wall behind a hung set, a little below it as the room
// is lit from above; on the floor or table under a standing one. It is what makes the set sit in
// the room rather than over the picture. With no surface known (manual placement) there is none.
class SoftShadow : public AnchoringFollower {
public:
    // "holder", "shadow" (a mesh renderer under the holder's anchor parent), "softness" (metres of
    // penumbra on each side of the set's outline), "drop" (metres a wall shadow falls below the set).
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void HandleAnchorUpdated() override;

private:
    Engine::Ref<Engine::MeshRenderer> shadow;
    float softness = 0.07f;
    float drop = 0.05f;
    // The outline the shadow's picture was made for.
    glm::vec2 pictureSize{0, 0};
};
