/*
 * Starts analytics and chooses OnboardPage before the base Awake runs, and supplies the app's
 * service registry when ConfigureServices is called.
 */
#include "shell/VantoraApp.h"

#include "shell/OnboardPage.h"
#include "shell/VantoraServiceProvider.h"

#include "analytics/Analytics.h"

void VantoraApp::Awake() {
    Analytics::Initialize();
    InitialPage = MVC::App::Navigation::PageType::Of<OnboardPage>();
    DefaultApplication::Awake();
}

void VantoraApp::ConfigureServices() {
    SetServices(MVC::Content::Services::PreregisteredServiceProvider::Create<VantoraServiceProvider>());
}
