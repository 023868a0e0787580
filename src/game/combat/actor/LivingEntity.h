#pragma once

#include <memory>
#include <string_view>

#include "engine/physics/Body.h"
#include "engine/scene/Component.h"
#include "game/combat/actor/DamagedControl.h"
#include "game/combat/actor/EquipmentControl.h"
#include "game/combat/actor/FlagControl.h"
#include "game/combat/actor/StatsControl.h"
#include "game/core/hub/Ids.h"

class AI;
class Animator;
class Line;
class ModelRenderer;
class PlayerController;
class Pool;
class PSHelper;
class Skill;
class Trail;
class VitalQuad;
class WeaponTrail;
struct SO_CharacterInfo;

// A fighter: the player's agent, an enemy, a boss or an extra. It wires its parts together, owns its body and its look,
// and offers what weapons, skills, elements, brains and the run controller do to it. Its node is at its feet.
//
// A fighter with a brain in charge (`isAuto`) is kinematic and walks by navigation; a push makes it dynamic for a
// while. In the player's hands it is always dynamic.
class LivingEntity : public Component {
public:
    // Where the player's agent stands outside a fight.
    static constexpr Vec3 RestPosition{0, 1.75f, 0};

    static void Describe(Schema<LivingEntity>& schema);

    Vec3 Position() const { return node->Position(); }
    // Value `k` (0 to 4) of a skill line at the fighter's level; with a perk, raised by that perk of a LEGEND run.
    float SkillValue(SkillLine line, int k) const;
    float SkillValue(SkillLine line, int k, const std::string& perk) const;
    // An extra that has died is back in its pool, and already reset.
    bool IsAlive() const { return !FC->isDeath && node->IsActive(); }
    bool HasMeleeWeapon() const;
    // Too heavy for a vortex or a storm.
    bool ResistsPull() const;
    bool IsInSecondForm() const { return Prefab_Other && Prefab_Other->IsShown(); }

    // ---- The body (LivingEntityBody.cpp)

    void ToggleAutoControl(bool isAuto);
    void TurnOnKinematic();
    void TurnOffKinematic();
    // Off: lets pushes move the fighter for `delay` seconds; in a knock-back (`isKB`) it can crash into a wall. On:
    // back to its brain at once. Ignored while a skill owns the body.
    void ToggleKinematic(bool isOn, float delay, bool isKB);
    // The usual reaction to a hit: thrown, and able to crash into a wall, for this long.
    static constexpr float KnockBackTime = 0.3f;
    void KnockBack() { ToggleKinematic(false, KnockBackTime, true); }
    // A skill owns the body for `delay` seconds.
    void ToggleSkillKinematic(float delay);

    void StopAction();
    void AddForceWithStop(Vec3 impulse);
    // These two leave an invincible fighter alone.
    void AddMeleeForceWithStop(Vec3 attacker, float force, PushMode mode = PushMode::Impulse);
    void AddExplosionForceWithStop(float force, Vec3 centre, float radius, float upward = 0,
                                   PushMode mode = PushMode::Impulse);
    // The kick of a shot, which also moves an invincible fighter.
    void Recoil(float force, Vec3 muzzle, float radius);

    // ---- Targets and directions (LivingEntityTargeting.cpp)

    // Both refresh `cTarget`, `distance` and `backwardPosition`, and tell whether there is anybody to fight.
    bool CheckTarget_Enemy();
    bool CheckTarget_Player();
    void PlayNavMesh();
    void StopNavMesh();
    void CheckIndicator(bool isOn);

