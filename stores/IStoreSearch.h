#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The nearest-store search over one store list, as the store finder lists it.
class IStoreSearch {
public:
    virtual ~IStoreSearch() = default;

    // Indices into the store list of the `count` stores listed for `series` (fewer if fewer are)
    // nearest to (latitude, longitude) in degrees: ordered by Location::DistanceFromInKilometers,
    // equal distances in store-list order.
    virtual std::vector<std::size_t> Nearest(std::string_view series, float latitude, float longitude,
                                             std::size_t count) const = 0;
};
