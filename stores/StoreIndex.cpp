#include "stores/StoreIndex.h"

#include "stores/SeriesAvailability.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace {

constexpr double EarthRadiusKilometres = 6371.0;

// How far the single-precision haversine may stray from the true great-circle distance between
// the same two float positions, with room to spare: a few metres at any distance up to some
// 15,000 km, some tens of metres toward 19,000 km, kilometres within a few degrees of the
// antipode. Beyond FarthestIndexedKilometres the tree is not worth asking and every store listed
// is ranked instead. The float unit vectors add about a metre.
constexpr double SlackKilometres = 0.06;
constexpr double SlackPerKilometre = 1e-5;
constexpr double FarthestIndexedKilometres = 19000;

std::array<float, 3> UnitVector(float latitude, float longitude) {
    constexpr double radians = std::numbers::pi / 180;
    const double lat = latitude * radians;
    const double lon = longitude * radians;
    return {static_cast<float>(std::cos(lat) * std::cos(lon)), static_cast<float>(std::cos(lat) * std::sin(lon)),
            static_cast<float>(std::sin(lat))};
}

// The squared straight-line distance between two unit vectors this far apart on the sphere.
float SquaredChord(double kilometres) {
    const double chord = 2 * std::sin(std::min(kilometres / EarthRadiusKilometres, std::numbers::pi) / 2);
    return static_cast<float>(chord * chord);
}

bool IsOnTheGlobe(float latitude, float longitude) {
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

}  // namespace

// The stores one set of series lists, in store-list order, with a k-d tree over their positions.
class StoreIndex::Tree {
public:
    Tree(std::span<const Location> stores, const std::vector<std::size_t>& members)
        : kdTree(3, cloud, {LeafSize, nanoflann::KDTreeSingleIndexAdaptorFlags::SkipInitialBuildIndex}) {
        cloud.points.reserve(members.size());
        for (std::size_t store : members) {
            storeOf.push_back(static_cast<std::uint32_t>(store));
            positions.push_back({stores[store].Latitude, stores[store].Longitude});
            cloud.points.push_back(UnitVector(stores[store].Latitude, stores[store].Longitude));
        }
        kdTree.buildIndex();
    }

    std::vector<std::size_t> Nearest(float latitude, float longitude, std::size_t count) const {
        const std::size_t size = storeOf.size();
        if (count == 0 || size == 0) return {};
        if (count >= size || !IsOnTheGlobe(latitude, longitude)) return Ranked(Everyone(), latitude, longitude, count);

        const std::array<float, 3> query = UnitVector(latitude, longitude);
        std::vector<std::uint32_t> nearest(count);
        std::vector<float> squaredChords(count);
        kdTree.knnSearch(query.data(), count, nearest.data(), squaredChords.data());

        // Any `count` stores bound the distance of the last one listed from above; every store
        // that can rank before it is within that bound plus the slack.
        float bound = 0;
        for (std::uint32_t point : nearest) bound = std::max(bound, Distance(point, latitude, longitude));
        const double reach = bound + SlackKilometres + SlackPerKilometre * bound;
        if (reach >= FarthestIndexedKilometres) return Ranked(Everyone(), latitude, longitude, count);

        std::vector<std::pair<std::uint32_t, float>> within;
        within.reserve(4 * count);
        kdTree.radiusSearch(query.data(), SquaredChord(reach), within, nanoflann::SearchParams(0, 0, false));
        std::vector<std::uint32_t> candidates;
        candidates.reserve(within.size());
        for (const auto& [point, squaredChord] : within) candidates.push_back(point);
        return Ranked(std::move(candidates), latitude, longitude, count);
    }

private:
    static constexpr std::size_t LeafSize = 16;

    // nanoflann's view of the points.
    struct Cloud {
        std::vector<std::array<float, 3>> points;
        std::size_t kdtree_get_point_count() const { return points.size(); }
        float kdtree_get_pt(std::size_t point, std::size_t axis) const { return points[point][axis]; }
        template <class Box>
        bool kdtree_get_bbox(Box&) const {
            return false;
        }
    };
    using KdTree =
        nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 3, std::uint32_t>;

    struct Position {
        float latitude;
        float longitude;
    };

    float Distance(std::uint32_t point, float latitude, float longitude) const {
        return Location::DistanceInKilometers(positions[point].latitude, positions[point].longitude, latitude,
                                              longitude);
    }

    std::vector<std::uint32_t> Everyone() const {
        std::vector<std::uint32_t> points(storeOf.size());
        for (std::uint32_t point = 0; point < points.size(); ++point) points[point] = point;
        return points;
    }

    // The first `count` of `points` by distance, equal distances by store-list order.
    std::vector<std::size_t> Ranked(std::vector<std::uint32_t> points, float latitude, float longitude,
                                    std::size_t count) const {
        std::vector<std::pair<float, std::uint32_t>> ranked;
        ranked.reserve(points.size());
        for (std::uint32_t point : points) ranked.push_back({Distance(point, latitude, longitude), storeOf[point]});
        const auto last = ranked.begin() + static_cast<std::ptrdiff_t>(std::min(count, ranked.size()));
        std::partial_sort(ranked.begin(), last, ranked.end(), [](const auto& a, const auto& b) {
            if (a.first < b.first) return true;
            if (b.first < a.first) return false;
            return a.second < b.second;
        });
        std::vector<std::size_t> stores;
        stores.reserve(static_cast<std::size_t>(last - ranked.begin()));
        for (auto it = ranked.begin(); it != last; ++it) stores.push_back(it->second);
        return stores;
    }

    std::vector<std::uint32_t> storeOf;  // by point, ascending
    std::vector<Position> positions;     // by point, as authored
    Cloud cloud;
    KdTree kdTree;
};

StoreIndex::StoreIndex(std::span<const Location> stores, std::span<const AvailabilityByStore> availability) {
    const SeriesAvailability availabilityOf(stores, availability);
    // Series whose chains list the same stores share a tree, and a series listing what an unnamed
    // one lists needs no entry of its own.
    std::map<std::vector<std::uint32_t>, const Tree*> treeOfChains;
    auto treeListing = [&](std::span<const std::uint32_t> chains) {
        const auto [entry, added] = treeOfChains.try_emplace(std::vector(chains.begin(), chains.end()), nullptr);
        if (added) {
            trees.push_back(std::make_unique<Tree>(stores, availabilityOf.StoresListedWith(chains)));
            entry->second = trees.back().get();
        }
        return entry->second;
    };
    treeOfUnnamedSeries = treeListing({});
    for (const std::string& series : availabilityOf.NamedSeries()) {
        const Tree* tree = treeListing(availabilityOf.ChainsSelling(series));
        if (tree != treeOfUnnamedSeries) treeOfSeries.emplace(series, tree);
    }
}

StoreIndex::~StoreIndex() = default;

const StoreIndex::Tree& StoreIndex::TreeFor(std::string_view series) const {
    const auto it = treeOfSeries.find(series);
    return it == treeOfSeries.end() ? *treeOfUnnamedSeries : *it->second;
}

std::vector<std::size_t> StoreIndex::Nearest(std::string_view series, float latitude, float longitude,
                                             std::size_t count) const {
    return TreeFor(series).Nearest(latitude, longitude, count);
}
