#pragma once

#include "framework/navigation/Bundle.h"
#include "framework/navigation/NavigationBehavior.h"
#include "framework/navigation/PageType.h"

#include <memory>

namespace Engine {
class RectTransform;
}

namespace MVC::App::Page::Transition {
class ITransition;
}

namespace MVC::App::Navigation {

// Shows one page at a time in its container and keeps the pages it has shown on a stack.
// A missing intro uses the navigator's default; a missing outro uses the intro.
class INavigator {
public:
    using TransitionPtr = std::shared_ptr<Page::Transition::ITransition>;

    virtual ~INavigator() = default;

    // The UI rectangle in which the navigator's pages build their views.
    virtual Engine::RectTransform* Container() const = 0;
    // With the navigator's default behaviour.
    virtual void Navigate(const PageType& nextNavigable, std::shared_ptr<Bundle> args = nullptr,
                          TransitionPtr introTransition = nullptr, TransitionPtr outroTransition = nullptr,
                          bool overrideSameType = false) = 0;
    virtual void Navigate(const PageType& nextNavigable, NavigationBehavior behavior,
                          std::shared_ptr<Bundle> args = nullptr, TransitionPtr introTransition = nullptr,
                          TransitionPtr outroTransition = nullptr, bool overrideSameType = false) = 0;
    virtual void Back(TransitionPtr intro = nullptr, TransitionPtr outro = nullptr) = 0;
    // The system back key.
    virtual bool HandleBackButtonPressed() = 0;
};

}  // namespace MVC::App::Navigation
