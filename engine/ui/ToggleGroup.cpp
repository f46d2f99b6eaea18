/*
 * Keeps the list of member toggles and switches the others off when one goes on. Toggle drives it:
 * SyncGroup calls Join and Leave, and Set calls TurnOthersOff, which calls Set on the others in
 * turn. Reads go through Toggles(), which builds a new vector, so membership may change during a
 * loop over it. Empty references are skipped on reading and dropped at the next Join or Leave.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine::UI {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (auto& toggle : toggles_) {
        if (toggle) toggles.push_back(toggle.Get());
    }
    return toggles;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) on.push_back(toggle);
    }
    return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // allowSwitchOff_ is not consulted, so the group can end up with none on. Toggles already off
    // raise nothing.
    for (Toggle* toggle : Toggles()) toggle->Set(false, notify);
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    // Joining again keeps the existing entry and its place in the order.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& toggle, bool notify) {
    // A listener may change the group while this runs; work on a snapshot.
    for (Toggle* other : Toggles()) {
        // Set(false) never calls TurnOthersOff, so the mutual calls end here.
        if (other != &toggle && other->IsOn()) other->Set(false, notify);
    }
}

void ToggleGroup::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("allowSwitchOff", allowSwitchOff_);
}

}  // namespace Engine::UI
