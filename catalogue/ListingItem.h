#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

// One entry of the listing: a model line's picture and name, the main button and a row of size
// buttons, each made from ButtonPrefab (a button with a text on it or beneath it).
class ListingItem : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> ButtonHolder;
    Engine::Ref<Engine::UI::Button> ViewInSpaceButton;
    Engine::Ref<Engine::UI::Text> Title;
    std::shared_ptr<Engine::ObjectTemplate> ButtonPrefab;
    Engine::Ref<Engine::UI::Image> Image;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
