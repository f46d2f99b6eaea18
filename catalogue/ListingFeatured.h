#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The featured-line banner above the list. What it shows is authored in the view; no code reads or
// changes it.
class ListingFeatured : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> BackgroundImage;
    Engine::Ref<Engine::UI::Text> Title;
    Engine::Ref<Engine::UI::Text> Description;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
