#include "SimFixture.h"

#include "engine/content/PngCodec.h"
#include "engine/core/Transform.h"
#include "engine/render/BackendChoice.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

#include <memory>

namespace Sim::Testing {
namespace {

// A still scene with something of each kind a backend keeps on the GPU: a picture's texture, a
// label's, glyphs, a shape, and the frame kept while nothing moves.
class GpuLoseContextTest : public SimFixture {
protected:
    GpuLoseContextTest() {
        AddScene("still", [](Engine::Scene& scene) {
            auto checks = std::make_shared<Engine::Picture>(4, 4);
            for (int i = 0; i < 16; ++i) checks->SetPixel(i % 4, i / 4, {Engine::Rgba8{200, 40, 40, 255}});
            for (int i = 0; i < 16; i += 5) checks->SetPixel(i % 4, i / 4, {40, 40, 200, 255});

            Engine::GameObject& camera = scene.CreateObject("Camera");
            camera.AddComponent<Engine::Camera>();
            Engine::GameObject& box = scene.CreateObject("Box");
            box.GetTransform().SetPosition({0, 0, 3});
            box.GetTransform().SetEulerAngles({20, 30, 0});
            auto& shape = box.AddComponent<Engine::MeshRenderer>();
            shape.SetMesh(Engine::MeshKind::Box);
            shape.SetTexture(checks);
            Engine::GameObject& label = scene.CreateObject("Label");
            label.GetTransform().SetPosition({0, 1, 3});
            label.AddComponent<Engine::WorldText>().SetText("Lost and found");

            Engine::GameObject& canvas = MakeCanvas(scene);
            MakeBox(canvas, "Picture", {10, 10, 300, 200}).GetComponent<Engine::UI::Image>()->SetSprite(checks);
            MakeRect(canvas, "Caption", {10, 400, 600, 100}).AddComponent<Engine::UI::Text>().SetText("Still here");
        });
    }
};

// The frame after a lost context looks as the one before: what the GPU kept is made again from
// the engine's pictures and glyphs, and the kept frame, lost with it, is drawn again.
TEST_F(GpuLoseContextTest, TheNextFrameLooksAsBefore) {
    for (const Engine::BackendKind renderer : {Engine::BackendKind::Software, Engine::BackendKind::Gles}) {
        try {
            Engine::MakeBackend(renderer);
        } catch (const Engine::BackendUnavailableError& missing) {
            std::cout << "skipped " << Engine::BackendName(renderer) << ": " << missing.what() << "\n";
            continue;
        }
        TempFolder out;
        const RunStatus status =
            Play("start still\nframes 2\nsnapshot before.png\ngpu lose-context\nframes 1\nsnapshot after.png\n",
                 {.outDir = out.Path()}, renderer);
        ASSERT_EQ(status, RunStatus::Passed) << report_.str();
        EXPECT_EQ(Engine::PngCodec::ReadFile(out.Path() / "after.png"),
                  Engine::PngCodec::ReadFile(out.Path() / "before.png"))
            << Engine::BackendName(renderer);
    }
}

}  // namespace
}  // namespace Sim::Testing
