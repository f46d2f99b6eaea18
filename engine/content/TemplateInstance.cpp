/*
 * On waking, places a copy of the template's root under the component's own object and remembers
 * it.
 */
#include "engine/content/TemplateInstance.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

namespace Engine {

void TemplateInstance::Awake() {
    if (instance_) return;
    if (!template_) {
        Log::Warning("TemplateInstance on '" + GetGameObject().Path() + "' has no template to place");
        return;
    }
    instance_ = &Instantiate(template_->Root(), &GetGameObject());
}

void TemplateInstance::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("template", template_);
    // The guard at the top of Awake relies on this: a clone that lost the reference would place a
    // second copy.
    visitor.Field("instance", instance_, FieldAccess::CopiedOnly);
}

}  // namespace Engine
