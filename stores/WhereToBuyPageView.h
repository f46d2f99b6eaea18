#pragma once

#include "framework/page/PageView.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

// The where-to-buy page as authored in "WhereToBuyPagePortrait" and "WhereToBuyPageLandscape".
// A resource may leave out the HamburgerButton. The NavigationModal is the directions prompt,
// authored transparent and taking no input; it names the store it leads to. SizeNoticeText says
// when the size asked for is not sold in stores, SearchStatusText where the store search stands,
// in StatusColor, or in WarningColor when the shopper has something to do.
class WhereToBuyPageView : public MVC::App::Page::PageView {
public:
    Engine::Ref<Engine::UI::Image> TVImage;
    Engine::Ref<Engine::UI::Text> ProductIDText;
    Engine::Ref<Engine::UI::Text> ProductNameText;
    Engine::Ref<Engine::UI::Text> ProductDescriptionText;
    Engine::Ref<Engine::UI::ToggleGroup> SizeChooserToggleGroup;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> SizeChooserLayout;
    Engine::Ref<Engine::UI::Button> SearchButton;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> LocationsLayout;
    Engine::Ref<Engine::UI::Button> HamburgerButton;
    Engine::Ref<Engine::UI::Button> CloseButton;
    Engine::Ref<Engine::UI::CanvasGroup> NavigationModal;
    Engine::Ref<Engine::UI::Button> NavigationModalClose;
    Engine::Ref<Engine::UI::Button> ProceedButton;
    Engine::Ref<Engine::UI::Text> NavigationModalStoreText;
    Engine::Ref<Engine::UI::Text> NavigationModalAddressText;
    Engine::Ref<Engine::UI::Text> SizeNoticeText;
    Engine::Ref<Engine::UI::Text> SearchStatusText;
    Engine::Color StatusColor = Engine::Color::White();
    Engine::Color WarningColor = Engine::Color::White();

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
