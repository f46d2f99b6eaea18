#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {

// Puts a live copy of an object template (a view resource, a prefab) under its own object, as the
// last child, when it wakes: how a scene shows a view it does not spell out itself.
class TemplateInstance : public Component {
public:
    const std::shared_ptr<ObjectTemplate>& Template() const { return template_; }
    void SetTemplate(std::shared_ptr<ObjectTemplate> objectTemplate) { template_ = std::move(objectTemplate); }

    // The copy once it is made; nullptr before that and after it is destroyed.
    GameObject* Instance() const { return instance_.Get(); }

    // `template`, and `instance`, which the component fills in itself: content may not set it, and a
    // clone of an object that already holds its copy brings that copy along and makes no second one.
    void DescribeFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<ObjectTemplate> template_;
    Ref<GameObject> instance_;
};

}  // namespace Engine
