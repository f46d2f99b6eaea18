#pragma once

#include "engine/core/SceneEvent.h"

#include <string>

// Raised with the screenshot's URL once a capture is saved; content wires listeners as "calls".
class ImageCaptureEvent : public Engine::SceneEvent<const std::string&> {};
