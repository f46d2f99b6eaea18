#pragma once

#include "framework/page/View.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One store row of the where-to-buy page, as authored in "Location", with a canvas group on its
// own object. Whatever alpha and input the resource gives the row, it shows and takes touches
// from the end of the frame it was made in.
class LocationView : public MVC::Core::View {
public:
    Engine::Ref<Engine::UI::Button> LocationButton;
    Engine::Ref<Engine::UI::Text> StorenameText;
    Engine::Ref<Engine::UI::Text> AddressText;
    Engine::Ref<Engine::UI::Text> DistanceText;

    // Waits for the end of the frame, then makes the canvas group opaque and touchable.
    Engine::Routine MakeVisible();

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
};