    // Refreshes `moveVector` from whatever steers the fighter.
    virtual void CheckMoveVector() {}
    // Turns the player's agent; other fighters are turned by their brains.
    void LookAt(Vec3 direction);
    // A world vector as the fighter sees it: x to its right, z ahead.
    Vec3 Transformation(Vec3 vector) const;
    // A point to circle the target by: 0 sidesteps, less closes in, more backs away.
    Vec3 GetRotationDest(float modifier) const;
    Vec3 GetEvadeDest() const;
    Vec3 GetForwardDirection() const;
    Vec3 GetBackwardDirection() const { return -GetForwardDirection(); }
    Vec3 GetMeleeAttackDirection() const;
    // Turns towards the last hit.
    void DamagedAction();
    void ResetPosition();

    // ---- The look (LivingEntityEffects.cpp). What the template lacks is skipped.

    void CancelAttackAnimation();
    void ShowAimLine(bool isOn);
    void ShowWeaponFX();
    void HideWeaponFX();
    void TurnOnTrailFX();
    void TurnOffTrailFX();
    void ToggleTrailFX();
    void ShowCallbackFX(float height);
    // Shows an effect of `fxList`, facing along `direction`.
    void ShowPooledFX(int index, Vec3 position, Vec3 direction = {}, float scale = 1);
    void ToggleStaticFX(int index, bool isOn);
    void SetGlow(bool isOn);
    void PlayAnimSFX(int index);
    // Takes the animator and the charge effect from the first or the second form.
    void ChangeComponents(bool isOriginal);

    // ---- Death (LivingEntityDeath.cpp)

    virtual void OnDeath();
    // Ready for the next fight, whatever it was in the middle of.
    void ResetCombat();

    // ---- From the template

    const SO_CharacterInfo* soCharacterInfo = nullptr;
    Ref<Skill> evade;
    Ref<Skill> skill0;
    Ref<Skill> skill1;
    Ref<Node> CameraFrontObject;  // what the camera looks at when a boss enters
    Ref<Node> Prefab_One;         // the two forms of a fighter that has two
    Ref<Node> Prefab_Other;
    Ref<PSHelper> PS_Charge;
    Ref<Node> psMeshRendererUpdater;         // the body's glow
    Ref<Node> Prefab_psMeshRendererUpdater;  // the second form's
    List<Ref<Node>> staticFXList;

    // ---- Found at creation

    Ref<EquipmentControl> EC;
    Ref<StatsControl> SC;
    Ref<FlagControl> FC;
    Ref<DamagedControl> DC;
    Ref<Body> rb;
    Ref<Animator> anim;
    Ref<AI> ai;
    Ref<PlayerController> playerController;
    Ref<ModelRenderer> targetMesh;
    Ref<VitalQuad> cVitalQuad;
    Ref<Node> IndicatorChild;
    List<std::shared_ptr<Pool>> poolFXList;

    // ---- In play

    Ref<LivingEntity> cTarget;
    float distance = 0;       // to the target
    Vec3 backwardPosition{};  // the target's position, mirrored through the fighter's
    Vec3 lastImpactPos{};
    Vec3 directionLookAt{};  // the point that the player faces
    Vec3 moveVector{};
    bool isInputCombo = false;
    bool isInputComboSP = false;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    // An effect at the middle of the body.
    void ShowBodyEffect(const Template& effect) const;
    void ClearElementEffects();

    Ref<Line> AimLineRenderer;

private:
    void CreateVitalBar();
    void ResetIndicator();
    void CheckFloor();
    bool IsAstray() const;

    void ActiveAI(bool isOn);
    void DelayOnKinemetic();
    Routine CheckObstacle(float checkObtacleTime);
    void CrashIntoWall();
    bool CheckLocomotion() const;

    void WalkToNextRoom();
    bool CheckPosition() const;

    Routine R_DelayTurnOffTrailFX();

    void LeaveFight();
    void PlayDeathAnimation();
    void OnDeathAi();
    Routine DelayDeathAiEnemy();
    Routine R_DissolveAway();
    void ResetSkill();

    Template IndicatorPrefab;
    List<Ref<WeaponTrail>> weaponTrailList;
    List<Ref<Trail>> TrailList;
    List<Template> fxList;
    List<SoundName> SFXList;
};
