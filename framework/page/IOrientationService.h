#pragma once

#include "framework/app/IService.h"
#include "framework/page/OrientationChangeEvent.h"

#include "engine/device/ScreenOrientation.h"

namespace MVC::Examples::Services {

// Watches the screen orientation and reports each change.
class IOrientationService : public Content::Services::IService {
public:
    virtual OrientationChangeEvent& OnOrientationChange() = 0;
    // The orientation seen by the last check; during OnOrientationChange still the previous one.
    virtual Engine::ScreenOrientation LastKnownOrientation() const = 0;
};

}  // namespace MVC::Examples::Services
