#pragma once

#include "stores/AvailabilityDatabase.h"
#include "stores/ILocationService.h"
#include "stores/LocationDatabase.h"
#include "stores/SeriesAvailability.h"
#include "stores/StoreIndex.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>

// The scene's store location service: the store list and the availability table set in the
// scene, an index of them built once when the component wakes, and the phone's position from the
// platform's location service. A database missing from the scene is an error in the log and
// counts as one without rows.
class LocationService : public Engine::Component, public ILocationService {
public:
    // What GetPosition asks of the platform's location service.
    static constexpr float DesiredAccuracyInMeters = 500;
    static constexpr float UpdateDistanceInMeters = 10;
    // One-second waits for a service that is still initializing, after the first.
    static constexpr std::int32_t InitializingWaits = 20;

    std::span<const Location> GetLocations() const override;
    std::vector<std::shared_ptr<const Location>> GetLocationsWithSeries(std::string_view series) const override;
    // Starts the platform's service unless it runs (with a fresh budget of waits), then starts
    // WaitingForLocation, whose first step runs inside the call: a running service's fix is
    // stored before this returns.
    void GetPosition() override;
    glm::vec2 ReturnLocation() const override { return myLocation; }
    std::vector<std::shared_ptr<const Location>> GetNearestLocationsWithSeries(std::string_view series,
                                                                               glm::vec2 position,
                                                                               std::size_t count) const override;

    // The availability table's rows, in authored order.
    std::span<const AvailabilityByStore> GetAvailabilitiesByStore() const;

    // Starts WaitingForLocation alone, leaving the platform's service as it is: a running
    // service's fix is stored before this returns, a stopped one's never.
    void middleMan();

    // For a service made in code: sets both tables and indexes them again.
    void SetDatabases(std::shared_ptr<LocationDatabase> stores, std::shared_ptr<AvailabilityDatabase> availability);

    // "LocationDatabase", "AvailabilityDatabase".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    // Waits while the platform's service initializes and the budget lasts, one second a time,
    // then stores the fix if the service runs. Every routine running takes from the one budget.
    Engine::Routine WaitingForLocation();
    void Index();
    std::shared_ptr<const Location> Share(std::size_t store) const;

    std::shared_ptr<LocationDatabase> locationDatabase;
    std::shared_ptr<AvailabilityDatabase> availabilityDatabase;
    std::optional<SeriesAvailability> availability;
    std::unique_ptr<StoreIndex> index;
    glm::vec2 myLocation{0, 0};
    std::int32_t counter = 0;
};
