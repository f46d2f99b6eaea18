/*
 * Plays a scripted visit to the AR view, turns the phone and then compares rectangles on the
 * screen. UI graphics give their own screen rectangles; the guidance's labels are meshes in the
 * room, so their corners are projected through the phone's camera first. Both kinds end up in
 * pixels and can be tested for overlap. Visit has to pass before anything is measured, since the
 * helpers read the scene and screen size it leaves behind.
 */
#include "tests/ar/ARViewVisit.h"
#include "tests/shell/ShellFixture.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenProjector.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Sim::RunStatus;

// The path serves only to name the culprit when an overlap is reported.
struct Control {
    std::string path;
    Engine::Rect rect;
};

// The AR view after a set is placed, the picture taken and the offer shown, in each orientation.
class ARViewCover : public ShellTests::ShellFixture {
protected:
    // `before` sets the phone up before the app starts, `after` follows the turn.
    void Visit(const std::string& before, const char* orientation, const std::string& after) {
        // The order matters: `before` has to precede the start that ToTheARView contains, the set
        // is placed and the picture taken in the first orientation, and only then does the phone
        // turn. The last two lines make sure that both the offer and a guidance label are up, so
        // the tests have something to measure.
        const std::string script = before + ARViewVisit::ToTheARView + "tap-at 540 1400\nframes 1\ntap CameraButton\n" +
                                   "rotate " + orientation + "\nwait 1\n" + after +
                                   "expect visible ShareButton\nexpect visible ViewingDistance\n";
        // A failed ASSERT returns from this helper only, which is why the tests ask
        // HasFatalFailure() right after calling it.
        ASSERT_EQ(Play(script), RunStatus::Passed) << report_.str();
    }

    Engine::Scene& Scene() const { return session_->GetScene(); }
    Engine::GameObject* Named(const std::string& name) const { return ARViewVisit::Named(Scene(), name); }

    // Everything the UI shows (the controls, their panels and texts) with its rectangle.
    std::vector<Control> Controls() const {
        std::vector<Control> controls;
        for (const auto& root : Scene().Roots()) {
            for (auto* graphic : root->GetComponentsInChildren<Engine::UI::Graphic>()) {
                // A graphic that is disabled or fully transparent covers nothing the shopper can
                // see, so it does not count.
                if (graphic->Enabled() && graphic->DrawColor().a > 0) {
                    controls.push_back({graphic->GetGameObject().Path(), graphic->ScreenRect()});
                }
            }
        }
        return controls;
    }

    // The phone's camera and the screen's projection through it.
    const Engine::Camera& Viewer() const {
        const Engine::Camera* camera = nullptr;
        for (const auto& root : Scene().Roots()) {
            for (auto* candidate : root->GetComponentsInChildren<Engine::Camera>()) {
                // A camera with a target texture draws to that texture and not to the screen, so
                // it is passed over. If several remain, the last one found is used.
                if (candidate->Enabled() && !candidate->TargetTexture()) camera = candidate;
            }
        }
        EXPECT_NE(camera, nullptr);
        return *camera;
    }
    glm::vec2 OnScreen(const glm::vec3& world) const {
        const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
        const Engine::Camera& camera = Viewer();
        // The aspect comes from the present screen size, so after a turn the projection fits the
        // new orientation: 1080 by 2340 gives about 0.46, 2340 by 1080 about 2.17. The view matrix
        // applies first, then the projection.
        const Engine::ScreenProjector projector(
            camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) * camera.ViewMatrix(),
            width, height);
        const auto point = projector.WorldToScreen(world);
        EXPECT_TRUE(point.has_value());
        return point ? glm::vec2(*point) : glm::vec2(0);
    }

    // The screen's rectangle around a flat mesh in the room, as the phone's camera sees it.
    Engine::Rect OnScreen(const Engine::MeshRenderer& mesh) const {
        // The bounds start inside out, so the first corner replaces both.
        glm::vec2 min(1e9f), max(-1e9f);
        const glm::vec3 half = mesh.Size() * 0.5f;
        // The mesh is flat, so its four corners at z = 0 are enough: a size of 2 by 1 gives x of
        // -1 and 1 and y of -0.5 and 0.5. Seen at a slant the mesh is no upright rectangle, and
        // the result is the box around it, which makes the overlap test stricter, not looser.
        for (const float x : {-half.x, half.x}) {
            for (const float y : {-half.y, half.y}) {
                const glm::vec2 point = OnScreen(mesh.GetTransform().TransformPoint({x, y, 0}));
                min = glm::min(min, point);
                max = glm::max(max, point);
            }
        }
        return Engine::Rect::MinMax(min, max);
    }
};

// What the AR view covers and what it leaves free: wherever the set is and however near, the
// guidance's labels lie on the screen under no control, their text legible.
class ARViewGuidanceCoverTest : public ARViewCover,
                                public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {};

struct Placement {
    const char* name;
    const char* before;  // phone set-up before the app starts
    const char* after;   // once the view has turned
};

