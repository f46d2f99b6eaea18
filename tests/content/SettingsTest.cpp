/*
 * Checks that the static Settings calls reach whichever SettingsStore is installed, and that they
 * throw when there is none. The installed pointer outlives a test, so both tests set it themselves
 * before relying on it.
 */
#include "TempFolder.h"

#include "engine/content/Settings.h"
#include "engine/content/SettingsStore.h"
#include "engine/core/Errors.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(SettingsTest, ReachesTheInstalledStoreAndItsFile) {
    TempFolder folder;
    SettingsStore store(folder.Path());
    Settings::Install(&store);

    EXPECT_FALSE(Settings::HasKey("FirstLanch"));
    EXPECT_EQ(Settings::GetInt("FirstLanch", 7), 7);
    Settings::SetInt("FirstLanch", 1);
    EXPECT_EQ(Settings::GetInt("FirstLanch"), 1);
    // A second store opened on the same folder reads the value back, so SetInt must already have
    // reached the file.
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("FirstLanch"), 1);
    Settings::DeleteKey("FirstLanch");
    EXPECT_FALSE(store.HasKey("FirstLanch"));

    // The store is a local, so the shared pointer is cleared before it dangles.
    Settings::Install(nullptr);
}

TEST(SettingsTest, WithoutAStoreEveryCallSaysWhatIsMissing) {
    Settings::Install(nullptr);
    EXPECT_FALSE(Settings::IsInstalled());
    try {
        Settings::SetInt("FirstManual", 1);
        FAIL() << "SetInt without a store must fail";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "Settings::SetInt(\"FirstManual\"): no settings store is installed on this platform");
    }
    EXPECT_THROW(Settings::GetInt("FirstManual"), InvalidOperationError);
}

}  // namespace
}  // namespace Engine
