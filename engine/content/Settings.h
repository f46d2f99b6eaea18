#pragma once

#include <string_view>

namespace Engine {

class SettingsStore;

// The app's stored settings as the app reaches them: the platform installs the store, the app reads
// and writes integers by key. Calling in while no store is installed is an InvalidOperationError.
class Settings {
public:
    // nullptr removes the store; the store must outlive its installation.
    static void Install(SettingsStore* store);
    static bool IsInstalled();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static void DeleteKey(std::string_view key);
};

}  // namespace Engine
