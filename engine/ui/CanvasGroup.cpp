/*
 * Works out what the canvas groups on an object and its ancestors do to it. The three queries
 * share one upward walk that skips disabled groups: alpha visits them all and multiplies, while
 * the two input switches stop at the first group that says no. Nothing is cached, so a changed
 * group counts from the next query on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/PictureRevision.h"

#include <algorithm>

namespace Engine::UI {
namespace {

// Runs `visit` on every enabled group of `object` and its ancestors until it returns false.
template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !visit(*group)) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { PictureRevision::Assign(alpha_, std::clamp(alpha, 0.0f, 1.0f)); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    // Starts at 1, the result when no group applies; two nested groups of 0.5 give 0.25.
    float alpha = 1;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) {
        // Content may hold any number; the group's contract is 0..1.
        alpha *= std::clamp(group.alpha_, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) {
        // Overwriting is enough here: the walk goes on only while the value is true, so the last
        // one written is the answer.
        interactable = group.interactable_;
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts_;
        return blocks;
    });
    return blocks;
}

void CanvasGroup::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("alpha", alpha_);
    visitor.Field("interactable", interactable_);
    visitor.Field("blocksRaycasts", blocksRaycasts_);
}

}  // namespace Engine::UI
