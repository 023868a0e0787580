#pragma once

#include "game/combat/actor/LivingEntity.h"
#include "game/core/records/HitData.h"

class Collider;
class Graph;
class NavAgent;

// An enemy whose behaviour graph "MAIN" decides when it chases, attacks, recoils and dies. The graph's attacks set
// its variables "isAttacking" and "isHitting"; the enemy keeps "target", "distance" and "canFight" up to date.
class AiEnemy : public LivingEntity {
public:
    // The half-angle of a blow that reaches all around.
    static constexpr float AllAround = 180;

    static void Describe(Schema<AiEnemy>& schema);

    // Strikes within `angle` degrees of the way to the impact point, which is in the world if `isRemote` and else in
    // the enemy's own space. It does nothing unless the graph is attacking.
    void OnMeleeHitFSM(bool isRemote, float angle);

    void ShowMeleeFX(const HitData& hit, Vec3 hitPos, Vec3 direction);
    void ShowMeleeFX(int index, Vec3 position);
    void ShowLocalFX(int index);
    // -1 hides them all.
    void HideLocalFX(int index);

    HitData hitData;
    Ref<Graph> fsm;

private:
    void OnCreate() override;
    void OnStep() override;
    void Strike(const Collider& collider, float damage);

    LayerMask layerMask;
    Ref<NavAgent> agent;
};
