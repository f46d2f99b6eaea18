/*
 * Brings the framework up and takes it down. Start-up runs from the instance pointer through the
 * services to the window, the root navigator and the first page; tear-down releases the navigator,
 * then the services. Key events reach the navigator only through BackButtonPressed.
 */
#include "framework/app/DefaultApplication.h"

#include "framework/page/InvalidStateException.h"
#include "framework/transition/InstantTransition.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/Resources.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GuiEvent.h"
#include "engine/core/Instantiate.h"

namespace MVC::App {

namespace {
constexpr const char* WindowResourcePath = "Window";
}

void DefaultApplication::Awake() {
    // Set first, so that code run by the two hooks below can already reach Instance().
    instance = this;
    ConfigureServices();
    // Opens the first page, so the services must be configured by now.
    ConfigureView();
}

void DefaultApplication::ConfigureView() {
    auto prefab = Engine::Resources::Load<Engine::ObjectTemplate>(WindowResourcePath);
    if (!prefab) throw Page::InvalidStateException(std::string("Unable to load resource at: ") + WindowResourcePath);
    window = Engine::Instantiate(prefab->Root()).GetComponent<Window>();
    if (!window) {
        throw Page::InvalidStateException(std::string("The resource at ") + WindowResourcePath +
                                          " has no Window component on its root");
    }

    navigator = std::make_unique<RootNavigator>(nullptr, nullptr, Navigation::NavigationBehavior::AddToStack);
    // Pages build their views in this container, so it has to be set before Navigate.
    navigator->SetContainer(window->Frame.Get());
    // Read once here; changing the flag later neither adds nor removes the handler.
    if (UsesSystemBack) {
        RootNavigator* root = navigator.get();
        BackButtonPressed.Add([root] { root->HandleBackButtonPressed(); });
    }
    navigator->Navigate(InitialPage, nullptr, std::make_shared<Page::Transition::InstantTransition>(),
                        std::make_shared<Page::Transition::InstantTransition>(), false);
}

void DefaultApplication::OnGUI(const Engine::GuiEvent& event) {
    if (event == Engine::GuiEvent::KeyboardEvent("escape")) BackButtonPressed.Invoke();
}

void DefaultApplication::OnDestroy() {
    navigator.reset();
    services.reset();
}

void DefaultApplication::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("UsesSystemBack", UsesSystemBack);
}

}  // namespace MVC::App
