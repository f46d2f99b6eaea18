#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The listing's header bar; its filter button opens the filter panel.
class ListingHeader : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> FilterButton;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
