/*
 * Flips a toggle on a tap and keeps its group to one that is on. Toggles enter themselves in the
 * group's list through SetGroup, and SetOn has the group switch the others off before its own
 * toggle goes on.
 */
#include "engine/ui/Toggle.h"

REGISTER_CLASS(Toggle);
REGISTER_CLASS(ToggleGroup);

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
    schema.Field("allows-none", &ToggleGroup::allowsNone).Operation("SwitchAllOff", &ToggleGroup::SwitchAllOff);
}

Ref<Toggle> ToggleGroup::Current() const {
    for (const Ref<Toggle>& member : members)
        if (member && member->IsOn()) return member;
    return {};
}

// Over a copy, since a handler may add members.
void ToggleGroup::SwitchOffExcept(const Toggle* kept) {
    for (const Ref<Toggle>& member : List(members))
        if (member && member != kept) member->SetOn(false);
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Control>()
        .Field("on", &Toggle::isOn)
        .Property("group", &Toggle::SetGroup)
        .Field("on-change", &Toggle::onChange)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (isOn == value) return;
    // This one is still off while the others' handlers run, so Current may find none on then.
    if (value && group) group->SwitchOffExcept(this);
    // The handler of the one that went off may have set this one already.
    if (std::exchange(isOn, value) != value) onChange.Fire(value);
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    if (group) group->members.Remove(this);
    group = value;
    if (!group) return;
    std::erase(group->members, Ref<Toggle>());
    group->members.push_back(this);
}

void Toggle::OnRelease(bool isTap) {
    // A tap on the toggle that is on does nothing when its group must keep one.
    if (isTap && (!isOn || !group || group->allowsNone)) SetOn(!isOn);
}
