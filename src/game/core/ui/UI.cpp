/*
 * Describes the animator field that derived screens take over through Extends.
 */
#include "game/core/ui/UI.h"

#include "engine/animation/Animator.h"

void UI::Describe(Schema<UI>& schema) {
    schema.Field("anim", &UI::anim);
}
