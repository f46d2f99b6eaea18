/*
 * Declares static helpers that navigate with a fixed kind of transition, leaving the caller to
 * choose the page, arguments and behaviour. They keep no state and work on whichever navigator is
 * passed in.
 */
#pragma once

#include "framework/navigation/Bundle.h"
#include "framework/navigation/INavigator.h"
#include "framework/navigation/NavigationBehavior.h"
#include "framework/navigation/PageType.h"

#include <memory>

namespace MVC::App::Navigation {

// Navigation with one new transition object serving both the leaving and the arriving page.
class INavigatorExtensions {
public:
    // Static functions only, so no instance can be made.
    INavigatorExtensions() = delete;

    // An omitted behaviour means AddToStack, whatever the navigator's own default is; call
    // INavigator::Navigate without a behaviour to get that default instead.
    static void NavigateFade(INavigator& nav, const PageType& nextNavigable, std::shared_ptr<Bundle> args = nullptr,
                             NavigationBehavior behavior = NavigationBehavior::AddToStack);
    static void NavigateInstant(INavigator& nav, const PageType& nextNavigable, std::shared_ptr<Bundle> args = nullptr,
                                NavigationBehavior behavior = NavigationBehavior::AddToStack);
    static void NavigateSlideIn(INavigator& nav, const PageType& nextNavigable, std::shared_ptr<Bundle> args = nullptr,
                                NavigationBehavior behavior = NavigationBehavior::AddToStack);
    static void NavigateSlideOut(INavigator& nav, const PageType& nextNavigable, std::shared_ptr<Bundle> args = nullptr,
                                 NavigationBehavior behavior = NavigationBehavior::AddToStack);
};

}  // namespace MVC::App::Navigation
