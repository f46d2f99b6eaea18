#pragma once

#include "engine/content/DataAsset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Turns the text of a data asset file, {"type": "<registered name>", "fields": {...}}, into a
// record of that registered class.
class DataAssetLoader {
public:
    // `file` names the text in errors. Anything wrong with the text is a ContentError.
    static std::shared_ptr<DataAsset> Parse(std::string_view text, const std::string& file);
};

}  // namespace Engine
