/*
 * Exercises the lookup of devices by interface type: a DeviceInstallation adds objects that the
 * test owns, and the static Platform::Find and Platform::Get read them back. An entry lasts as
 * long as the installation that added it. Each test declares its device before its installation,
 * so the installation ends first and no entry outlives the object it refers to. For a missing
 * device Find gives null, while Get throws an InvalidOperationError.
 */
#include "engine/core/Errors.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/device/Platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Engine {
namespace {

// A device interface as a new header declares one.
class CompassDevice {
public:
    virtual ~CompassDevice() = default;
    virtual float Heading() const = 0;
};

class OtherDevice {
public:
    virtual ~OtherDevice() = default;
};

class FixedCompass : public CompassDevice {
public:
    explicit FixedCompass(float heading) : heading_(heading) {}
    float Heading() const override { return heading_; }

private:
    float heading_;
};

class Other : public OtherDevice {};

// Returns the text of the error that Get throws, or "no error" when it returns normally, so a
// missing throw shows up as a failed comparison.
std::string MissingMessage() {
    try {
        Platform::Get<CompassDevice>();
    } catch (const InvalidOperationError& error) {
        return error.what();
    }
    return "no error";
}

TEST(PlatformTest, AnInstalledDeviceIsFoundUntilItsInstallationEnds) {
    FixedCompass compass(90);
    {
        DeviceInstallation installation;
        installation.Add<CompassDevice>(compass);
        EXPECT_EQ(Platform::Find<CompassDevice>(), &compass);
        EXPECT_EQ(Platform::Get<CompassDevice>().Heading(), 90);
        EXPECT_EQ(Platform::Find<OtherDevice>(), nullptr);
    }
    EXPECT_EQ(Platform::Find<CompassDevice>(), nullptr);
}

TEST(PlatformTest, AskingForADeviceTheBackendLacksNamesIt) {
    Other other;
    DeviceInstallation installation;
    installation.Add<OtherDevice>(other);
    EXPECT_EQ(MissingMessage(), "No CompassDevice is installed on this platform");
}

TEST(PlatformTest, ASecondDeviceForAnInstalledInterfaceIsRefusedAndTheFirstStays) {
    FixedCompass first(10), second(20);
    DeviceInstallation installation;
    installation.Add<CompassDevice>(first);
    {
        // A separate installation, so the check for a taken interface has to span installations
        // and not just look within one.
        DeviceInstallation another;
        try {
            another.Add<CompassDevice>(second);
            ADD_FAILURE() << "a second compass was installed";
        } catch (const InvalidOperationError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "A CompassDevice is already installed on this platform; one backend at a time");
        }
    }
    // The refused installation removed nothing when it ended.
    EXPECT_EQ(Platform::Find<CompassDevice>(), &first);
}

}  // namespace
}  // namespace Engine
