#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/Picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class RenderTexture;

enum class TextureFormat {
    RGB24,   // opaque: colour as if laid over black, alpha 255
    RGBA32,  // straight (not premultiplied) alpha, as sprites are
};

// Fills render textures when they are read; the renderer is one.
class RenderTextureDrawer {
public:
    virtual ~RenderTextureDrawer() = default;
    // Draws every enabled camera of the loaded scene whose target is `texture` into a picture of
    // its size (premultiplied colour, top row first), valid until the next draw; none when no
    // camera draws into it.
    virtual const Picture* DrawCamerasInto(RenderTexture& texture) = 0;
};

// A picture that cameras draw into instead of the screen (the capture camera's target), authored
// as a data asset: {"type": "RenderTexture", "fields": {"width": 540, "height": 1170}}. Its
// cameras draw into it when it is read, not in every frame drawn, so a texture nobody reads costs
// nothing and a read always sees what its cameras see now. Main thread only.
class RenderTexture : public DataAsset {
public:
    static constexpr int MaxSide = 8192;

    RenderTexture() = default;
    // Sides outside 1..MaxSide are an ArgumentError.
    RenderTexture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);

    // The picture as an image of the texture's size, top row first, drawn by its cameras now;
    // transparent where no camera draws. Authored sizes outside 1..MaxSide are an ArgumentError
    // naming the asset.
    Picture ReadPixels(TextureFormat format = TextureFormat::RGB24);
    // ReadPixels(RGB24) as an RGB PNG file's bytes, encoded from the drawing itself rather than a
    // copy of it: a capture at the screen's size is 10 MiB less at its peak.
    std::vector<std::uint8_t> ReadAsPng();

    // The texture reads go to while code switches targets (capture code sets, reads and restores
    // it); nullptr when none is set.
    static const std::shared_ptr<RenderTexture>& Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    // The most recently added drawer that is still registered fills textures on read.
    static void AddDrawer(RenderTextureDrawer& drawer);
    static void RemoveDrawer(RenderTextureDrawer& drawer);

    void DescribeFields(FieldVisitor& visitor) override;

private:
    std::string Describe() const;
    // What its cameras draw now; none where no camera draws into it. Sides outside 1..MaxSide are
    // an ArgumentError.
    const Picture* DrawnNow();

    int width_ = 256;
    int height_ = 256;
};

}  // namespace Engine
