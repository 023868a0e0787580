#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/combat/actor/LivingEntity.h"

class AudioSource;
class MotionTrail;
class PSHelper;
struct SO_Projectile;
struct SO_Skill;

// The base of every evade and skill. Buttons and brains start one with TriggerSkill; the events of its clips move it
// on. It refuses to start from then until its cooldown, which the subclass starts, has run out.
class Skill : public Component {
public:
    // What OnTriggerSkill_Sub is given when a hit lands on the skill's guard.
    static constexpr int GuardedHit = 100;

    static void Describe(Schema<Skill>& schema);

    virtual void TriggerSkill();
    // A clip's numbered event: a hit from 0 up, a stage of the skill below 0.
    virtual void OnTriggerSkill_Sub(int /*index*/) {}
    virtual void OnTriggerSkill() {}

    // Ends whatever the skill is doing, and makes it ready.
    virtual void StopAllSkillCoroutines();

    // Whether a blow is being wound up nearby. If not, sends back the shots nearby and tells whether there were any.
    bool CheckCounter();

    const SO_Skill* so_Skill = nullptr;
    Ref<LivingEntity> Owner;
    float fCooldown = 0;
    bool isCooldown = false;
    // The attacker's position and the damage of the last hit on the guard.
    Vec3 targetPos{};
    float targetfDMG = 0;

protected:
    void OnCreate() override;

    Vec3 Position() const { return node->Position(); }
    MotionTrail& GetMT() const;
    void PlaySound();
    // Shows a copy of an entry of `pooledEffects`.
    Ref<Node> ShowPooledEffect(int index, Vec3 position, float scale = 1) const;

    // A lasting invincibility, which no evade's end takes away.
    void TurnOnInvincible();
    void TurnOffInvincible();

    // Runs `fCooldown` down: on its button for the player, unseen for anybody else.
    void StartCooldown();

    const SO_Projectile* so_Projectile = nullptr;
    std::shared_ptr<Pool> pool;     // of its shots
    List<Ref<PSHelper>> PS_Effect;  // effects that stay on the fighter
    LayerMask layerMask;
    List<Ref<Node>> spots;

private:
    bool CheckMeleeAttack() const;
    bool CheckProjectileAttack() const;
    Routine R_Cooldown();

    List<Template> pooledEffects;  // effects that are left in the arena, and hide themselves
    int numberOfPoolObject = 5;
    Ref<AudioSource> audioSource;
};
