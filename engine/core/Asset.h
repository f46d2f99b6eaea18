#pragma once

#include <string>

namespace Engine {

// Base of loadable content (images, object templates, data assets), shared by path.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& AssetPath() const { return assetPath_; }
    void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

private:
    std::string assetPath_;
};

}  // namespace Engine
