#pragma once

#include "engine/content/Picture.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

// One size in the AR view's size selector: its label, its background and, on the drop-down's
// current size, the arrow. Sits at the root of the selector's button template; all fields are
// authored there.
class DeviceSizeButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> SizeText;
    Engine::Ref<Engine::UI::Image> Arrow;
    // The arrow while the button is not selected (the drop-down can open) and while it is.
    std::shared_ptr<Engine::Picture> ArrowOpen;
    std::shared_ptr<Engine::Picture> ArrowClose;
    Engine::Ref<Engine::UI::Image> Background;
    std::shared_ptr<Engine::Picture> BackgroundSelected;
    std::shared_ptr<Engine::Picture> BackgroundUnselected;
    Engine::Ref<Engine::UI::Button> Button;

    // Shows the arrow's object on the button that opens and closes the drop-down. The selector
    // calls both.
    void SetIsToggle(bool isToggle);
    void SetSelected(bool isSelected);

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
