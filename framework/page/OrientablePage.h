#pragma once

#include "framework/app/DefaultApplication.h"
#include "framework/page/IOrientationService.h"
#include "framework/page/Page.h"

#include "engine/core/Destroy.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/device/ScreenOrientation.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A page with one view resource per screen orientation. It builds the view that fits the
// orientation last reported, and rebuilds it in place when the screen turns while it is shown.
// The orientation service comes from the application's registry at construction.
template <std::derived_from<MVC::App::Page::PageView> T>
class OrientablePage : public MVC::App::Page::Page<T> {
public:
    OrientablePage() {
        using MVC::Examples::Services::IOrientationService;
        auto* application = MVC::App::DefaultApplication::Instance();
        auto* registry = application ? application->Services() : nullptr;
        _orientationService = registry ? registry->template Get<IOrientationService>() : nullptr;
        if (!_orientationService) {
            throw Engine::NullReferenceError(
                "OrientablePage: no IOrientationService is registered in the application's services");
        }
        if (auto* object = dynamic_cast<Engine::Object*>(_orientationService)) serviceAlive = object->LivenessToken();
        _orientationService->OnOrientationChange().Add(this, &OrientablePage::HandleOrientationEvent);
    }

    ~OrientablePage() override {
        if (_orientationService && (!serviceAlive || !serviceAlive->expired())) {
            _orientationService->OnOrientationChange().Remove(this, &OrientablePage::HandleOrientationEvent);
        }
    }

    // Picks the resource for the service's last known orientation first.
    void CreateView(Engine::RectTransform* container) override {
        UpdateViewResourcePath(_orientationService->LastKnownOrientation());
        MVC::App::Page::Page<T>::CreateView(container);
    }

protected:
    // Orientation to resource path, in insertion order: the first entry stands in for every
    // orientation the page has no better entry for.
    using ViewResourceTable = std::vector<std::pair<Engine::ScreenOrientation, std::string>>;
    ViewResourceTable ViewResources;

private:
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
            default:
                return FirstKey();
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

    MVC::Examples::Services::IOrientationService* _orientationService = nullptr;
    // Set when the service is a scene object, which may be gone before the page is.
    std::optional<std::weak_ptr<bool>> serviceAlive;
};
