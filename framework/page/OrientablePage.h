#pragma once

#include "framework/app/DefaultApplication.h"
#include "framework/page/IOrientationService.h"
#include "framework/page/Page.h"

#include "engine/core/Destroy.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/device/ScreenOrientation.h"

#include <string>
#include <utility>
#include <vector>

// A page with one view resource per screen orientation. It builds the view that fits the
// orientation last reported, and rebuilds it in place when the screen turns while it is shown.
// It listens to the application's orientation service from its construction until it goes, and
// fetches the service again at each view it builds, so a service gone first is never touched.
template <std::derived_from<MVC::App::Page::PageView> T>
class OrientablePage : public MVC::App::Page::Page<T> {
public:
    OrientablePage() {
        auto* service = OrientationService();
        if (!service) {
            throw Engine::NullReferenceError(
                "OrientablePage: no IOrientationService is registered in the application's services");
        }
        orientationChange = service->OnOrientationChange().Subscribe(this, &OrientablePage::HandleOrientationEvent);
    }

    // Picks the resource for the service's last known orientation first; without the service, the
    // one for the orientation its last event reported.
    void CreateView(Engine::RectTransform* container) override {
        if (auto* service = OrientationService()) UpdateViewResourcePath(service->LastKnownOrientation());
        MVC::App::Page::Page<T>::CreateView(container);
    }

protected:
    // Orientation to resource path, in insertion order: the first entry stands in for every
    // orientation the page has no better entry for.
    using ViewResourceTable = std::vector<std::pair<Engine::ScreenOrientation, std::string>>;
    ViewResourceTable ViewResources;

private:
    static MVC::Examples::Services::IOrientationService* OrientationService() {
        return MVC::App::DefaultApplication::FindService<MVC::Examples::Services::IOrientationService>();
    }

    void UpdateViewResourcePath(Engine::ScreenOrientation orientation) {
        const std::string* path = Find(MapOrientationToAvailable(orientation));
        this->ViewResourcePath = path ? *path : std::string();
    }

    void HandleOrientationEvent(Engine::ScreenOrientation orientation) {
        UpdateViewResourcePath(orientation);
        if (!this->IsViewLoaded()) {
            Engine::Log::Info("Handle Orientation Event called without View");
            return;
        }
        // A page on its way out keeps the view its outro runs on; it is rebuilt when shown again.
        if (this->IsHiding()) return;
        Engine::GameObject& old = this->View->GetGameObject();
        Engine::RectTransform* container = old.Parent() ? old.Parent()->GetRectTransform() : nullptr;
        Engine::Destroy(old);
        MVC::App::Page::Page<T>::CreateView(container);
        this->SetViewInteractable(true);
    }

    Engine::ScreenOrientation MapOrientationToAvailable(Engine::ScreenOrientation orientation) const {
        using Engine::ScreenOrientation;
        if (Find(orientation)) return orientation;
        switch (orientation) {
            case ScreenOrientation::Portrait:
            case ScreenOrientation::PortraitUpsideDown:
                return FirstAvailable(ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown);
            case ScreenOrientation::LandscapeLeft:
            case ScreenOrientation::LandscapeRight:
                return FirstAvailable(ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight);
            default: return FirstKey();
        }
    }

    Engine::ScreenOrientation FirstAvailable(Engine::ScreenOrientation preferred,
                                             Engine::ScreenOrientation second) const {
        if (Find(preferred)) return preferred;
        if (Find(second)) return second;
        return FirstKey();
    }

    Engine::ScreenOrientation FirstKey() const {
        if (ViewResources.empty()) {
            throw Engine::InvalidOperationError(this->ClassName() +
                                                ": the page has no view resources for any orientation");
        }
        return ViewResources.front().first;
    }

    const std::string* Find(Engine::ScreenOrientation orientation) const {
        for (const auto& [key, path] : ViewResources) {
            if (key == orientation) return &path;
        }
        return nullptr;
    }

    Engine::Subscription orientationChange;
};
