/*
 * Each case changes one thing the screen shows and expects the counter read by
 * PictureRevision::Current() to rise, so a setter that fails to report its change is caught. A
 * table pairs a name with a function that makes the change on Parts, a set of objects built anew
 * for every case. The parameterised test runs that function, then in most cases runs it again to
 * see that setting the same value leaves the counter alone. A separate test covers a change that
 * must move the layout counter as well.
 */
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayoutRevision.h"
#include "engine/core/PictureRevision.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SolidColorFeed.h"
#include "engine/render/WorldText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Engine {
namespace {

// What a change may touch: a 3D object with what draws in 3D, UI objects with what draws on a
// canvas, and the pictures and feed behind them.
struct Parts {
    // The objects are declared first because members are built in the order of their declaration,
    // not of this list, and the components are added to objects that must already exist.
    explicit Parts(Scene& scene)
        : thing(scene.CreateObject("Thing")),
          box(scene.CreateObject("Box", GameObject::Kind::UI)),
          label(scene.CreateObject("Label", GameObject::Kind::UI)),
          mesh(thing.AddComponent<MeshRenderer>()),
          camera(thing.AddComponent<Camera>()),
          worldText(thing.AddComponent<WorldText>()),
          image(box.AddComponent<UI::Image>()),
          group(box.AddComponent<UI::CanvasGroup>()),
          text(label.AddComponent<UI::Text>()),
          textureImage(scene.CreateObject("Texture", GameObject::Kind::UI).AddComponent<UI::TextureImage>()) {}

    GameObject& thing;
    GameObject& box;
    GameObject& label;
    MeshRenderer& mesh;
    Camera& camera;
    WorldText& worldText;
    UI::Image& image;
    UI::CanvasGroup& group;
    UI::Text& text;
    UI::TextureImage& textureImage;
    // Held by Parts and not by the scene, so a case can give the picture to an image or a mesh
    // without making one.
    std::shared_ptr<Picture> picture = std::make_shared<Picture>(2, 2);
    RenderTexture renderTexture{4, 4};
    SolidColorFeed feed;
};

struct ChangeCase {
    const char* name;
    // May run twice on the same Parts, so it has to work on an object it has already changed.
    std::function<void(Parts&)> change;
    // Made again with the same value, the change changes nothing and counts as none.
    bool sameAgainIsNone = true;
};

// GoogleTest finds this by name and argument types and prints the parameter with it, so a failure
// shows the case's name instead of raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class PictureRevisionTest : public testing::TestWithParam<ChangeCase> {
protected:
    // Has to stay above parts_, which is built from it and keeps references to its objects.
    Scene scene_{"revision"};
    Parts parts_{scene_};
};

TEST_P(PictureRevisionTest, AChangeToWhatTheScreenShowsMovesTheRevision) {
    // The fixture has made all its objects by now, so only the change itself is measured.
    const std::uint64_t before = PictureRevision::Current();
    GetParam().change(parts_);
    // Greater, rather than one more: a single change may move the counter by several steps.
    EXPECT_GT(PictureRevision::Current(), before);
    if (!GetParam().sameAgainIsNone) return;
    const std::uint64_t after = PictureRevision::Current();
    GetParam().change(parts_);
    EXPECT_EQ(PictureRevision::Current(), after);
}

// A case that repeats its change needs a value unlike the starting one, or the first run would
// already count as no change.
const glm::vec3 Moved{1, 2, 3};
const Color Red{1, 0, 0};

