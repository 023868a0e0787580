#pragma once

#include "engine/scene/Component.h"

class Animator;
class EnemyMega;
class ScopeManager;
class Trail;
class Weapon;

// Sits beside the mega boss's animator, and turns the events of its attack clips into warnings and hits.
class Anim_Mega : public Component {
public:
    static void Describe(Schema<Anim_Mega>& schema);

private:
    void OnCreate() override;

    void Anim_Begin() { SetAttacking(true); }
    void Anim_Pause();
    void Anim_Play();
    void Anim_PlayFast();
    void Anim_End();

    // Each marks the ground for the seconds until its hit.
    void Warn_R0(float seconds);
    void Warn_L0(float seconds);
    void Warn_2Hand(float seconds);
    void Warn_Laser(float seconds);

    void OnHit_R0();
    void OnHit_L0();
    void OnHit_2Hand();
    void On_Laser();
    void OnHit_Laser();

    void SetAttacking(bool isAttacking);
    Ref<Weapon> CheckWeapon() const;
    void ShowSlam(Vec3 position, float radius) const;

    Ref<Trail> TrailLeft;
    Ref<Trail> TrailRight;
    Vec3 impactLeftPos{};  // in the world
    Vec3 impactRightPos{};
    Template PS_Slam;  // of radius 1

    Ref<Animator> anim;
    Ref<EnemyMega> enemyMega;
    Ref<ScopeManager> scopeManager;
};
