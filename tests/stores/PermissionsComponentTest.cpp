/*
 * Steps a PermissionsComponent frame by frame against a fake device whose granted set the tests
 * change. GetPermission either runs the action inside the call and returns true, or returns false,
 * asks the device and leaves a wait that polls once a frame. Actions note their name and frame in
 * one list, which shows order, time and number of runs at once.
 */
#include "stores/PermissionsComponent.h"

#include "tests/stores/FakeStoreDevices.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInstallation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StoresTests {
namespace {

constexpr const char* Location = PermissionsComponent::LocationPermission;
constexpr const char* Storage = PermissionsComponent::StoragePermission;

class PermissionsComponentTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the component exists before the device is
    // registered.
    PermissionsComponentTest() { devices.Add<Engine::PermissionsDevice>(permissions); }

    // An action that notes its name and the frame it ran in.
    PermissionsComponent::Action Noting(std::string name) {
        return [this, name] { ran.push_back(name + " at frame " + std::to_string(Engine::Time::FrameCount())); };
    }

    FakePermissions permissions;
    Engine::DeviceInstallation devices;
    // Scene, loop and component must keep this order: the loop takes the scene, and the component
    // lives in it.
    Engine::Scene scene{"permissions"};
    Engine::FrameLoop loop{scene};
    PermissionsComponent& component = scene.CreateObject("Permissions").AddComponent<PermissionsComponent>();
    std::vector<std::string> ran;
};

TEST_F(PermissionsComponentTest, AGrantedPermissionRunsTheActionBeforeTheCallReturnsAndAsksNothing) {
    permissions.granted = {Location};
    EXPECT_TRUE(component.GetPermission(Location, Noting("search")));
    EXPECT_EQ(ran, (std::vector<std::string>{"search at frame 0"}));
    EXPECT_TRUE(permissions.requests.empty());
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(PermissionsComponentTest, APermissionGrantedInTheDialogRunsTheActionOnceInTheFirstFrameThatShowsIt) {
    loop.RunFrames(2);
    EXPECT_FALSE(component.GetPermission(Location, Noting("search")));
    EXPECT_EQ(permissions.requests, (std::vector<std::string>{Location}));
    loop.RunFrames(3);
    EXPECT_TRUE(ran.empty());
    permissions.granted = {Location};
    loop.RunFrame();
    loop.RunFrames(5);
    // Two frames ran before the call and three after it, so the grant follows frame 5 and frame 6
    // is the first to see it.
    EXPECT_EQ(ran, (std::vector<std::string>{"search at frame 6"}));
}

TEST_F(PermissionsComponentTest, ADeniedPermissionKeepsPollingEveryFrameAndRunsTheActionIfGrantedLater) {
    component.GetPermission(Location, Noting("search"));
    // Taken after the call, so the call's own queries are left out and ten frames must add exactly
    // ten.
    const int queriesAfterRequest = permissions.queries;
    loop.RunFrames(10);
    EXPECT_EQ(permissions.queries, queriesAfterRequest + 10);
    EXPECT_TRUE(ran.empty());
    permissions.granted = {Location};
    loop.RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"search at frame 11"}));
}

TEST_F(PermissionsComponentTest, OfTwoRequestsThatHadToAskOnlyTheSecondsActionCanRun) {
    component.GetPermission(Storage, Noting("capture"));
    component.GetPermission(Location, Noting("search"));
    // Both are granted now, yet the wait for Storage was replaced by the one for Location.
    permissions.granted = {Location, Storage};
    loop.RunFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"search at frame 1"}));
}

TEST_F(PermissionsComponentTest, AGrantedRequestLeavesTheWaitOfAnEarlierOneRunning) {
    component.GetPermission(Storage, Noting("capture"));
    permissions.granted = {Location};
    // Location is already granted, so this call starts no wait and leaves the one for Storage in
    // place.
    component.GetPermission(Location, Noting("search"));
    loop.RunFrames(2);
    permissions.granted.insert(Storage);
    loop.RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"search at frame 0", "capture at frame 3"}));
}

TEST_F(PermissionsComponentTest, TheWaitEndsWithTheComponentsObject) {
    component.GetPermission(Location, Noting("search"));
    component.GetGameObject().SetActive(false);
    // Granted only after the object went inactive, so a wait that survived would show up in `ran`.
    permissions.granted = {Location};
    loop.RunFrames(3);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace StoresTests