// Three cases pass false. Adding a component makes another one on each run, and the camera's
// target is a new texture each time, so their second run is a real change; the move under another
// parent is not held to the rule either. The last argument makes each case's name the end of its
// test's name, so names must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Changes, PictureRevisionTest,
    testing::Values(
        ChangeCase{"position", [](Parts& p) { p.thing.GetTransform().SetLocalPosition(Moved); }},
        ChangeCase{"rotation",
                   [](Parts& p) {
                       p.thing.GetTransform().SetLocalEulerAngles({0, 30, 0});
                   }},
        ChangeCase{"rotation_quaternion",
                   [](Parts& p) { p.thing.GetTransform().SetLocalRotation(glm::quat(0.5f, 0.5f, 0.5f, 0.5f)); }},
        ChangeCase{"scale", [](Parts& p) { p.thing.GetTransform().SetLocalScale(Moved); }},
        ChangeCase{"world_position", [](Parts& p) { p.thing.GetTransform().SetPosition(Moved); }},
        ChangeCase{"rectangle",
                   [](Parts& p) {
                       p.box.GetRectTransform()->SetSizeDelta({10, 20});
                   }},
        ChangeCase{"plain_object_shown_or_hidden", [](Parts& p) { p.thing.SetActive(false); }},
        ChangeCase{"component_switched", [](Parts& p) { p.mesh.SetEnabled(false); }},
        ChangeCase{"plain_object_gets_a_component", [](Parts& p) { p.thing.AddComponent<MeshRenderer>(); }, false},
        ChangeCase{"plain_object_destroyed", [](Parts& p) { Destroy(p.thing); }},
        ChangeCase{"plain_object_moved_under_another", [](Parts& p) { p.thing.SetParent(&p.box); }, false},
        ChangeCase{"image_colour", [](Parts& p) { p.image.SetColor(Red); }},
        ChangeCase{"image_sprite", [](Parts& p) { p.image.SetSprite(p.picture); }},
        ChangeCase{"image_aspect", [](Parts& p) { p.image.SetPreserveAspect(true); }},
        ChangeCase{"texture_image", [](Parts& p) { p.textureImage.SetTexture(p.picture); }},
        ChangeCase{"group_alpha", [](Parts& p) { p.group.SetAlpha(0.5f); }},
        ChangeCase{"text", [](Parts& p) { p.text.SetText("changed"); }},
        ChangeCase{"text_size", [](Parts& p) { p.text.SetFontSize(99); }},
        ChangeCase{"text_alignment", [](Parts& p) { p.text.SetAlignment(UI::TextAlignment::LowerRight); }},
        ChangeCase{"text_wrap", [](Parts& p) { p.text.SetWrap(false); }},
        ChangeCase{"camera_field_of_view", [](Parts& p) { p.camera.SetFieldOfView(33); }},
        ChangeCase{"camera_clipping", [](Parts& p) { p.camera.SetFarClipPlane(7); }},
        ChangeCase{"camera_near_clipping", [](Parts& p) { p.camera.SetNearClipPlane(0.7f); }},
        ChangeCase{"camera_clear", [](Parts& p) { p.camera.SetClearFlags(CameraClearFlags::DepthOnly); }},
        ChangeCase{"camera_background", [](Parts& p) { p.camera.SetBackgroundColor(Red); }},
        ChangeCase{"camera_depth", [](Parts& p) { p.camera.SetDepth(5); }},
        ChangeCase{"camera_target", [](Parts& p) { p.camera.SetTargetTexture(std::make_shared<RenderTexture>(2, 2)); },
                   false},
        ChangeCase{"mesh_kind", [](Parts& p) { p.mesh.SetMesh(MeshKind::Plane); }},
        ChangeCase{"mesh_size", [](Parts& p) { p.mesh.SetSize(Moved); }},
        ChangeCase{"mesh_colour", [](Parts& p) { p.mesh.SetColor(Red); }},
        ChangeCase{"mesh_texture", [](Parts& p) { p.mesh.SetTexture(p.picture); }},
        ChangeCase{"mesh_lit_or_not", [](Parts& p) { p.mesh.SetEmissive(true); }},
        ChangeCase{"label_text", [](Parts& p) { p.worldText.SetText("label"); }},
        ChangeCase{"label_size", [](Parts& p) { p.worldText.SetSize(3); }},
        ChangeCase{"label_colour", [](Parts& p) { p.worldText.SetColor(Red); }},
        ChangeCase{"label_alignment", [](Parts& p) { p.worldText.SetAlignment(UI::TextAlignment::UpperLeft); }},
        ChangeCase{"render_texture_size", [](Parts& p) { p.renderTexture.SetSize(8, 8); }},
        ChangeCase{"feed_colour", [](Parts& p) { p.feed.SetColor(Red); }}),
    [](const auto& info) { return info.param.name; });

TEST(PictureRevisionTest, AMovedRectangleAlsoMovesTheLayoutRevision) {
    Scene scene("revision");
    GameObject& box = scene.CreateObject("Box", GameObject::Kind::UI);
    // Both counters are read after the box is made, so that creating it cannot pass for the move.
    const std::uint64_t layout = LayoutRevision::Current();
    const std::uint64_t picture = PictureRevision::Current();
    box.GetRectTransform()->SetAnchoredPosition({5, 5});
    EXPECT_GT(LayoutRevision::Current(), layout);
    EXPECT_GT(PictureRevision::Current(), picture);
}

}  // namespace
}  // namespace Engine
