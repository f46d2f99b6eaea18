#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/PictureRevision.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <memory>
#include <vector>

namespace Engine {

class RenderTexture;

// What a camera's target holds before the camera draws its objects.
enum class CameraClearFlags {
    CameraFeed,  // the camera feed's picture (the room behind the 3D scene)
    SolidColor,  // the camera's background colour
    DepthOnly,   // whatever earlier passes and cameras drew; only depth is reset
};

// A viewpoint of the 3D pass. It looks along its transform's forward (+z) with its up (+y); scale
// is ignored. It draws into the screen, or into its target texture when it has one. Cameras draw
// in ascending `depth`, ties in scene order, so a higher depth draws on top.
class Camera : public Component {
public:
    // Vertical field of view, degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { PictureRevision::Assign(fieldOfView_, degrees); }
    // Distances along forward, metres.
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { PictureRevision::Assign(nearClipPlane_, distance); }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { PictureRevision::Assign(farClipPlane_, distance); }

    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { PictureRevision::Assign(clearFlags_, flags); }
    const Color& BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { PictureRevision::Assign(backgroundColor_, color); }

    // nullptr: the camera draws into the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
        PictureRevision::Assign(targetTexture_, std::move(texture));
    }

    float Depth() const { return depth_; }
    void SetDepth(float depth) { PictureRevision::Assign(depth_, depth); }

    // The layers (GameObject::Layer) whose shapes and labels this camera leaves out of its
    // picture: none by default. A number outside 0..31 is an ArgumentError, and logged as an
    // error when content gives one (as the camera wakes).
    const std::vector<int>& HiddenLayers() const { return hiddenLayers_; }
    void SetHiddenLayers(std::vector<int> layers);
    bool Draws(int layer) const;

    // World to camera space: the inverse of the transform's position and rotation.
    glm::mat4 ViewMatrix() const;
    // Camera space to clip space (depth 0 at the near plane, 1 at the far plane) for a target of
    // width / height `aspect`. Unusable authored values (a field of view outside 1..179 degrees, a
    // near plane not in front of the eye, a far plane not beyond it) are held to the nearest usable.
    glm::mat4 ProjectionMatrix(float aspect) const;

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.1f;
    float farClipPlane_ = 100;
    CameraClearFlags clearFlags_ = CameraClearFlags::CameraFeed;
    Color backgroundColor_{0.19f, 0.3f, 0.47f};
    std::shared_ptr<RenderTexture> targetTexture_;
    float depth_ = 0;
    std::vector<int> hiddenLayers_;
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::CameraClearFlags> {
    static constexpr std::array<EnumName, 3> values{{{"CameraFeed", 0}, {"SolidColor", 1}, {"DepthOnly", 2}}};
};
