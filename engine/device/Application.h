#pragma once

#include <string>

namespace Engine {

// The installed AppHost as the app reaches it.
class Application {
public:
    static void Quit();
    static void OpenURL(const std::string& url);
    static std::string PersistentDataPath();
};

}  // namespace Engine
