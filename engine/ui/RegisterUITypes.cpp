/*
 * Hands UI component classes to ComponentTypes by type alone, with no name given at the call. It
 * sits in namespace Engine, one level above the classes it registers.
 */
#include "engine/ui/RegisterUITypes.h"

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

void RegisterUITypes() {
    using namespace UI;
    // The template argument is all that is passed here. The using-directive above lets the UI
    // classes be written unqualified.
    ComponentTypes::Register<Canvas>();
    ComponentTypes::Register<CanvasGroup>();
    ComponentTypes::Register<Image>();
    ComponentTypes::Register<TextureImage>();
    ComponentTypes::Register<Text>();
    ComponentTypes::Register<Button>();
    ComponentTypes::Register<Toggle>();
    ComponentTypes::Register<ToggleGroup>();
    ComponentTypes::Register<Dropdown>();
    ComponentTypes::Register<HorizontalLayoutGroup>();
    ComponentTypes::Register<VerticalLayoutGroup>();
    ComponentTypes::Register<ContentSizeFitter>();
    ComponentTypes::Register<LayoutElement>();
    // Nothing here discovers classes by itself: a new component needs both its header included
    // above and its own line in this list.
    ComponentTypes::Register<RectMask>();
    ComponentTypes::Register<ScrollView>();
}

}  // namespace Engine
