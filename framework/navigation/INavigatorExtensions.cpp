/*
 * Offers four shorthands for navigating with a particular transition. Each fetches its transition
 * from DefaultTransitions and forwards to the navigator's overload that takes an explicit
 * behaviour, so the navigator's default behaviour plays no part.
 */
#include "framework/navigation/INavigatorExtensions.h"

#include "framework/transition/DefaultTransitions.h"

namespace MVC::App::Navigation {

using Page::Transition::DefaultTransitions;

void INavigatorExtensions::NavigateFade(INavigator& nav, const PageType& nextNavigable, std::shared_ptr<Bundle> args,
                                        NavigationBehavior behavior) {
    // The null outro makes the navigator reuse the intro, so both pages share this one transition
    // object. The final false is overrideSameType, which these shorthands do not let a caller
    // change.
    nav.Navigate(nextNavigable, behavior, std::move(args), DefaultTransitions::Fade(), nullptr, false);
}

void INavigatorExtensions::NavigateInstant(INavigator& nav, const PageType& nextNavigable, std::shared_ptr<Bundle> args,
                                           NavigationBehavior behavior) {
    nav.Navigate(nextNavigable, behavior, std::move(args), DefaultTransitions::Instant(), nullptr, false);
}

void INavigatorExtensions::NavigateSlideIn(INavigator& nav, const PageType& nextNavigable, std::shared_ptr<Bundle> args,
                                           NavigationBehavior behavior) {
    nav.Navigate(nextNavigable, behavior, std::move(args), DefaultTransitions::SlideIn(), nullptr, false);
}

void INavigatorExtensions::NavigateSlideOut(INavigator& nav, const PageType& nextNavigable,
                                            std::shared_ptr<Bundle> args, NavigationBehavior behavior) {
    // Despite its name, the slide-out is passed as the intro; it reaches the leaving page through
    // the same null-outro rule.
    nav.Navigate(nextNavigable, behavior, std::move(args), DefaultTransitions::SlideOut(), nullptr, false);
}

}  // namespace MVC::App::Navigation
