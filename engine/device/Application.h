#pragma once

#include "engine/device/RuntimePlatform.h"

#include <string>

namespace Engine {

// The installed AppHost as the app reaches it.
class Application {
public:
    static void Quit();
    static void OpenURL(const std::string& url);
    static std::string PersistentDataPath();
    static RuntimePlatform Platform();
};

}  // namespace Engine
