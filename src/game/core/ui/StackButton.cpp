/*
 * Switches the lock and mark pictures of a menu button. A lock also makes the Control on the same
 * node refuse input, so picture and behaviour change together.
 */
#include "game/core/ui/StackButton.h"

#include "engine/ui/Control.h"
#include "game/core/ui/UIStack.h"
#include "game/hub/widgets/Anim_FX.h"

REGISTER_CLASS(StackButton);

void StackButton::Describe(Schema<StackButton>& schema) {
    schema.Field("uiStack", &StackButton::uiStack)
        .Field("anim_FX", &StackButton::anim_FX)
        .Field("img_Lock", &StackButton::img_Lock)
        .Field("img_Mark", &StackButton::img_Mark);
}

void StackButton::SetMark(bool isOn) {
    img_Mark->node->SetShown(isOn);
}

void StackButton::SetLock(bool isOn) {
    Get<Control>()->SetInteractable(!isOn);
    img_Lock->node->SetShown(isOn);
}
