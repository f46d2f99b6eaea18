/*
 * Fixes the axis of LayoutGroup to vertical and adds nothing else.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

}  // namespace Engine::UI
