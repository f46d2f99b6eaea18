/*
 * Answers which stores sell a series, which of them are nearest and where the phone is. Index
 * builds two lookups from the store list and the availability table; both return positions in the
 * store list, which Share turns into pointers. The phone's position arrives separately, through a
 * routine that GetPosition starts and that waits for the device.
 */
#include "stores/LocationService.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/LocationDevice.h"
#include "engine/device/Platform.h"

#include <fmt/format.h>

namespace {

template <class Row>
std::span<const Row> RowsOf(const std::shared_ptr<TableDatabase<Row>>& database) {
    // A missing database reads as an empty table, so the lookups can be built without one.
    if (!database) return {};
    return database->Data();
}

}  // namespace

void LocationService::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("LocationDatabase", locationDatabase);
    visitor.Field("AvailabilityDatabase", availabilityDatabase);
}

// Missing databases are logged but do not stop the service: it indexes empty tables and its
// searches find nothing.
void LocationService::Awake() {
    for (const auto& [missing, name] :
         {std::pair{!locationDatabase, "LocationDatabase"}, std::pair{!availabilityDatabase, "AvailabilityDatabase"}}) {
        if (missing) {
            Engine::Log::Error(
                fmt::format("LocationService on '{}': no {} is set; it holds no rows", GetGameObject().Path(), name));
        }
    }
    Index();
}

void LocationService::SetDatabases(std::shared_ptr<LocationDatabase> stores,
                                   std::shared_ptr<AvailabilityDatabase> availabilityTable) {
    locationDatabase = std::move(stores);
    availabilityDatabase = std::move(availabilityTable);
    // The lookups hold positions in the old store list, so they must be rebuilt before Share uses
    // them on the new one.
    Index();
}

void LocationService::Index() {
    const std::span<const Location> stores = GetLocations();
    const std::span<const AvailabilityByStore> rows = GetAvailabilitiesByStore();
    availability.emplace(stores, rows);
    index = std::make_unique<StoreIndex>(stores, rows);
}

std::span<const Location> LocationService::GetLocations() const { return RowsOf<Location>(locationDatabase); }

std::span<const AvailabilityByStore> LocationService::GetAvailabilitiesByStore() const {
    return RowsOf<AvailabilityByStore>(availabilityDatabase);
}

// `store` must be a position in the current store list, as the lookups return; it is not checked
// here.
std::shared_ptr<const Location> LocationService::Share(std::size_t store) const {
    // Shares the database's ownership: the store lives as long as someone holds it.
    return std::shared_ptr<const Location>(locationDatabase, &locationDatabase->Data()[store]);
}

std::vector<std::shared_ptr<const Location>> LocationService::GetLocationsWithSeries(std::string_view series) const {
    std::vector<std::shared_ptr<const Location>> stores;
    if (!availability) return stores;
    for (std::size_t store : availability->StoresListedFor(series)) stores.push_back(Share(store));
    return stores;
}

std::vector<std::shared_ptr<const Location>> LocationService::GetNearestLocationsWithSeries(std::string_view series,
                                                                                            glm::vec2 position,
                                                                                            std::size_t count) const {
    std::vector<std::shared_ptr<const Location>> stores;
    // Nothing has been indexed before Awake or SetDatabases, so the answer is an empty list.
    if (!index) return stores;
    for (std::size_t store : index->Nearest(series, position.x, position.y, count)) stores.push_back(Share(store));
    return stores;
}

// A device that is already running is not restarted; the routine then skips its wait and reads the
// latest fix.
void LocationService::GetPosition() {
    auto& device = Engine::Platform::Get<Engine::LocationDevice>();
    if (device.Status() != Engine::LocationServiceStatus::Running) {
        device.Start(DesiredAccuracyInMeters, UpdateDistanceInMeters);
        // Refills the allowance of waits that WaitingForLocation uses up.
        counter = InitializingWaits;
    }
    StartRoutine(WaitingForLocation());
}

// Waits and reads as GetPosition does, but neither starts the device nor refills the counter.
void LocationService::middleMan() { StartRoutine(WaitingForLocation()); }

Engine::Routine LocationService::WaitingForLocation() {
    using Engine::LocationServiceStatus;
    auto& device = Engine::Platform::Get<Engine::LocationDevice>();
    // Polls once a second until the device leaves Initializing or the counter falls below zero.
    // For a single routine, a counter of 2 allows three waits, at 2, 1 and 0.
    while (device.Status() == LocationServiceStatus::Initializing && counter >= 0) {
        co_yield Engine::Wait::Seconds{1};
        --counter;
    }
    // After a timeout or a failed start, myLocation keeps its earlier value.
    if (device.Status() != LocationServiceStatus::Running) co_return;
    const Engine::LocationFix fix = device.LastData();
    // Latitude goes in x and longitude in y, the order in which GetNearestLocationsWithSeries
    // reads a position.
    myLocation = {static_cast<float>(fix.latitude), static_cast<float>(fix.longitude)};
}
