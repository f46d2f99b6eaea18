#pragma once

#include "catalogue/DeviceCollection.h"

#include "engine/content/ContentLocation.h"

#include <memory>
#include <string>
#include <vector>

// Holds an authored catalogue against what the pages rely on: every field authored, at least one
// line, unique line names, in each line at least one device, unique sizes and a size of 75, every
// size one a television has, and a 3D model for every device. Each fault is one message naming
// the asset file and the field.
class CatalogueCheck {
public:
    // `holder` names the field that lists the lines (the scene, the object and the field).
    static std::vector<std::string> Problems(const std::vector<std::shared_ptr<DeviceCollection>>& lines,
                                             const Engine::ContentLocation& holder);
};
