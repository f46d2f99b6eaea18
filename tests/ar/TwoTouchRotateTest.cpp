#include "tests/ar/HolderWorld.h"

#include "engine/core/Math3D.h"

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace {

using Engine::Touch;
using Engine::TouchPhase;
using Frame = std::vector<glm::vec2>;

class TwoTouchRotateTest : public ::testing::Test, public ARTest::HolderWorld {
protected:
    void SetUp() override {
        object_.AddComponent<TwoTouchRotate>();
        loop.RunFrame();
    }

    // Plays one frame per entry with those fingers down (ids in list order unless given).
    void Play(const std::vector<Frame>& frames) {
        for (const Frame& frame : frames) {
            fingers.touches.clear();
            for (std::size_t i = 0; i < frame.size(); ++i) {
                fingers.touches.push_back(Touch{static_cast<int>(i), frame[i], {0, 0}, TouchPhase::Moved});
            }
            loop.RunFrame();
        }
    }

    // The heading of the object's forward, degrees, positive toward right.
    float Heading() const {
        const glm::vec3 forward = object_.GetTransform().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    // Two fingers 200 pixels apart around (500, 800), their connecting vector at `degrees`
    // counter-clockwise from the screen's x axis.
    static Frame Pair(float degrees) {
        const glm::vec2 half = 100.0f * glm::vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        return {glm::vec2(500, 800) + half, glm::vec2(500, 800) - half};
    }

    Engine::GameObject& object_ = scene.CreateObject("TVHolder");
};

TEST_F(TwoTouchRotateTest, TurnsByTheTwistFromTheSecondTwoFingerFrame) {
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        float heading;
    };
    const Case cases[] = {
        {"first two-finger frame only records", {Pair(0)}, 0},
        // Counter-clockwise on the screen is counter-clockwise from above: a negative heading.
        {"10 degrees counter-clockwise", {Pair(0), Pair(10)}, -10},
        {"frame by frame", {Pair(0), Pair(10), Pair(25), Pair(5)}, -5},
        {"clockwise", {Pair(30), Pair(0)}, 30},
        {"three fingers turn nothing, nor the first pair after them",
         {Pair(0), {{0, 0}, {10, 10}, {20, 0}}, Pair(40)},
         0},
        {"one finger breaks the pair", {Pair(0), {{600, 800}}, Pair(40), Pair(50)}, -10},
        {"both fingers on one pixel", {{{300, 300}, {300, 300}}, {{300, 300}, {300, 300}}}, 0},
        {"a half turn", {Pair(0), Pair(180)}, -180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        object_.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        Play({{}});
        Play(c.frames);
        EXPECT_NEAR(Engine::Math3D::DeltaAngle(c.heading, Heading()), 0, 1e-3f);
        EXPECT_NEAR(object_.GetTransform().Up().y, 1, 1e-5f) << "about the up axis only";
    }
}

// Fingers pair by their place in the list: swapping the list order flips the vector.
TEST_F(TwoTouchRotateTest, PairsTouchesByListOrderNotFingerId) {
    Play({Pair(0)});
    fingers.touches = {Touch{7, Pair(0)[1], {0, 0}, TouchPhase::Moved},
                       Touch{3, Pair(0)[0], {0, 0}, TouchPhase::Moved}};
    loop.RunFrame();
    EXPECT_NEAR(std::abs(Heading()), 180, 1e-3f);
}

TEST_F(TwoTouchRotateTest, TurnsAboutItsOwnUpAxis) {
    object_.GetTransform().SetRotation(Engine::Math3D::AngleAxis(90, Engine::Math3D::Right));  // lying down
    const glm::vec3 up = object_.GetTransform().Up(), forward = object_.GetTransform().Forward();
    Play({Pair(0), Pair(20)});
    EXPECT_NEAR(glm::dot(object_.GetTransform().Up(), up), 1, 1e-5f) << "its up stays";
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(object_.GetTransform().Forward(), forward))), 20, 1e-2f);
}

}  // namespace
