#pragma once

#include "stores/Location.h"
#include "stores/LocationView.h"

#include "framework/navigation/Bundle.h"
#include "framework/page/ViewController.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <memory>
#include <string>

// One store of the where-to-buy page's list of nearby stores. It builds its row from "Location"
// in the container it is given and fills in the store's name, address and distance; a tap on the
// row raises OnClick with the store's directions link. The row is the container's to destroy.
class LocationController : public MVC::App::Page::ViewController<LocationView> {
public:
    static constexpr const char* DataKey = "DATA";          // the store (std::shared_ptr<const Location>)
    static constexpr const char* ParentKey = "PARENT";      // the container's rect transform
    static constexpr const char* DistanceKey = "DISTANCE";  // whole kilometres (std::int32_t)

    using LocationClickEvent = Engine::Event<const std::string&>;
    LocationClickEvent OnClick;

    // All three keys must be present (an Engine::ArgumentError otherwise); a DATA that is no
    // store or a DISTANCE that is no integer is an Engine::InvalidCastError. A PARENT that is no
    // rect transform puts the row at the top of the scene.
    explicit LocationController(const MVC::App::Navigation::Bundle& args);

private:
    void HandleClick();

    Engine::Ref<Engine::RectTransform> parent;
    std::shared_ptr<const Location> store;
    Engine::Subscription clickSubscription;
};
