#pragma once

#include "engine/device/RuntimePlatform.h"

#include <string>

namespace Engine {

// The application's host process: ending the app, opening links, its data folder, the platform.
class AppHost {
public:
    virtual ~AppHost() = default;
    virtual void Quit() = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual std::string PersistentDataPath() const = 0;
    virtual RuntimePlatform Platform() const = 0;
};

}  // namespace Engine
