#pragma once

#include "stores/Location.h"

#include "framework/app/IService.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// The store finder's questions: which stores sell a series, and where the phone is. Pages get it
// from the application's service registry. The stores it hands out stay valid while the caller
// holds them. Main thread only.
class ILocationService : public MVC::Content::Services::IService {
public:
    // Every store, in store-list order.
    virtual std::span<const Location> GetLocations() const = 0;
    // The stores listed for `series`, in store-list order.
    virtual std::vector<std::shared_ptr<const Location>> GetLocationsWithSeries(std::string_view series) const = 0;
    // Starts obtaining the phone's position; ReturnLocation has it once it is obtained.
    virtual void GetPosition() = 0;
    // x latitude, y longitude of the last position obtained; (0, 0) until one is.
    virtual glm::vec2 ReturnLocation() const = 0;

    // The first `count` of GetLocationsWithSeries(series) ordered by
    // Location::DistanceFromInKilometers(position.x, position.y), equal distances in store-list
    // order, without ranking the whole list.
    virtual std::vector<std::shared_ptr<const Location>> GetNearestLocationsWithSeries(std::string_view series,
                                                                                       glm::vec2 position,
                                                                                       std::size_t count) const = 0;
};
