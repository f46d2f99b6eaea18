/*
 * Pairs UI component classes with string names in ComponentTypes, one independent call per class.
 * The function keeps no state of its own, and no call uses the result of another.
 */
#include "engine/ui/RegisterComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

void RegisterComponents() {
    // The string is a literal, not derived from the class, so renaming the C++ type leaves the
    // registered name as it was. Changing the literal changes the name that data must use, even
    // though the code still compiles.
    ComponentTypes::Register<Canvas>("Canvas");
    ComponentTypes::Register<CanvasGroup>("CanvasGroup");
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<TextureImage>("TextureImage");
    ComponentTypes::Register<Text>("Text");
    ComponentTypes::Register<Button>("Button");
    ComponentTypes::Register<Toggle>("Toggle");
    ComponentTypes::Register<ToggleGroup>("ToggleGroup");
    ComponentTypes::Register<Dropdown>("Dropdown");
    ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentTypes::Register<LayoutElement>("LayoutElement");
}

}  // namespace Engine::UI
