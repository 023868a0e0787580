/*
 * Runs the boss's attacks from a loop that wakes once a second and, by chance, sets off an
 * animation trigger picked from those its rank allows. The clip then reports back through
 * Anim_Mega, which sets isBusy and calls OnLaser and OnHitLaser. These two share explosionPos: the
 * first finds the point, the second strikes it.
 */
#include "game/ai/brains/EnemyMega.h"

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/VitalQuad.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/OPControl.h"

REGISTER_CLASS(EnemyMega);

namespace {

// Repeated rows weight the draw: at rank 0 the list is these four single blows, and at rank 3 they
// are still four of eight entries.
constexpr struct {
    const char* trigger;
    int fromRank;
} attacks[] = {{"Mega_R0", 0},      {"Mega_L0", 0},      {"Mega_R0", 0},      {"Mega_L0", 0},
               {"Mega_Laser_C", 1}, {"Mega_Laser_L", 3}, {"Mega_Laser_R", 3}, {"Mega_2Hand", 2}};

constexpr float decisionSeconds = 1;
constexpr float baseSkipOdds = 0.3f, skipOddsPerRank = 0.05f;
constexpr int laserPoolSize = 4;
constexpr float laserLength = 30, laserMultiplier = 2;
constexpr float deflectSpeed = 300, deflectRadius = 50;
constexpr Vec3 barPosition{0, -0.9f, 0.45f};
constexpr float barScale = 1.2f, barArc = 288, barClip = 0.4f;

}  // namespace

void EnemyMega::Describe(Schema<EnemyMega>& schema) {
    schema.Extends<AI>()
        .Field("layerMask_Laser", &EnemyMega::layerMask_Laser)
        .Field("PS_Laser", &EnemyMega::PS_Laser)
        .Field("PS_LaserEX", &EnemyMega::PS_LaserEX)
        .Field("tr_Start", &EnemyMega::tr_Start)
        .Field("tr_End", &EnemyMega::tr_End);
}

void EnemyMega::OnShow() {
    const int rank = SDB::GetEnemyRank(LE->FC->isEnemyAI);
    SetSkillList(rank);
    SDB::OP->ShareReusePool(PS_LaserEX, laserPoolSize);
    node->Face(-Level(node->Position()));
    LE->rb->SetFreeze(Freeze::All);
    ShapeVitalBar();
    LE->FC->isImmuneWater = LE->FC->isImmuneMaterial = true;
    // The chance to let a decision pass shrinks with rank: 0.3 at rank 0, and 0.3 - 3 * 0.05 =
    // 0.15 at rank 3.
    ODDS_Skip = baseSkipOdds - skipOddsPerRank * rank;
    isBusy = false;
    RestartRoutine("R_CheckDecision", R_CheckDecision());
}

void EnemyMega::SetSkillList(int rank) {
    triggerList.clear();
    // A rank above maxRANK leaves the list empty, and AttackPatternDecision then does nothing.
    for (const auto& [trigger, fromRank] : attacks)
        if (fromRank <= rank && rank <= SDB::maxRANK) triggerList.push_back(trigger);
}

void EnemyMega::ShapeVitalBar() {
    VitalQuad& bar = *LE->cVitalQuad;
    bar.node->SetLocalPosition(barPosition);
    bar.node->SetLocalScale(barScale);
    bar.SetArc(barArc);
    bar.ApplyClip(barClip);
}

Routine EnemyMega::R_CheckDecision() {
    while (!LE->FC->isDeath) {
        if (LE->FC->isActive && !isBusy && Random::Fraction() >= ODDS_Skip) AttackPatternDecision();
        co_await Seconds(decisionSeconds);
    }
}

void EnemyMega::AttackPatternDecision() {
    if (triggerList.empty()) return;
    int index = Random::Below(triggerList.Count());
    // Avoids the same entry twice running. A repeated 3 is drawn again from 0 to 2, and a repeated
    // 0 from the entries after it. Entries are compared, not triggers, so Mega_R0 can still follow
    // itself by way of its other row.
    if (index == previousIndex) index = index > 0 ? Random::Below(index) : Random::Between(1, triggerList.Count() - 1);
    previousIndex = index;
    LE->anim->SetTrigger(triggerList[index]);
}

void EnemyMega::OnLaser() {
    PS_Laser->Show();
    const Vec3 muzzle = tr_End->Position();
    // The ray starts at tr_End and goes on in the direction from tr_Start. If it meets nothing,
    // explosionPos keeps its last value.
    if (const auto hit = Physics::CastRay(muzzle, muzzle - tr_Start->Position(), laserLength, layerMask_Laser))
        explosionPos = hit->point;
}

void EnemyMega::OnHitLaser() {
    SDB::OP->ShowEffect(PS_LaserEX, explosionPos);
    GetWeapon()->MeleeOnSkillHit(explosionPos, laserRadius, laserMultiplier);
}

void EnemyMega::OnContact(const Contact& contact) {
    const Ref<Projectile> shot = contact.other->Get<Projectile>();
    if (!contact.isTrigger || !shot) return;
    // The old velocity is cleared first, so that the shot leaves with the push from the boss's
    // position alone.
    shot->rb->SetVelocity({});
    shot->rb->Blast(deflectSpeed, node->Position(), deflectRadius, 0, PushMode::Speed);
}
