/*
 * Asks the application, then its root navigator, for the current page and stops at the first one
 * missing.
 */
#include "sim/AppProbe.h"

#include "framework/app/DefaultApplication.h"

namespace Sim {

AppProbe::TopPage AppProbe::Top() {
    const MVC::App::DefaultApplication* app = MVC::App::DefaultApplication::Instance();
    // A default TopPage already carries the state NoApplication.
    if (!app) return {};
    const MVC::App::DefaultApplication::RootNavigator* navigator = app->Navigator();
    // A missing navigator becomes an empty page type, so it reports NoPage just as a navigator
    // without a page does.
    const MVC::App::Navigation::PageType page = navigator ? navigator->CurrentPage() : MVC::App::Navigation::PageType();
    if (!page) return {Page::NoPage, ""};
    return {Page::Shown, page.ClassName()};
}

}  // namespace Sim
