/*
 * Fixes the inherited layout group's main axis to horizontal, which makes a row.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

}  // namespace Engine::UI
