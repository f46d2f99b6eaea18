/*
 * Checks how the service lists stores by series and distance, and how it gets a position from the
 * location device. The fixture wakes one service with five stores and three availability rows and
 * installs a fake device, whose status and fix the tests write by hand. A position test calls
 * GetPosition or middleMan, runs frames so that waiting routines can go on, and compares
 * ReturnLocation, which is (0, 0) until a fix has been stored.
 */
#include "stores/LocationService.h"

#include "tests/stores/FakeStoreDevices.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInstallation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace StoresTests {
namespace {

using Engine::LocationServiceStatus;
using ::testing::ElementsAre;

Location Store(std::string company, std::string branch, float latitude, float longitude) {
    Location store;
    store.Name = std::move(company);
    store.SpecificName = std::move(branch);
    store.Latitude = latitude;
    store.Longitude = longitude;
    store.MapHost = MapServiceHost("maps.example.com");
    return store;
}

AvailabilityByStore Sells(std::string company, std::string series) {
    AvailabilityByStore row;
    row.Series = std::move(series);
    row.CompanyName = std::move(company);
    return row;
}

// Chain A sells S1 and S2, chain B only S2, chain C has no rows, so it is listed for every series.
std::shared_ptr<LocationDatabase> Stores() {
    auto stores = std::make_shared<LocationDatabase>();
    // The list order is deliberately not the distance order, so a result sorted the wrong way
    // shows up. "c" is a different chain from "C", and neither has rows.
    stores->Init({Store("A", "a far", 44.0f, -79.0f), Store("B", "b near", 43.66f, -79.39f),
                  Store("C", "c mid", 43.7f, -79.5f), Store("A", "a near", 43.65f, -79.38f),
                  Store("c", "lower-case c", 43.6532f, -79.3832f)});
    return stores;
}

std::shared_ptr<AvailabilityDatabase> Availability() {
    auto rows = std::make_shared<AvailabilityDatabase>();
    rows->Init({Sells("A", "S1"), Sells("A", "S2"), Sells("B", "S2")});
    return rows;
}

std::vector<std::string> Branches(const std::vector<std::shared_ptr<const Location>>& stores) {
    std::vector<std::string> names;
    for (const auto& store : stores) names.push_back(store->SpecificName);
    return names;
}

class LocationServiceTest : public ::testing::Test {
protected:
    // The constructor body runs after the member initializers, so the service has already woken
    // when the fake is installed.
    LocationServiceTest() { devices.Add<Engine::LocationDevice>(location); }

    // The device turns running at `seconds` of game time with the fix (1, 2).
    void RunningAt(double seconds, double until) {
        // The margin of 1e-9 absorbs rounding in the summed frame times, so a frame that lands on
        // a limit counts as having reached it. Only an Initializing device is turned to Running;
        // one that was never started stays Stopped however long this runs.
        while (Engine::Time::SinceStart() < until - 1e-9) {
            if (Engine::Time::SinceStart() >= seconds - 1e-9 &&
                location.status == LocationServiceStatus::Initializing) {
                location.status = LocationServiceStatus::Running;
            }
            loop.RunFrame();
        }
    }

    // Woken with its tables set, as the scene loader wakes it.
    static LocationService& MakeService(Engine::Scene& scene) {
        Engine::GameObject& object = scene.CreateObject("LocationService");
        // Inactive while it is being set up, so that the component wakes only after it has its
        // tables. On an active object it would wake without them and log the two errors that the
        // test with the object "Bare" expects.
        object.SetActive(false);
        object.AddComponent<LocationService>().SetDatabases(Stores(), Availability());
        object.SetActive(true);
        return *object.GetComponent<LocationService>();
    }

