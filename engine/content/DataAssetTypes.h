#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/TypeRegistry.h"

#include <memory>

namespace Engine {

// The data asset classes that content may name, by authored name (the "type" of a data asset file).
class DataAssetTypes : public TypeRegistry<DataAssetTypes, DataAsset, std::shared_ptr<DataAsset>> {};

}  // namespace Engine
