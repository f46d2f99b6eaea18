/*
 * Deactivates the object its authored field refers to on waking; an empty field changes nothing.
 */
#include "framework/ui/DisableOnAwake.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

void DisableOnAwake::Awake() {
    if (target) target->SetActive(false);
}

void DisableOnAwake::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("target", target);
}
