/*
 * Plays the app up to an AR view with a placed set, a taken picture and the offer, turns the
 * screen, and compares rectangles in screen pixels. Buttons and the offer give theirs through
 * their images, while the distance label is a mesh in the room and is projected through the camera
 * first. Each test then checks its rectangle against every button found, so a control added later
 * is covered without a change here.
 */
#include "tests/ar/ARViewVisit.h"
#include "tests/shell/ShellFixture.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenProjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Sim::RunStatus;

struct Control {
    std::string path;
    Engine::Rect rect;
};

// Rectangles that only touch do not overlap: one from x 0 to 100 and one from 100 to 200 share a
// width of 0.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    const Engine::Rect both = a.Intersect(b);
    return both.width > 0 && both.height > 0;
}

// What the AR view covers and what it leaves free, after a set is hung, the picture taken and the
// offer shown, in each orientation: the distance label in front of the set lies under no control,
// and the offer keeps to the top control band, beside the buttons there.
class ARViewCoverTest : public ShellTests::ShellFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The whole script runs again for each test and orientation. Its last two lines make sure that
    // the share button and the label are showing, so a missing one stops the test here instead of
    // in the geometry below.
    void SetUp() override {
        const std::string script = std::string(ARViewVisit::ToTheARView) + R"(tap-at 540 1400
frames 1
tap CameraButton
)" + "rotate " + GetParam() + "\nwait 1\nexpect visible ShareButton\nexpect visible ViewingDistance\n";
        ASSERT_EQ(Play(script), RunStatus::Passed) << report_.str();
    }

    Engine::Scene& Scene() const { return session_->GetScene(); }

    // Returns the first object with the name, root by root, or null when there is none.
    Engine::GameObject* Named(const std::string& name) const {
        for (const auto& root : Scene().Roots()) {
            for (auto* transform : root->GetComponentsInChildren<Engine::Transform>()) {
                if (transform->GetGameObject().Name() == name) return &transform->GetGameObject();
            }
        }
        return nullptr;
    }

    // Every button on the screen with its picture's rectangle, the offer's own left out.
    std::vector<Control> Buttons() const {
        std::vector<Control> controls;
        const Engine::GameObject* offer = Named("CaptureOffer");
        for (const auto& root : Scene().Roots()) {
            // Skips a whole root, so the offer's buttons are left out because the offer is itself
            // a root object.
            if (root.get() == offer) continue;
            for (auto* button : root->GetComponentsInChildren<Engine::UI::Button>()) {
                // A button without an image on its own object has no rectangle to compare and is
                // not listed.
                if (auto* image = button->GetGameObject().GetComponent<Engine::UI::Image>()) {
                    controls.push_back({button->GetGameObject().Path(), image->ScreenRect()});
                }
            }
        }
        return controls;
    }

    // The screen's rectangle around a flat mesh in the room, as the phone's camera sees it.
    Engine::Rect OnScreen(const Engine::MeshRenderer& mesh) const {
        const Engine::Camera* camera = nullptr;
        for (const auto& root : Scene().Roots()) {
            for (auto* candidate : root->GetComponentsInChildren<Engine::Camera>()) {
                // A camera that draws into a texture does not show on the screen, so it is passed
                // over, as is a disabled one. If several remain, the last one found is used.
                if (candidate->Enabled() && !candidate->TargetTexture()) camera = candidate;
            }
        }
        EXPECT_NE(camera, nullptr);
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // above and the function leaves here before using the null pointer.
        if (!camera) return {};
        const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
        const Engine::ScreenProjector projector(
            camera->ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) * camera->ViewMatrix(),
            width, height);
        // Starts inside out, so the first projected corner sets both ends.
        glm::vec2 min(1e9f), max(-1e9f);
        const glm::vec3 half = mesh.Size() * 0.5f;
        // Projects the four corners of the mesh in its own space, with z at 0 because it is flat.
        // A mesh of 0.4 by 0.1 gives x of -0.2 and 0.2 and y of -0.05 and 0.05. The smallest
        // rectangle around the results also holds when the label is seen at an angle.
        for (const float x : {-half.x, half.x}) {
            for (const float y : {-half.y, half.y}) {
                const auto point = projector.WorldToScreen(mesh.GetTransform().TransformPoint({x, y, 0}));
                EXPECT_TRUE(point.has_value());
                if (!point) continue;
                min = glm::min(min, glm::vec2(*point));
                max = glm::max(max, glm::vec2(*point));
            }
        }
        return Engine::Rect::MinMax(min, max);
    }
};

TEST_P(ARViewCoverTest, TheViewingDistanceLiesUnderNoControl) {
    const Engine::GameObject* plate = Named("ViewingDistance")->Find("Plate");
    ASSERT_NE(plate, nullptr);
    const Engine::Rect label = OnScreen(*plate->GetComponent<Engine::MeshRenderer>());
    const Engine::Rect screen{0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    // Cutting the label to the screen leaves it unchanged only when it lies wholly inside.
    ASSERT_EQ(label.Intersect(screen), label) << "the label lies partly off the screen";
    for (const Control& control : Buttons()) EXPECT_FALSE(Overlap(label, control.rect)) << control.path;
}

TEST_P(ARViewCoverTest, TheOfferKeepsToTheTopBandBesideItsButtons) {
    const Engine::Rect offer = Named("CaptureOffer")->Find("SafeArea/Panel")->GetComponent<Engine::UI::Image>()->ScreenRect();
    const Engine::Rect menu = Named("MenuButton")->GetComponent<Engine::UI::Image>()->ScreenRect();
    // The menu button stands for the top band, with 24 pixels allowed on either side. Since y
    // grows upwards, YMin is the lower edge: for a button from 1700 to 1800 the offer must stay
    // between 1676 and 1824.
    EXPECT_GE(offer.YMin(), menu.YMin() - 24) << "the offer reaches below the top band";
    EXPECT_LE(offer.YMax(), menu.YMax() + 24) << "the offer reaches above the top band";
    for (const Control& control : Buttons()) EXPECT_FALSE(Overlap(offer, control.rect)) << control.path;
}

// Each value is put into the script's rotate line as it stands, so it must be a word that command
// accepts.
INSTANTIATE_TEST_SUITE_P(Orientations, ARViewCoverTest, ::testing::Values("portrait", "landscape-left", "landscape-right"));

}  // namespace