    // Silences the console for the life of the fixture. Members are built in order, so this and
    // the log recorder are in place before the service wakes.
    struct QuietConsole {
        QuietConsole() { Engine::Log::SetConsoleEnabled(false); }
        ~QuietConsole() { Engine::Log::SetConsoleEnabled(true); }
    } quiet;
    // Declared before devices and scene, so it is destroyed after them and the service never
    // outlives the device it uses.
    FakeLocation location;
    Engine::DeviceInstallation devices;
    Engine::LogRecorder log;
    Engine::Scene scene{"stores"};
    Engine::FrameLoop loop{scene};
    LocationService& service = MakeService(scene);
};

TEST_F(LocationServiceTest, ListsTheStoresOfTheChainsSellingASeriesAndOfTheChainsWithoutRowsInStoreListOrder) {
    // B is left out because it has rows but none for S1. C and c have no rows at all, so they stay
    // in.
    EXPECT_THAT(Branches(service.GetLocationsWithSeries("S1")),
                ElementsAre("a far", "c mid", "a near", "lower-case c"));
    EXPECT_THAT(Branches(service.GetLocationsWithSeries("S2")),
                ElementsAre("a far", "b near", "c mid", "a near", "lower-case c"));
    // Nobody sells S3, which leaves only the chains without rows.
    EXPECT_THAT(Branches(service.GetLocationsWithSeries("S3")), ElementsAre("c mid", "lower-case c"));
    EXPECT_EQ(service.GetLocations().size(), 5u);
    EXPECT_EQ(service.GetAvailabilitiesByStore().size(), 3u);
}

TEST_F(LocationServiceTest, TheNearestStoresOfASeriesAreTheListedOnesByDistanceCutToTheCount) {
    const glm::vec2 phone{43.6532f, -79.3832f};
    for (const char* series : {"S1", "S2", "S3"}) {
        std::vector<std::shared_ptr<const Location>> listed = service.GetLocationsWithSeries(series);
        // A stable sort keeps stores at equal distance in list order, so the expected result is
        // unambiguous.
        std::stable_sort(listed.begin(), listed.end(), [&](const auto& a, const auto& b) {
            return a->DistanceFromInKilometers(phone.x, phone.y) < b->DistanceFromInKilometers(phone.x, phone.y);
        });
        // S3 lists only two stores; resizing to 3 without the minimum would append null pointers.
        listed.resize(std::min<std::size_t>(listed.size(), 3));
        EXPECT_EQ(Branches(service.GetNearestLocationsWithSeries(series, phone, 3)), Branches(listed)) << series;
    }
}

TEST_F(LocationServiceTest, AStoreHandedOutOutlivesTheService) {
    std::shared_ptr<const Location> store = service.GetLocationsWithSeries("S1").front();
    // Drops both tables. The shared pointer taken above keeps its store alive, while new queries
    // find nothing.
    service.SetDatabases(nullptr, nullptr);
    EXPECT_EQ(store->SpecificName, "a far");
    EXPECT_TRUE(service.GetLocationsWithSeries("S1").empty());
}

TEST_F(LocationServiceTest, WithTheServiceRunningThePositionIsStoredBeforeGetPositionReturns) {
    location.status = LocationServiceStatus::Running;
    location.fix = {43.6532, -79.3832};
    EXPECT_EQ(service.ReturnLocation(), glm::vec2(0, 0));
    // No frame runs before the next check, so the fix has to be stored within the call itself, and
    // a running device is not started again.
    service.GetPosition();
    EXPECT_EQ(service.ReturnLocation(), glm::vec2(43.6532f, -79.3832f));
    EXPECT_EQ(location.starts, 0);
}

TEST_F(LocationServiceTest, AStoppedServiceIsStartedAndItsFixStoredAtTheFirstWholeSecondItRuns) {
    location.fix = {1, 2};
    service.GetPosition();
    EXPECT_EQ(location.starts, 1);
    EXPECT_EQ(location.accuracy, 500);
    EXPECT_EQ(location.updateDistance, 10);
    // The device runs from 0.5 s, but the routine looks again only after a full second: nothing is
    // stored by 0.98 s, and the fix is there by 1.01 s.
    RunningAt(0.5, 0.98);
    EXPECT_EQ(service.ReturnLocation(), glm::vec2(0, 0));
    RunningAt(0.5, 1.01);
    EXPECT_EQ(service.ReturnLocation(), glm::vec2(1, 2));
}

TEST_F(LocationServiceTest, MiddleManWaitsForTheServiceWithoutStartingIt) {
    location.fix = {1, 2};
    service.middleMan();
    // Two seconds with a stopped device change nothing, because middleMan leaves starting it to
    // others.
    loop.RunFor(2);
    EXPECT_EQ(location.starts, 0);
    EXPECT_EQ(service.ReturnLocation(), glm::vec2(0, 0));

    location.status = LocationServiceStatus::Running;
    // Now the device runs, so the fix is stored at once, without a frame.
    service.middleMan();
    EXPECT_EQ(service.ReturnLocation(), glm::vec2(1, 2));
    EXPECT_EQ(location.starts, 0);
    EXPECT_EQ(location.stops, 0);
}

struct BudgetCase {
    std::string name;
    int requests;      // GetPosition calls at time 0
    double runningAt;  // seconds
    bool stored;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const BudgetCase& c, std::ostream* out) { *out << c.name; }

class LocationServiceBudgetTest : public LocationServiceTest, public testing::WithParamInterface<BudgetCase> {};

// One routine waits at most 21 times a second; routines running together share the waits.
TEST_P(LocationServiceBudgetTest, TheRoutineGivesUpOnceTheWaitsAreUsedUp) {
    location.fix = {1, 2};
    for (int i = 0; i < GetParam().requests; ++i) service.GetPosition();
    // One routine looks for the last time at 21 s, so a device running from 20.5 s is still seen
    // and one from 21.5 s is not. Two routines use up two waits a second, so the last look comes
    // at 11 s: 10.5 is in time, 11.5 too late. Running on to 25 s puts every case past its limit.
    RunningAt(GetParam().runningAt, 25);
    EXPECT_EQ(service.ReturnLocation(), GetParam().stored ? glm::vec2(1, 2) : glm::vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, LocationServiceBudgetTest,
                         testing::Values(BudgetCase{"one_routine_in_time", 1, 20.5, true},
                                         BudgetCase{"one_routine_too_late", 1, 21.5, false},
                                         BudgetCase{"two_routines_in_time", 2, 10.5, true},
                                         BudgetCase{"two_routines_too_late", 2, 11.5, false}));

TEST_F(LocationServiceTest, AFailedOrStoppedServiceLeavesTheLastPosition) {
    location.status = LocationServiceStatus::Running;
    location.fix = {1, 2};
    service.GetPosition();
    for (LocationServiceStatus status : {LocationServiceStatus::Failed, LocationServiceStatus::Stopped}) {
        location.status = status;
        // Differs from the stored fix, so a position taken from a failed or stopped device would
        // be noticed.
        location.fix = {3, 4};
        service.GetPosition();
        location.status = status;  // the fake's start made it initialize
        loop.RunFor(2);
        EXPECT_EQ(service.ReturnLocation(), glm::vec2(1, 2));
    }
}

TEST_F(LocationServiceTest, ADatabaseMissingFromTheSceneIsAnErrorAndCountsAsNoRows) {
    Engine::GameObject& object = scene.CreateObject("Bare");
    // The object is already active, so the component wakes here without tables. The exact list
    // below also shows that the fixture's own service logged no error.
    object.AddComponent<LocationService>();
    std::vector<std::string> errors;
    for (const Engine::LogRecord& record : log.Records()) errors.push_back(record.text);
    EXPECT_THAT(errors, ElementsAre("LocationService on 'Bare': no LocationDatabase is set; it holds no rows",
                                    "LocationService on 'Bare': no AvailabilityDatabase is set; it holds no rows"));
    EXPECT_TRUE(object.GetComponent<LocationService>()->GetLocationsWithSeries("S1").empty());
}

}  // namespace
}  // namespace StoresTests
