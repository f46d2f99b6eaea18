#pragma once

#include "catalogue/Device.h"

#include "engine/content/DataAsset.h"
#include "engine/content/Picture.h"

#include <memory>
#include <string>
#include <vector>

class DeviceManager;

// One model line, authored as a data asset: its listing position, names, labels, picture and the
// sizes it is sold in. Pages pass a line around by its ModelName.
class DeviceCollection : public Engine::DataAsset {
public:
    // Position in the listing, ascending; lines may share one.
    int Index() const { return index; }
    // The line's name: unique among the lines, compared exactly.
    const std::string& ModelName() const { return modelName; }
    const std::string& Description() const { return description; }
    // The series stores report availability under, compared exactly.
    const std::string& Series() const { return series; }
    // The resolution label the listing filters by.
    const std::string& Resolution() const { return resolution; }
    const std::shared_ptr<Engine::Picture>& Sprite() const { return sprite; }
    // The sizes, in authored order.
    const std::vector<std::shared_ptr<Device>>& Devices() const { return devices; }
    // The first device of `size` inches, or null.
    std::shared_ptr<Device> DeviceOfSize(int size) const;
    // The largest size in inches; 0 for a line without sizes, as a size is a positive number.
    int LargestSize() const;

    // "index", "modelName", "description", "series", "resolution", "sprite", "devices".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

private:
    // The holder drops entries that name no device once it has reported them, so that no reader
    // meets a null.
    friend class DeviceManager;

    int index = 0;
    std::string modelName;
    std::string description;
    std::string series;
    std::string resolution;
    std::shared_ptr<Engine::Picture> sprite;
    std::vector<std::shared_ptr<Device>> devices;
};
