#pragma once

#include "stores/SizeOptionView.h"

#include "framework/navigation/Bundle.h"
#include "framework/page/ViewController.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

// One selectable size of the where-to-buy page's size chooser. It builds its view from
// "SizeOption" in the container it is given, puts the view's toggle in the page's group, labels
// it with the size and passes on every change of the toggle. The view is the container's to
// destroy.
class SizeOptionController : public MVC::App::Page::ViewController<SizeOptionView> {
public:
    static constexpr const char* SizeKey = "SIZE";      // the Device (std::shared_ptr<Device>)
    static constexpr const char* GroupKey = "GROUP";    // the toggle group
    static constexpr const char* ParentKey = "PARENT";  // the container's rect transform

    // Raised with the toggle's new state whenever it changes.
    using ToggleEvent = Engine::Event<bool>;
    ToggleEvent OnToggleChanged;

    // All three keys must be present (an Engine::ArgumentError otherwise). A SIZE that is no
    // Device gives the inch mark alone as the label; a GROUP that is no toggle group leaves the
    // toggle ungrouped; a PARENT that is no rect transform puts the view at the top of the scene.
    explicit SizeOptionController(const MVC::App::Navigation::Bundle& args);

    // Turns the toggle off, then on: listeners hear the on state even when it was on already,
    // and the option that was on in the group hears it go off.
    void ManualSelect();

private:
    void HandleToggleChanged(bool isOn);

    Engine::Ref<Engine::RectTransform> parent;
    Engine::Subscription toggleSubscription;
};
