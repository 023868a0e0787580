/*
 * Looks up the owning fighter among the node's parents when created.
 */
#include "game/combat/actor/Equipment.h"

#include "game/combat/actor/LivingEntity.h"

REGISTER_CLASS(Equipment);

void Equipment::OnCreate() {
    Owner = node->GetInParents<LivingEntity>();
}
