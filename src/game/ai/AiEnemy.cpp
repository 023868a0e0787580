/*
 * Links an enemy to its behaviour graph and turns its blows into damage. Each step tells the graph
 * whether the enemy can fight and how far off its target is; in return, the graph's "isAttacking"
 * decides whether a melee blow counts. A blow gathers the colliders around its impact point, keeps
 * those within its angle and hands them one by one to Strike, which pushes and hurts fighters or
 * damages props. Steps and blows rely on the graph found at creation.
 */
#include "game/ai/AiEnemy.h"

#include "engine/graph/Graph.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/ai/Movements.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/player/Player.h"
#include "game/combat/props/Destructible.h"
#include "game/core/hub/SDB.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(AiEnemy);

void AiEnemy::Describe(Schema<AiEnemy>& schema) {
    schema.Extends<LivingEntity>().Field("layerMask", &AiEnemy::layerMask).Field("hitData", &AiEnemy::hitData);
}

void AiEnemy::OnCreate() {
    LivingEntity::OnCreate();
    agent = Get<NavAgent>();
    fsm = Graph::Find(node, "MAIN");
    if (SDB::GM->currentPlayer) fsm->Variable<Ref<Node>>("target") = SDB::GM->currentPlayer->node;
    FC->isAuto = true;
}

void AiEnemy::OnStep() {
    // Both variables are written before the death check, so the graph of a dead enemy still gets
    // them; only the speed and the walk animation stop.
    fsm->Variable<bool>("canFight") = CheckTarget_Enemy() && !FC->isStun && !FC->isDamaged;
    fsm->Variable<float>("distance") = distance;
    if (FC->isDeath) return;
    agent->SetSpeed(SC->GetFinalCharacterStats("MSPEED"));
    Movements::AnimateWalk(*this, *agent);
}

void AiEnemy::OnMeleeHitFSM(bool isRemote, float angle) {
    if (!fsm->Variable<bool>("isAttacking")) return;
    const Vec3 impact = isRemote ? hitData.impactPos : node->ToWorld(hitData.impactPos);
    const Vec3 aim = Normalized(impact - Position());
    const float attack = SC->GetFinalCharacterStats("ATK");
    // With an attack of 100, a bonus of 0.2 and a dmgRatio of 0.5 this is (100 + 20) * 1.5 = 180,
    // the same for each collider struck.
    const float damage =
        (attack + attack * SkillValue(SkillLine::Attack, MeleeValue::DamageBonus)) * (1 + hitData.dmgRatio);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(impact, hitData.impactRadius, layerMask)) {
        const float alignment = glm::dot(aim, Normalized(collider->node->Position() - Position()));
        // At 60 degrees the limit is 0.5, so a collider 45 degrees off the aim (0.71) is struck
        // and one at 90 degrees (0) is not. A blow all around skips the comparison.
        if (angle >= AllAround || alignment >= std::cos(glm::radians(angle))) Strike(*collider, damage);
    }
}

void AiEnemy::Strike(const Collider& collider, float damage) {
    const Vec3 hitPos = CalcHitPos(collider, Position());
    const Vec3 direction = Normalized(collider.node->Position() - Position());
    if (const Ref<Body> body = collider.GetBody()) {
        // Clearing the old velocity first keeps the knock-back from adding to whatever motion the
        // body had.
        body->SetVelocity({});
        body->Push(Normalized(body->node->Position() - Position()) * hitData.forceKB, PushMode::Impulse);
        const Ref<LivingEntity> victim = body->Get<LivingEntity>();
        // A body that is no LivingEntity has been pushed by now, but takes no damage and shows no
        // effect.
        if (!victim) return;
        victim->KnockBack();
        ShowMeleeFX(hitData, hitPos, direction);
        SDB::ShakeCamera(hitData.indexHitPower);
        if (victim->DC)
            victim->DC->Damaged(
                {.targetPos = Position(), .impactPos = Position(), .dmg = damage, .hitStun = hitData.durationKB});
    } else if (const Ref<Destructible> prop = collider.Get<Destructible>()) {
        ShowMeleeFX(hitData, hitPos, direction);
        prop->impactPos = hitPos;
        prop->CheckDestructed(SC->indexElement, damage);
    }
}

void AiEnemy::ShowMeleeFX(const HitData& hit, Vec3 hitPos, Vec3 direction) {
    ShowPooledFX(hit.indexFX, hitPos, direction, hit.scaleFX);
}

void AiEnemy::ShowMeleeFX(int index, Vec3 position) {
    if (poolFXList.HasIndex(index)) ShowPooledFX(index, position);
}

void AiEnemy::ShowLocalFX(int index) {
    if (staticFXList.HasIndex(index)) staticFXList[index]->Show();
}

void AiEnemy::HideLocalFX(int index) {
    for (int each = 0; each < staticFXList.Count(); ++each)
        if (index == -1 || index == each) staticFXList[each]->Hide();
}
