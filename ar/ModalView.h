#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ModalData;

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

// A card over the AR view with a title, a text and either buttons or an icon. The AR page shows
// and hides it and listens to its negative button; what it says comes from its view.
class ModalView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> BackgroundImage;
    Engine::Ref<Engine::UI::Text> Title;
    Engine::Ref<Engine::UI::Text> Body;
    Engine::Ref<Engine::UI::Button> PositiveButton;
    Engine::Ref<Engine::UI::Button> NegativeButton;
    Engine::Ref<Engine::UI::Button> ModalButton;
    Engine::Ref<Engine::GameObject> ButtonsHolder;
    Engine::Ref<Engine::GameObject> ImageHolder;

    // Takes the texts and the background colour, and shows the icon or the buttons.
    void LoadFromData(const ModalData& data);

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
