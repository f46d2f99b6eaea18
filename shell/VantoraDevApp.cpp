/*
 * Starts the app as VantoraApp does, but takes the first page from testStartingPage, looked up by
 * name in the page registry.
 */
#include "shell/VantoraDevApp.h"

#include "shell/VantoraServiceProvider.h"

#include "analytics/Analytics.h"
#include "framework/navigation/PageTypeRegistry.h"

#include "engine/core/FieldVisitor.h"

MVC::App::Navigation::PageType VantoraDevApp::ResolveStartingPage(std::string_view name) {
    return MVC::App::Navigation::PageTypeRegistry::FindByTypeName(name);
}

void VantoraDevApp::Awake() {
    Analytics::Initialize();
    // The name is resolved here, once, so the field must be filled and the page types registered
    // before Awake; a later change has no effect on InitialPage.
    InitialPage = ResolveStartingPage(testStartingPage);
    DefaultApplication::Awake();
}

void VantoraDevApp::ConfigureServices() {
    SetServices(MVC::Content::Services::PreregisteredServiceProvider::Create<VantoraServiceProvider>());
}

void VantoraDevApp::DescribeFields(Engine::FieldVisitor& visitor) {
    DefaultApplication::DescribeFields(visitor);
    visitor.Field("testStartingPage", testStartingPage);
}
