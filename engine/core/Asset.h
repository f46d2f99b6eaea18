#pragma once

#include <string>

namespace Engine {

// Base of loadable content (images, object templates, data assets), shared by path.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    // Moves must not throw, or a vector of pictures copies them all when it grows.
    Asset(Asset&&) noexcept = default;
    Asset& operator=(Asset&&) noexcept = default;
    virtual ~Asset() = default;

    const std::string& AssetPath() const { return assetPath_; }
    void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

private:
    std::string assetPath_;
};

}  // namespace Engine
