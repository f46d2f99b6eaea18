#pragma once

#include "framework/app/IApplication.h"
#include "framework/app/IServiceProvider.h"
#include "framework/app/Window.h"
#include "framework/navigation/PageType.h"
#include "framework/navigation/StackNavigator.h"
#include "framework/page/IPage.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace MVC::App {

// The scene component that starts the page framework. When the engine creates it, it records
// itself as the Instance, lets the concrete application fill the service registry, builds the
// window and the root navigator and opens InitialPage. The back key raises BackButtonPressed.
class DefaultApplication : public Engine::Component, public IApplication {
public:
    using RootNavigator = Navigation::StackNavigator<Page::IPage>;

    Content::Services::IServiceProvider* Services() const override { return services.get(); }

    // When true (set in the scene), the back key drives the root navigator.
    bool UsesSystemBack = false;
    // Raised on each press of the back key, whatever UsesSystemBack says.
    Engine::Event<> BackButtonPressed;

    // The application whose start-up ran last; nullptr once it is destroyed.
    static DefaultApplication* Instance() { return instance.Get(); }

    // The service registered under T in the running application's registry, fetched at each use
    // (see IServiceProvider): nullptr while there is no application or registry, or when the
    // registry holds no such service, which the registry logs.
    template <class T>
    static T* FindService() {
        const DefaultApplication* application = Instance();
        Content::Services::IServiceProvider* registry = application ? application->Services() : nullptr;
        return registry ? registry->Get<T>() : nullptr;
    }

    // The root navigator and the window, once start-up has built them.
    RootNavigator* Navigator() const { return navigator.get(); }
    Window* GetWindow() const { return window.Get(); }

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    DefaultApplication() = default;

    // Start-up: Instance, ConfigureServices, ConfigureView, in this order. Overrides call it.
    void Awake() override;
    // Does nothing here; a concrete application creates its registry and hands it to SetServices.
    virtual void ConfigureServices() {}
    // Instantiates "Window", creates the root navigator in its frame and opens InitialPage at once.
    virtual void ConfigureView();

    void SetServices(std::unique_ptr<Content::Services::IServiceProvider> registry) { services = std::move(registry); }

    void OnGUI(const Engine::GuiEvent& event) override;
    // Pages go before the scene does, while the scene components their destructors reach still exist.
    void OnDestroy() override;

    // The page opened at start-up; the concrete application sets it before start-up runs.
    Navigation::PageType InitialPage;

private:
    static inline Engine::Ref<DefaultApplication> instance;

    std::unique_ptr<Content::Services::IServiceProvider> services;
    Engine::Ref<Window> window;
    std::unique_ptr<RootNavigator> navigator;
};

}  // namespace MVC::App
