#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Component.h"

class Collider;
class LivingEntity;
class Skill;
class Weapon;

// The base of every brain that steers a fighter by navigation, in place of the sticks and buttons. It sits beside the
// fighter, which switches it and its agent off whenever a push or a skill moves the body. A subclass decides once a
// step, and asks IsFree before each action, since the one before may have made the fighter busy.
class AI : public Component {
public:
    static void Describe(Schema<AI>& schema);

    void PlayNavMesh();
    void StopNavMesh();
    void OnDeath();

    Ref<NavAgent> navMeshAgent;
    float safeDistance = 3;     // it attacks only from beyond this,
    float attackDistance = 20;  // and only from within this
    float moveDistance = 10;    // within this it circles, and beyond it walks straight in

protected:
    // Nearer than this, a target is seen even through a wall.
    static constexpr float pointBlank = 3;

    void OnCreate() override;
    void OnShow() override { InitAI(); }

    // Whether there is anybody to fight.
    bool CheckTarget();
    // Whether the fighter is too busy to decide. It does what being busy asks for, or else gets ready to walk.
    bool CheckInputStatus();
    bool IsFree() { return !CheckInputStatus(); }
    bool IsOnMesh() const { return navMeshAgent && navMeshAgent->IsOnMesh(); }

    void TriggerSkill0();
    void TriggerSkill1();
    void CheckForEvade();
    bool CheckReadyToShot() const;
    void KeepCharging();
    void FireWeapon();
    void SwingWeapon();

    Vec3 TargetPosition() const;
    void FaceAlong(Vec3 aim);
    // The first thing in its line of fire, up to a little past the target.
    Ref<Collider> LookAhead(float eyeHeight, LayerMask layers) const;
    // Each of these also feeds the walk to the animator.
    void WalkTo(Vec3 destination);
    void CloseIn();
    void KeepAway();

    Ref<Weapon> GetWeapon() const;

    Ref<LivingEntity> LE;
    Vec3 direction{};            // level, from the fighter to where it aims
    bool isAttackDelay = false;  // an attack has been decided on, and waits for its moment

private:
    void InitAI();
    void DelaySkill() { isSkillLock = false; }
    void HoldForBlow();
    void LookAtNearestEnemy();
    bool IsSkillInReach(const Skill& skill) const;
    void Circle(float modifier, Vec3 fallback);

    Vec3 directionToEvade{};
    bool isSkillLock = true;
    NavPath path;
};