// The names are the keys that the test parameters use, so a name added to the instantiation below
// needs a row here too.
const Placement Placements[] = {
    {"hung", "", ""},
    {"hung-near", "", "camera-move 0 1.4 2.1 0 0 0.5\nwait 0.2\n"},
    {"hung-off-centre", "", "camera-move 0.6 1.1 1 -12 -10 0.5\nwait 0.2\n"},
    {"standing", "camera 0 1.4 -1.5 0 25\n", ""},
    {"standing-near", "camera 0 1.4 -1.5 0 25\n", "camera-move 0 1.2 0.4 0 40 0.5\nwait 0.2\n"},
};

const Placement& PlacementNamed(const std::string& name) {
    return *std::ranges::find_if(Placements, [&](const Placement& p) { return p.name == name; });
}

TEST_P(ARViewGuidanceCoverTest, TheGuidanceLiesUnderNoControlAndReads) {
    const auto [orientation, placementName] = GetParam();
    const Placement& placement = PlacementNamed(placementName);
    Visit(placement.before, orientation, placement.after);
    if (HasFatalFailure()) return;

    const Engine::GameObject* guidance = Named("Guidance");
    ASSERT_NE(guidance, nullptr);
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    const Engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Pixels per canvas unit at this screen size, by which the limits for the text height are
    // scaled.
    const float unit = Engine::UI::Canvas::ScaleFactorFor(width, height, 1080);
    int shown = 0;
    for (const auto& child : guidance->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        SCOPED_TRACE(child->Name());
        ++shown;
        const Engine::Rect label = OnScreen(*child->Find("Plate")->GetComponent<Engine::MeshRenderer>());
        // Clipping to the screen leaves a label unchanged only if it lies wholly inside: on a
        // screen 1080 wide, one from x 1000 to 1100 would be cut at 1080 and differ.
        ASSERT_EQ(label.Intersect(screen), label) << "the label lies partly off the screen";
        for (const Control& control : Controls()) EXPECT_FALSE(label.Overlaps(control.rect)) << control.path;

        const Engine::Transform& transform = child->GetTransform();
        // The text size times the world scale is the height of one em in the room. Projecting the
        // label's position and a point one em above it then gives that height in pixels, with
        // distance and slant included.
        const float em = child->GetComponent<Engine::WorldText>()->Size() * transform.LossyScale().y;
        const float pixels =
            glm::distance(OnScreen(transform.Position()), OnScreen(transform.Position() + transform.Up() * em));
        // Half a pixel of slack on either side absorbs rounding; at a unit of 1 the text may
        // measure from 27.5 to 48.5 pixels.
        EXPECT_GE(pixels, 28 * unit - 0.5f) << "too small to read";
        EXPECT_LE(pixels, 48 * unit + 0.5f) << "larger than the view's headings";
    }
    // Hidden labels are skipped above, so at least one must have been measured for the test to
    // mean anything.
    EXPECT_GE(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(OrientationsAndPlacements, ARViewGuidanceCoverTest,
                         ::testing::Combine(::testing::Values("portrait", "landscape-left", "landscape-right"),
                                            ::testing::Values("hung", "hung-near", "hung-off-centre", "standing",
                                                              "standing-near")),
                         [](const auto& info) {
                             // Hyphens are not allowed in test names: "landscape-left" with
                             // "hung-near" becomes "landscape_left_hung_near".
                             std::string name = std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// The offer keeps to the top control band, beside the buttons there.
class ARViewCoverTest : public ARViewCover, public ::testing::WithParamInterface<const char*> {};

TEST_P(ARViewCoverTest, TheOfferKeepsToTheTopBandBesideItsButtons) {
    Visit("", GetParam(), "");
    if (HasFatalFailure()) return;
    const Engine::GameObject* offerRoot = Named("CaptureOffer");
    const Engine::Rect offer = offerRoot->Find("SafeArea/Panel")->GetComponent<Engine::UI::Image>()->ScreenRect();
    const Engine::Rect menu = Named("MenuButton")->GetComponent<Engine::UI::Image>()->ScreenRect();
    // Screen y grows upwards, so YMin is the lower edge. The offer may pass the menu button by 24
    // pixels on either side: with the button from 2100 to 2220 it has to lie within 2076 and 2244.
    EXPECT_GE(offer.YMin(), menu.YMin() - 24) << "the offer reaches below the top band";
    EXPECT_LE(offer.YMax(), menu.YMax() + 24) << "the offer reaches above the top band";
    for (const auto& root : Scene().Roots()) {
        // The offer's own tree is left out, or buttons on its panel would count as overlaps.
        if (root.get() == offerRoot) continue;
        for (auto* button : root->GetComponentsInChildren<Engine::UI::Button>()) {
            if (auto* image = button->GetGameObject().GetComponent<Engine::UI::Image>()) {
                EXPECT_FALSE(offer.Overlaps(image->ScreenRect())) << button->GetGameObject().Path();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, ARViewCoverTest,
                         ::testing::Values("portrait", "landscape-left", "landscape-right"));

}  // namespace
