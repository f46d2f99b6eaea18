/*
 * Keeps a toggle's state, its check graphic and its group membership in step. The public setters
 * and a tap all end in Set, which settles membership before it touches the state. group_ is the
 * group asked for and joined_ the one registered with; SyncGroup closes the gap between them.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    SyncGroup(notify);
    if (isOn_ == on) return;
    // Stored before the group and the listeners run, so a listener that sets the same value again
    // returns at the check above.
    isOn_ = on;
    ShowGraphic();
    // The others go off first, so that no listener ever sees two toggles of a group on.
    if (on && group_) group_->TurnOthersOff(*this, notify);
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    SyncGroup(true);
}

void Toggle::SyncGroup(bool notify) {
    if (joined_ == group_) return;
    if (joined_) joined_->Leave(*this);
    // Recorded before the calls below, so a listener that gets back into SyncGroup finds nothing
    // left to do.
    joined_ = group_;
    if (!group_) return;
    group_->Join(*this);
    if (isOn_) group_->TurnOthersOff(*this, notify);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::Awake() {
    // The fields may have been written directly, so membership and graphic catch up here, without
    // raising events.
    SyncGroup(false);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (joined_) joined_->Leave(*this);
    joined_ = nullptr;
}

void Toggle::OnTap() {
    // Only a tap is held back here; SetIsOn(false) still works in such a group.
    if (isOn_ && group_ && !group_->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::DescribeFields(FieldVisitor& visitor) {
    Selectable::DescribeFields(visitor);
    visitor.Field("isOn", isOn_);
    visitor.Field("group", group_);
    visitor.Field("graphic", graphic_);
}

}  // namespace Engine::UI
