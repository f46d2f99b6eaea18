#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/ObjectTemplate.h"

#include <memory>
#include <string>

// One model line at one screen size, authored as a data asset. Read-only: nothing sets its fields
// at run time.
class Device : public Engine::DataAsset {
public:
    // The product name of this size (the where-to-buy page's product name).
    const std::string& ModelName() const { return modelName; }
    const std::string& Description() const { return description; }
    // Screen diagonal in whole inches; the device's key within its line.
    int Size() const { return size; }
    // The television's 3D model at true scale, placed in the camera view.
    const std::shared_ptr<Engine::ObjectTemplate>& Prefab() const { return prefab; }
    // The product identifier of this size.
    const std::string& ModelNumber() const { return modelNumber; }

    // "modelName", "description", "size", "prefab", "modelNumber".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

private:
    std::string modelName;
    std::string description;
    int size = 0;
    std::shared_ptr<Engine::ObjectTemplate> prefab;
    std::string modelNumber;
};
