#pragma once

#include "engine/core/Component.h"

#include <string>

// Hands one saved picture to other apps by its URL; the capture event is wired to it in content.
class PhotoShare : public Engine::Component {
public:
    // Shares with no text; `photoUrl` as OnCapture carries it.
    void Share(const std::string& photoUrl);
};
