#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class FieldVisitor;
}

// How the upsell hint lays itself out for one offered size; authored in the hint's table.
struct UpsellData {
    int Size = 0;  // inches
    // The hint image's local scale: the larger set's size.
    glm::vec3 Scale{1, 1, 1};
    // The image's local position while the set stands (and manual placement is off).
    glm::vec3 HorizontalPosition{0, 0, 0};
    // The label's local position, added to the image's.
    glm::vec3 TextPosition{0, 0, 0};

    // "Size", "Scale", "HorizontalPosition", "TextPosition".
    void DescribeFields(Engine::FieldVisitor& visitor);
};
