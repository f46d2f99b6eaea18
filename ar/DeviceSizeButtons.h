#pragma once

#include "engine/core/Component.h"

// Content may mark the object that holds a size selector's buttons with it; it does nothing when it
// starts or in any frame, and no code refers to it.
class DeviceSizeButtons : public Engine::Component {};
