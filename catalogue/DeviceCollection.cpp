/*
 * Offers a model line's fields to a visitor and answers size queries by scanning its devices in
 * authored order.
 */
#include "catalogue/DeviceCollection.h"

#include "engine/core/FieldVisitor.h"

#include <algorithm>

void DeviceCollection::DescribeFields(Engine::FieldVisitor& visitor) {
    DataAsset::DescribeFields(visitor);
    visitor.Field("index", index);
    visitor.Field("modelName", modelName);
    visitor.Field("description", description);
    visitor.Field("series", series);
    visitor.Field("resolution", resolution);
    visitor.Field("sprite", sprite);
    visitor.Field("devices", devices);
}

std::shared_ptr<Device> DeviceCollection::DeviceOfSize(int size) const {
    // Each entry is dereferenced unchecked, so nulls must be gone by now; DeviceManager::Awake
    // erases them. Of two devices with the same size, the one authored first is found.
    const auto found =
        std::find_if(devices.begin(), devices.end(), [&](const auto& device) { return device->Size() == size; });
    return found == devices.end() ? nullptr : *found;
}

int DeviceCollection::LargestSize() const {
    int largest = 0;
    for (const auto& device : devices) largest = std::max(largest, device->Size());
    return largest;
}
