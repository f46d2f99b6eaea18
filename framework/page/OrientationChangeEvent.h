#pragma once

#include "engine/core/Event.h"
#include "engine/device/ScreenOrientation.h"

namespace MVC::Examples::Services {

// Raised with the new screen orientation whenever it changes.
class OrientationChangeEvent : public Engine::Event<Engine::ScreenOrientation> {};

}  // namespace MVC::Examples::Services
