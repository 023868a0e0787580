/*
 * Looks up the fighter once, at creation, for derived parts.
 */
#include "game/combat/actor/LivingEntityControl.h"

#include "game/combat/actor/LivingEntity.h"

void LivingEntityControl::OnCreate() {
    Owner = node->GetInParents<LivingEntity>();
}
