#include "ar/TwoTouchRotate.h"

#include "engine/core/Math3D.h"
#include "engine/core/Transform.h"
#include "engine/core/Trig.h"
#include "engine/device/Input.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

void TwoTouchRotate::Update() {
    if (Engine::Input::TouchCount() == TouchesRequired && prevTouches.size() == TouchesRequired) {
        RotateAboutVerticalAxis(GetFingerRotationDifference());
    }
    PrepareTouchesForNextFrame();
}

float TwoTouchRotate::GetFingerRotationDifference() const {
    const glm::vec2 prev = prevTouches[0] - prevTouches[1];
    const glm::vec2 cur = Engine::Input::GetTouch(0).position - Engine::Input::GetTouch(1).position;
    const float cross = cur.x * prev.y - cur.y * prev.x;
    // The size from atan2 of |cross| is 0..180 and 0 for a zero vector; a cross of 0 (or -0) counts
    // as positive, so a half turn is +180.
    const float size = glm::degrees(Engine::Trig::Atan2(std::abs(cross), glm::dot(cur, prev)));
    return cross < 0 ? -size : size;
}

void TwoTouchRotate::RotateAboutVerticalAxis(float amt) { GetTransform().Rotate(Engine::Math3D::Up, amt); }

void TwoTouchRotate::PrepareTouchesForNextFrame() {
    prevTouches.clear();
    for (const Engine::Touch& touch : Engine::Input::Touches()) prevTouches.push_back(touch.position);
}
