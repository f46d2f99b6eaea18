#pragma once

#include "stores/AvailabilityByStore.h"
#include "stores/IStoreSearch.h"
#include "stores/Location.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The nearest-store search, answered from k-d trees over the stores' unit vectors that are built
// once for a store list: one tree per set of stores that some series lists, however many series
// list it. A query takes the
// nearest stores from the tree, then re-ranks every store that can be as near by the
// single-precision haversine, so its answer equals the plain ordering of the whole list.
class StoreIndex final : public IStoreSearch {
public:
    // Copies what it needs: the lists may go once it is built.
    StoreIndex(std::span<const Location> stores, std::span<const AvailabilityByStore> availability);
    ~StoreIndex() override;
    StoreIndex(const StoreIndex&) = delete;
    StoreIndex& operator=(const StoreIndex&) = delete;

    std::vector<std::size_t> Nearest(std::string_view series, float latitude, float longitude,
                                     std::size_t count) const override;

private:
    class Tree;

    const Tree& TreeFor(std::string_view series) const;

    std::vector<std::unique_ptr<Tree>> trees;
    std::map<std::string, const Tree*, std::less<>> treeOfSeries;
    const Tree* treeOfUnnamedSeries = nullptr;  // for a series the table does not name, and those listing the same
};
