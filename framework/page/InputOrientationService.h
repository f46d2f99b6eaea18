#pragma once

#include "framework/page/IOrientationService.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace MVC::Examples::Services {

// The orientation service of the scene: polls the platform's screen orientation once per frame,
// from its creation on, and raises OnOrientationChange in the first frame that shows a change.
class InputOrientationService : public Engine::Component, public IOrientationService {
public:
    OrientationChangeEvent& OnOrientationChange() override { return onOrientationChange; }
    Engine::ScreenOrientation LastKnownOrientation() const override { return lastKnownOrientation; }

protected:
    void Awake() override;

private:
    Engine::Routine OrientationChangeEventListener();
    void RaiseChange(Engine::ScreenOrientation orientation);
    static Engine::ScreenOrientation GetScreenOrientation();

    OrientationChangeEvent onOrientationChange;
    Engine::ScreenOrientation lastKnownOrientation = Engine::ScreenOrientation::Portrait;
};

}  // namespace MVC::Examples::Services
