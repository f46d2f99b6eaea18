#pragma once

#include "ar/FreeSpotFinder.h"

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
class MeshRenderer;
class WorldText;
}  // namespace Engine

class TVHolderController;

// Lays out the viewing guidance in every frame, as a good AR app's labels read: the labels under
// `guidance` that have something to say (each an active WorldText with its dark plate, the child
// "Plate", in sibling order from the set outwards) stand in a column (or, where a column finds no
// room, side by side) beside the set as the phone sees it, above it or, where that is taken,
// below it, clear of the app's controls (whatever the UI draws), of the screen's edges and of
// `keepClearOf` (the size hint's outline and label). They face the phone, upright on its screen,
// their text between `minTextUnits` and `maxTextUnits` high whatever the distance (UI units, as on
// a canvas of `referenceShortSide`), and down to `smallestTextUnits` where room is short. With no
// room anywhere, or the set out of sight, the guidance hides.
class GuidanceLayout : public Engine::Component {
public:
    // Writes the text and fits the label's plate to it. Called by the guidance that fills a label.
    static void Write(Engine::WorldText& label, std::string text);

    // "holder", "viewer" (the AR camera), "guidance", "keepClearOf", "minTextUnits",
    // "maxTextUnits", "smallestTextUnits", "gapUnits", "referenceShortSide".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    // Frame loop only: after the labels' writers (the components before it) and the camera have
    // moved this frame.
    void LateUpdate() override;

private:
    struct Row {
        Engine::WorldText* label;
        glm::vec2 plateEms;  // the plate's size in the label's ems
        float textPixels;    // the em's height on the screen as the room shows it, held to the range
    };
    // The set as the phone sees it: the screen rectangle of it and of what keeps clear with it (the
    // whole screen while a part is behind the phone), the depth the labels stand at, just in front
    // of its nearest point, and how far its centre is.
    struct Subject {
        Engine::Rect rect;
        float depth;
        float distance;
    };
    // What the camera sees this frame: the screen, the matrices and the set.
    struct View {
        int width;
        int height;
        glm::mat4 cameraToWorld;
        glm::vec2 pixelsPerMetre;  // at a depth of 1 m, across and up
        float depth;
    };

    bool Layout();
    // Nothing when the set is out of sight.
    std::optional<Subject> See(const glm::mat4& viewProjection, const glm::mat4& view, int width, int height) const;
    // The labels that have something to say, their text as high as the room shows it at
    // `distance`, held to the range.
    void GatherRows(float distance, const glm::vec2& pixelsPerMetre, float unit);
    // The block's size at each step of shrinking its text, largest first: the labels in a column,
    // then side by side, at each step.
    void MeasureBlocks(float unit);
    float TextPixels(const Row& row, std::size_t step, float unit) const;
    void Place(const FreeSpotFinder::Spot& spot, const View& view, float unit);

    Engine::Ref<TVHolderController> holder;
    Engine::Ref<Engine::Camera> viewer;
    Engine::Ref<Engine::GameObject> guidance;
    std::vector<Engine::Ref<Engine::GameObject>> keepClearOf;
    float minTextUnits = 32;
    float maxTextUnits = 48;
    float smallestTextUnits = 28;
    float gapUnits = 24;
    float referenceShortSide = 1080;

    // Kept from frame to frame so that a frame allocates nothing once they have grown.
    std::vector<Row> rows_;
    std::vector<glm::vec2> blocks_;
    std::vector<Engine::Rect> controls_;
    FreeSpotFinder finder_;
};
