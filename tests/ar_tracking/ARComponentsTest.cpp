/*
 * Checks how the AR components pass their state to the tracking device and take poses and planes
 * from it. The fake device keeps requests in plain flags and a counter, so a test either changes a
 * component and reads the fake, or changes the fake and reads the scene. No frame loop runs here:
 * a test that needs a frame's update invokes OnFrameUpdated itself. The last test takes the device
 * away before the components that use it.
 */
#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARPoseDriver.h"
#include "engine/ar/ARSession.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/ar_tracking/ARTestBed.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine::Testing {
namespace {

class ARComponentsTest : public testing::Test, public ARTestBed {};

TEST_F(ARComponentsTest, TheSessionRunsTrackingWhileItIsEnabledAndResetsIt) {
    ARSession& session = scene.CreateObject("AR").AddComponent<ARSession>();
    // No frame has run: adding the component is enough to start tracking.
    EXPECT_TRUE(tracking.running);
    session.Reset();
    session.Reset();
    EXPECT_EQ(tracking.resets, 2);
    session.SetEnabled(false);
    EXPECT_FALSE(tracking.running);
}

TEST_F(ARComponentsTest, PlaneDetectionRunsWhileThePlaneManagerIsEnabled) {
    ARPlaneManager& planes = scene.CreateObject("AR").AddComponent<ARPlaneManager>();
    EXPECT_TRUE(tracking.detecting);
    planes.SetEnabled(false);
    EXPECT_FALSE(tracking.detecting);
    planes.SetEnabled(true);
    EXPECT_TRUE(tracking.detecting);
}

TEST_F(ARComponentsTest, ThePlaneManagerFindsTrackedPlanesByIdEnabledOrNot) {
    ARPlaneManager& planes = scene.CreateObject("AR").AddComponent<ARPlaneManager>();
    tracking.planes = {MakePlane(3, {0, 0, 2}, {0, 0, -1}, {1, 1}), MakePlane(5, {0, 0, 4}, {0, 0, -1}, {1, 1})};
    // Disabling ends detection, not lookup. The planes were also set after the manager was added
    // and without a frame update, so it has to see the device's current list.
    planes.SetEnabled(false);
    EXPECT_EQ(planes.Trackables().size(), 2u);
    ASSERT_NE(planes.GetPlane(TrackableId{5}), nullptr);
    EXPECT_EQ(planes.GetPlane(TrackableId{5})->pose.position.z, 4.0f);
    // Id 4 lies between the two tracked ids, so only an exact match passes; a default id matches
    // neither plane.
    EXPECT_EQ(planes.GetPlane(TrackableId{4}), nullptr);
    EXPECT_EQ(planes.GetPlane(TrackableId{}), nullptr);
}

// Holds a camera object without a driver. Each test adds the driver itself, after this constructor
// has set the pose, because the driver takes up the pose as soon as it is added.
class PoseDriverTest : public ARComponentsTest {
protected:
    PoseDriverTest() {
        tracking.pose = Pose{{0, 1.4f, 0}, glm::quat(1, 0, 0, 0)};
        tracking.fieldOfView = 64;
    }

    GameObject& arCamera = scene.CreateObject("ARCamera");
    Camera& camera = arCamera.AddComponent<Camera>();
};

TEST_F(PoseDriverTest, PutsItsObjectAtThePoseAndGivesItsCameraTheFieldOfView) {
    arCamera.AddComponent<ARPoseDriver>();
    EXPECT_EQ(arCamera.GetTransform().Position(), glm::vec3(0, 1.4f, 0));
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 64.0f);

    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    tracking.pose = Pose{{1, 1.5f, -2}, turned};
    tracking.fieldOfView = 32;
    EXPECT_EQ(arCamera.GetTransform().Position(), glm::vec3(0, 1.4f, 0)) << "nothing moves before the frame's update";
    tracking.OnFrameUpdated.Invoke();
    EXPECT_EQ(arCamera.GetTransform().Position(), glm::vec3(1, 1.5f, -2));
    // Comparing directions avoids comparing quaternions, where q and -q are the same turn. A dot
    // product of 1 between unit vectors means they point the same way.
    EXPECT_NEAR(glm::dot(arCamera.GetTransform().Forward(), turned * glm::vec3(0, 0, 1)), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 32.0f);
}

TEST_F(PoseDriverTest, StopsFollowingWhileDisabled) {
    ARPoseDriver& driver = arCamera.AddComponent<ARPoseDriver>();
    driver.SetEnabled(false);
    tracking.pose.position = {5, 5, 5};
    tracking.OnFrameUpdated.Invoke();
    // This is the pose taken when the driver was added, before it was disabled.
    EXPECT_EQ(arCamera.GetTransform().Position(), glm::vec3(0, 1.4f, 0));
    // No listener is left, so the driver has unsubscribed and is not merely ignoring the event.
    EXPECT_EQ(tracking.OnFrameUpdated.Count(), 0u);
}

TEST_F(PoseDriverTest, SetsTheWorldPoseUnderAParent) {
    GameObject& rig = scene.CreateObject("Rig");
    rig.GetTransform().SetPosition({10, 0, 0});
    arCamera.GetTransform().SetParent(&rig.GetTransform());
    arCamera.AddComponent<ARPoseDriver>();
    // Were the pose written as a local one, the parent would shift it to (10, 1.4, 0).
    EXPECT_EQ(arCamera.GetTransform().Position(), glm::vec3(0, 1.4f, 0));
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

// A scene torn down after the platform (a test's or a backend's order) must still end quietly.
TEST(ARTeardownTest, ComponentsLetGoOfADeviceThatIsGoneAlready) {
    // Declared first and so destroyed last: at the end of the test the scene goes after the
    // tracking object as well.
    Scene scene("teardown");
    FakeTracking tracking;
    auto devices = std::make_unique<DeviceInstallation>();
    devices->Add<ARTrackingDevice>(tracking);
    GameObject& object = scene.CreateObject("AR");
    object.AddComponent<ARSession>();
    object.AddComponent<ARPlaneManager>();
    object.AddComponent<ARPoseDriver>();
    devices.reset();
    // Deactivating the object disables its three components, which is when they would otherwise
    // turn to the device to stop tracking and detection and to unsubscribe.
    EXPECT_NO_THROW(object.SetActive(false));
}

}  // namespace
}  // namespace Engine::Testing
