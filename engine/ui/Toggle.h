#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

// An on/off control. OnValueChanged is raised only when the state really changes. In a group,
// turning it on turns the group's other toggles off (each raising its own change). A tap on a
// toggle that is on turns it off unless its group forbids switching off; code may always turn it
// off.
class Toggle : public Selectable {
public:
    Engine::Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Changes the state (and the group's other toggles) without raising OnValueChanged anywhere.
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const { return group_.Get(); }
    // Leaves the old group and joins `group` (nullptr: none). A toggle that is on turns the new
    // group's others off.
    void SetGroup(ToggleGroup* group);

    // The graphic shown while the toggle is on (enabled when on, disabled when off).
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTap() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    // Registers with the group the field names (content and cloning write the field directly).
    void SyncGroup(bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    // The group this toggle is registered with (the field may be rewritten by content or cloning).
    Ref<ToggleGroup> joined_;
};

}  // namespace Engine::UI
