/*
 * Maps an alignment to its name; the views returned point at string literals, so they stay valid
 * for the whole run.
 */
#include "engine/ar/PlaneAlignment.h"

namespace Engine {

std::string_view ToString(PlaneAlignment alignment) {
    switch (alignment) {
        case PlaneAlignment::None: return "None";
        case PlaneAlignment::HorizontalUp: return "HorizontalUp";
        case PlaneAlignment::HorizontalDown: return "HorizontalDown";
        case PlaneAlignment::Vertical: return "Vertical";
        case PlaneAlignment::NotAxisAligned: return "NotAxisAligned";
    }
    // Reached for a value outside the enumerators, such as one cast from an integer.
    return "None";
}

}  // namespace Engine
