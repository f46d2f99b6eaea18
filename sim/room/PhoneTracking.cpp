/*
 * Turns the camera's true pose into the pose and status a phone would report. Advance asks CauseAt
 * what hinders tracking, runs two timers that move the status between normal, limited and lost,
 * adds drift for the way walked, and lets Follow write the reported pose unless tracking is lost.
 * Drift and shake draw from one seeded sequence, so adding or reordering draws changes every later
 * pose.
 */
#include "sim/room/PhoneTracking.h"

#include "engine/core/Math3D.h"
#include "engine/core/Trig.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {
namespace {

// A quaternion and its negative are the same rotation, so abs picks the shorter turn; min keeps
// rounding from pushing the cosine past 1, outside Acos's domain. A quarter turn has a dot of
// 0.707, which is 45 degrees, doubled to 90.
float TurnDegrees(const glm::quat& from, const glm::quat& to) {
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
    return glm::degrees(2.0f * Engine::Trig::Acos(cosHalf));
}

bool Textured(RoomPattern pattern) { return pattern != RoomPattern::Plain && pattern != RoomPattern::Plaster; }

}  // namespace

PhoneTracking::PhoneTracking(std::uint64_t seed) : noise_(seed), driftDirection_(noise_.Direction()) {}

void PhoneTracking::SetRoom(const VirtualRoom* room) {
    room_ = room;
    geometry_.reset();
    if (room) geometry_.emplace(*room, RoomGeometry::Parts::All);
}

// The noise sequence and drift direction carry on rather than restart, and reported_ keeps its old
// value until the next Advance.
void PhoneTracking::Reset() {
    status_ = {};
    causeSeconds_ = calmSeconds_ = 0;
    drift_ = glm::vec3(0.0f);
    walkedThisWay_ = 0;
    last_.reset();
}

void PhoneTracking::Advance(const Engine::Pose& truth, double seconds, float brightness) {
    const Engine::TrackingReason cause = CauseAt(truth, seconds, brightness);
    if (cause != Engine::TrackingReason::None) {
        causeSeconds_ += seconds;
        calmSeconds_ = 0;
        const bool lost = causeSeconds_ > LostAfterSeconds + 1e-9;  // frames of 1/60 s add up to a hair over
        status_ = {lost ? Engine::TrackingState::Lost : Engine::TrackingState::Limited, cause};
    } else if (status_.state != Engine::TrackingState::Normal) {
        // causeSeconds_ is kept during a short calm, so a returning cause adds to it: 0.8 s dark,
        // 0.1 s light and 0.3 s dark make 1.1 s, which is lost.
        calmSeconds_ += seconds;
        if (calmSeconds_ + 1e-9 >= ResumeAfterSeconds) {
            status_ = {};
            causeSeconds_ = calmSeconds_ = 0;
        }
    }
    if (last_) {
        const float walked = glm::length(truth.position - last_->position);
        drift_ += driftDirection_ * (walked * DriftPerMetre);
        walkedThisWay_ += walked;
        if (walkedThisWay_ >= 1.0f) {
            driftDirection_ = noise_.Direction();
            walkedThisWay_ = 0;
        }
    }
    // Set only now, because CauseAt and the walked distance both measure from the previous frame.
    last_ = truth;
    // Lost, the framework holds the pose it last knew.
    if (status_.state != Engine::TrackingState::Lost) Follow(truth);
}

void PhoneTracking::Follow(const Engine::Pose& truth) {
    const glm::vec3 shake = noise_.InCube() * JitterMetres;
    const glm::quat turn = Engine::Math3D::AngleAxis(noise_.Between(0, JitterDegrees), noise_.Direction());
    reported_ = {truth.position + drift_ + shake, turn * truth.rotation};
}

Engine::TrackingReason PhoneTracking::CauseAt(const Engine::Pose& truth, double seconds, float brightness) const {
    // Without a previous pose, or with no time passed, there is no speed to judge. Motion is
    // tested before light and light before texture, so the first that applies is the reason
    // reported.
    if (last_ && seconds > 0) {
        const double speed = glm::length(truth.position - last_->position) / seconds;
        const double turn = TurnDegrees(last_->rotation, truth.rotation) / seconds;
        if (speed > MaxSpeed || turn > MaxTurnDegrees) return Engine::TrackingReason::ExcessiveMotion;
    }
    if (brightness < MinBrightness) return Engine::TrackingReason::InsufficientLight;
    const std::optional<RoomGeometry::Hit> hit =
        geometry_ ? geometry_->Cast(truth.position, truth.Forward(), FeaturelessReach) : std::nullopt;
    // A surface that is not drawn lies on a piece of furniture (a table top), which has grain to track.
    if (hit && hit->material >= 0 && !Textured(room_->materials[static_cast<std::size_t>(hit->material)].pattern)) {
        return Engine::TrackingReason::InsufficientFeatures;
    }
    return Engine::TrackingReason::None;
}

}  // namespace Sim
