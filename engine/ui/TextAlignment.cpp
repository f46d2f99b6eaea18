/*
 * Converts an alignment to fractions by arithmetic on its enumerator value, so the enumerators
 * must stay in row order.
 */
#include "engine/ui/TextAlignment.h"

namespace Engine::UI {

glm::vec2 AlignmentFraction(TextAlignment alignment) {
    int index = static_cast<int>(alignment);
    // MiddleRight is 5: column 2, row 1, giving (1, 0.5).
    int column = index % 3;
    int row = index / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace Engine::UI
