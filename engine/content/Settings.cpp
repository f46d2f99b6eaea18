/*
 * Forwards each settings call to the store the platform installed, held as a plain pointer that
 * this code does not own. The accessors go through one lookup that throws while the pointer is
 * null, so Install has to come first; IsInstalled asks without throwing.
 */
#include "engine/content/Settings.h"

#include "engine/content/SettingsStore.h"
#include "engine/core/Errors.h"

#include <string>

namespace Engine {
namespace {

SettingsStore* installed = nullptr;

// The arguments only build the message, which then starts like Settings::GetInt("volume").
SettingsStore& Store(std::string_view operation, std::string_view key) {
    if (!installed) {
        throw InvalidOperationError("Settings::" + std::string(operation) + "(\"" + std::string(key) +
                                    "\"): no settings store is installed on this platform");
    }
    return *installed;
}

}  // namespace

void Settings::Install(SettingsStore* store) { installed = store; }
bool Settings::IsInstalled() { return installed != nullptr; }

bool Settings::HasKey(std::string_view key) { return Store("HasKey", key).HasKey(key); }
int Settings::GetInt(std::string_view key, int defaultValue) { return Store("GetInt", key).GetInt(key, defaultValue); }
void Settings::SetInt(std::string_view key, int value) { Store("SetInt", key).SetInt(key, value); }
void Settings::DeleteKey(std::string_view key) { Store("DeleteKey", key).DeleteKey(key); }

}  // namespace Engine
