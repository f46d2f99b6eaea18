#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

// Sits at the root of every television template: the set's table stand and where the set sits
// inside the holder's anchor parent, whose origin lies on the surface the set is put on. All three
// are authored per template, for that model and size.
class TVAnchoringController : public Engine::Component {
public:
    // Hung on a wall: the stand is hidden. The TV holder calls both.
    void SetupForVertical();
    // Standing: the stand is shown.
    void SetupForHorizontal();

    // The local position when hanging (and always in manual placement): the back of the panel on
    // the wall.
    glm::vec3 GetVerticalAnchorPoint() const { return verticalPosition; }
    // The local position when standing: the stand's feet on the floor or table.
    glm::vec3 GetHorizontalAnchorPoint() const { return horizontalPosition; }

    // "stand", "verticalPosition", "horizontalPosition".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

private:
    // A template without a stand hangs and stands alike.
    void ShowStand(bool shown);

    Engine::Ref<Engine::GameObject> stand;
    glm::vec3 verticalPosition{0, 0, 0};
    glm::vec3 horizontalPosition{0, 0, 0};
};
