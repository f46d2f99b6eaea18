/*
 * Renders one PNG per television size by building two short-lived scenes around the loaded
 * template, one standing and one hung, and joining the pictures side by side. RenderAll registers
 * the component types and sets the content folder before its first load, then runs View twice per
 * template and passes both results to Pair. View places the set through the TVAnchoringController
 * at the template's root, so the anchor points that component returns decide where the set sits
 * against the floor or wall.
 */
#include "tools/tvgen/Preview.h"

#include "tools/tvgen/AssetPaths.h"
#include "tools/tvgen/TelevisionLine.h"
#include "tools/tvgen/TelevisionModel.h"

#include "ar/RegisterARTypes.h"
#include "ar/TVAnchoringController.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/PngCodec.h"
#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/SceneRenderer.h"

#include <stdexcept>

namespace TvGen {
namespace {

namespace fs = std::filesystem;

constexpr int ViewWidth = 640;
constexpr int ViewHeight = 420;

void AddShape(Engine::Scene& scene, const char* name, Engine::MeshKind mesh, glm::vec3 size, glm::vec3 position,
              Engine::Color color) {
    Engine::GameObject& object = scene.CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSize(size);
    renderer.SetColor(color);
}

// A room corner: the floor at y = 0 and a wall facing -z at `wallZ`.
void AddRoom(Engine::Scene& scene, float wallZ) {
    // The floor reaches 12 m out from the wall and ends at it: with wallZ = 0.8 it spans z from
    // -11.2 to 0.8.
    AddShape(scene, "Floor", Engine::MeshKind::Plane, {12, 0, 12}, {0, 0, wallZ - 6}, {0.60f, 0.53f, 0.45f});
    AddShape(scene, "Wall", Engine::MeshKind::Quad, {12, 5, 0}, {0, 2.5f, wallZ}, {0.86f, 0.85f, 0.81f});
}

void AddCamera(Engine::Scene& scene, glm::vec3 position, glm::vec3 target) {
    Engine::GameObject& object = scene.CreateObject("Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(40);
    camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.2f, 0.2f, 0.22f});
    object.GetTransform().SetPosition(position);
    object.GetTransform().LookAt(target);
}

enum class Placement { Standing, Hung };

Engine::Picture View(const Engine::ObjectTemplate& tv, float width, Placement placement) {
    Engine::Scene scene("tv-preview");
    // The anchor parent: its origin on the surface, forward into the wall when hung.
    Engine::GameObject& anchor = scene.CreateObject("Anchor");
    const bool hung = placement == Placement::Hung;
    anchor.GetTransform().SetPosition(hung ? glm::vec3(0, 1.5f, 0) : glm::vec3(0));
    // Hung, the wall passes through the anchor's origin. Standing, it is 0.8 m behind the anchor,
    // which leaves floor for the rear of the stand.
    AddRoom(scene, hung ? 0.0f : 0.8f);
    Engine::GameObject& set = Engine::Instantiate(tv.Root(), &anchor);
    auto* anchoring = set.GetComponent<TVAnchoringController>();
    if (!anchoring) throw std::runtime_error("the template has no TVAnchoringController at its root");
    if (hung) {
        anchoring->SetupForVertical();
        // The anchor point is a local offset from the anchor object, so the set moves relative to
        // the spot on the wall, not the world origin.
        set.GetTransform().SetLocalPosition(anchoring->GetVerticalAnchorPoint());
        // Offsets scale with the screen width, so large and small sets fill a similar share of the
        // frame. The camera is about 51 degrees off the wall's normal, which brings the depth
        // behind the panel into view.
        AddCamera(scene, {-1.1f * width, 1.6f, -0.9f * width}, {0, 1.5f, 0});
    } else {
        anchoring->SetupForHorizontal();
        set.GetTransform().SetLocalPosition(anchoring->GetHorizontalAnchorPoint());
        // Aims at 80 percent of the anchor point's height, which leaves room for the stand: a
        // height of 0.43 gives a target at 0.344.
        const float middle = anchoring->GetHorizontalAnchorPoint().y * 0.8f;
        AddCamera(scene, {-0.45f * width, middle + 0.25f * width, -1.9f * width}, {0, middle, 0});
    }
    Engine::SceneRenderer renderer;
    const auto frame = renderer.Backend().CreateTarget(ViewWidth, ViewHeight, Engine::TargetDepth::Kept);
    renderer.DrawFrame(scene, *frame);
    return renderer.Backend().Read(*frame);
}

// Two views side by side.
Engine::Picture Pair(const Engine::Picture& left, const Engine::Picture& right) {
    // The height comes from the left picture alone, so both must be equally tall. Two views give
    // 1280 by 420.
    Engine::Picture both(left.Width() + right.Width(), left.Height());
    for (int y = 0; y < both.Height(); ++y) {
        for (int x = 0; x < left.Width(); ++x) both.SetPixel(x, y, left.GetPixel(x, y));
        for (int x = 0; x < right.Width(); ++x) both.SetPixel(left.Width() + x, y, right.GetPixel(x, y));
    }
    return both;
}

}  // namespace

int Preview::RenderAll(const fs::path& contentRoot, const fs::path& outDir) {
    Engine::RegisterRenderTypes();
    RegisterARTypes();
    Engine::ContentFolder::Set(contentRoot);
    fs::create_directories(outDir);
    int written = 0;
    for (const TelevisionLine& line : TelevisionLines()) {
        for (const int inches : line.sizes) {
            const std::string path = AssetPaths::Template(line.key, inches);
            const auto tv = Engine::Resources::Load<Engine::ObjectTemplate>(path);
            // A missing template ends the whole run; pictures already written for earlier sizes
            // stay on disk.
            if (!tv) throw std::runtime_error("no template " + path + "; run tvgen CONTENT_DIR first");
            const float width = TelevisionModel::ScreenSize(inches).x;
            const Engine::Picture picture =
                Pair(View(*tv, width, Placement::Standing), View(*tv, width, Placement::Hung));
            Engine::PngCodec::WriteFile(picture, outDir / (line.key + std::to_string(inches) + ".png"),
                                        Engine::PngChannels::Rgb);
            ++written;
        }
    }
    return written;
}

}  // namespace TvGen
