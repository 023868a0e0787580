/*
 * Gives the turret's shot its weight, blast and size from the stage's enemy rank, and passes each
 * impact to the common damage check. In one stage type a second pass over the same targets kills
 * the extras among them.
 */
#include "game/combat/projectiles/BulletMachine_Projectile.h"

#include "engine/physics/Collider.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/records/SO_StageInfo.h"

REGISTER_CLASS(BulletMachine_Projectile);

namespace {

constexpr float BlastForce = 10, BlastRadius = 2;
constexpr float BaseSize = 0.6f, SizePerRank = 0.1f;
constexpr int WeightClass = 1;  // of the enemies' shots: the middle one

}  // namespace

void BulletMachine_Projectile::OnFired() {
    const int rank = SDB::cStageInfo->LoadEnemyRANK;
    // Overwrites the radius that came with the setup.
    cExplosionForce = BlastForce;
    cExplosionRadius = BlastRadius;
    cMass = GetEnemyProjectileMass(WeightClass, rank);
    // Multiplies the size the setup gave: at rank 3 by 0.1 * 3 + 0.6 = 0.9.
    ScaleBy(SizePerRank * static_cast<float>(rank) + BaseSize);
}

void BulletMachine_Projectile::OnImpact(const List<Ref<Collider>>& targets, Vec3 point) {
    CheckProjectile(targets, point, 0);
    if (SDB::stageType == StageType::BF) CheckProjectileExtraMode(targets, point);
}

void BulletMachine_Projectile::CheckProjectileExtraMode(const List<Ref<Collider>>& colliders, Vec3 hitPos) const {
    for (const Ref<Collider>& collider : colliders) {
        // A collider without a fighter, such as a wall, gives null and is passed over.
        const Ref<LivingEntity> fighter = collider->Get<LivingEntity>();
        if (fighter && fighter->soCharacterInfo->characterType == CharacterType::EXTRA)
            fighter->DC->Damaged(
                {.targetPos = node->Position(), .impactPos = hitPos, .type = DamagedType::INSTANT_DEATH});
    }
}
