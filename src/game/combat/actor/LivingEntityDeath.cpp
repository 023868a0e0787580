// A fighter's death, and the reset after which it can fight again.
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/actor/Dissolve.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/VitalQuad.h"
#include "game/combat/elements/MGControl.h"
#include "game/combat/elements/MGEffect.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/services/OPControl.h"
#include "game/core/services/SoundManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"

namespace {

constexpr Color CorpseTint{0.5f, 0.5f, 0.5f, 1};
constexpr float CorpseTime = 2;
constexpr float SwarmCorpseTime = 0.5f;
constexpr float DissolveSpeed = 0.3f;
constexpr float MegaBlastDistance = 5;
constexpr float MegaBlastScale = 15;

}  // namespace

// Takes the fighter out of the fight, then splits by kind. An extra goes straight back to its
// pool, the player's agent in the player's hands only plays its animation, and the others go on to
// OnDeathAi as well.
void LivingEntity::OnDeath() {
    FC->isDeath = true;
    FC->isActive = false;
    CheckIndicator(false);
    cVitalQuad->SetOutlineColor(VitalQuad::PlainOutline);
    // Comes before PlayDeathAnimation, which plays on whichever animator `anim` holds at that
    // moment.
    if (IsInSecondForm()) skill0->TriggerSkill();  // which changes back
    if (!FC->isPlayer) LeaveFight();
    // A boss falls with more than a common enemy's pop.
    if ((FC->isBossAI || soCharacterInfo->characterType == CharacterType::MEGA) && SDB::SM)
        SDB::SM->PlaySFX(Sfx::BossDown);

    if (soCharacterInfo->characterType == CharacterType::EXTRA) {
        ShowBodyEffect(SDB::GM->PS_Death_Red);
        ClearElementEffects();
        // An extra leaves no corpse. ResetCombat clears isDeath within this same call, which is
        // why IsAlive also tests whether the node is active.
        SDB::OP->InactivePoolObject(node);
        ResetCombat();
        return;
    }
    if (soCharacterInfo->characterType == CharacterType::MEGA) {
        const Vec3 chest = Position() + node->Forward() * MegaBlastDistance + Axis::Up * SDB::CenterY;
        SDB::OP->ShowEffect(SDB::GM->PS_Death_Yellow, chest, MegaBlastScale);
    }
    PlayDeathAnimation();
    if (!FC->isPlayer || FC->isAuto) OnDeathAi();
}

void LivingEntity::LeaveFight() {
    SDB::GM->LM->AddDefeat();
    SDB::GM->RemoveAliveEnemy(node);
    // Comes last, so that the check finds this enemy already counted and off the list of the
    // living.
    SDB::GM->CheckClear();
}

void LivingEntity::PlayDeathAnimation() {
    anim->Rebind();  // which also drops every trigger that is still waiting
    // Death plays at normal speed, even if the animator was slowed or stopped before.
    anim->speed = 1;
    anim->SetTrigger("Death");
}

// What becomes of the player, and of the run, is for Player to decide.
void LivingEntity::OnDeathAi() {
    ClearElementEffects();
    // Must precede the start of DelayDeathAiEnemy, which is a routine itself and would be stopped
    // with the rest.
    StopAllRoutines();
    TurnOffKinematic();
    // The body is dynamic now and an enemy's stops colliding below, so with gravity it would sink
    // through the floor.
    rb->SetGravity(false);
    // The player's agent stays where it fell: it neither dissolves nor goes to a pool.
    if (!FC->isPlayer) StartRoutine(DelayDeathAiEnemy());
}

void LivingEntity::ClearElementEffects() {
    for (const Ref<MGEffect>& effect : node->GetAllInChildren<MGEffect>()) effect->node->Hide();
    SDB::GM->mgControl->RemoveAffectedList(*this);
}

Routine LivingEntity::DelayDeathAiEnemy() {
    // A pending DelayOnKinemetic would otherwise switch the brain of the corpse back on, since
    // isAuto is still set.
    CancelAllCalls();
    targetMesh->SetColor(CorpseTint);
    ShowBodyEffect(SDB::GM->PS_Death_Blue);
    rb->SetCollides(false);
    cVitalQuad->node->Hide();

    co_await R_DissolveAway();

    rb->SetVelocity({});
    rb->SetFreeze(Freeze::Tilt);
    SDB::OP->InactivePoolObject(node);
    // The reset waits until the node is back in the pool, so isDeath holds for as long as the
    // corpse can be seen.
    ResetCombat();
}

// Fades the body and the models from EquipmentControl together by raising the cut from 0, whole,
// to 1, gone. At 0.3 a second that takes about 3.3 seconds, so with the wait before it a corpse
// lasts about 5.3 seconds, or 3.8 on an ON100 stage.
Routine LivingEntity::R_DissolveAway() {
    List<Ref<ModelRenderer>> models = EC->GetModels();
    models.push_back(targetMesh);
    for (const Ref<ModelRenderer>& model : models) {
        Dissolve::Begin(*model, 0, Dissolve::FighterHeight());
        Dissolve::SetEdge(*model, Dissolve::DeathEdge);
    }
    co_await Seconds(SDB::stageType == StageType::ON100 ? SwarmCorpseTime : CorpseTime);
    for (float cut = 0; cut < 1;) {
        co_await NextStep();
        // Capped at 1, so the last step sets exactly the full cut and ends the loop.
        cut = std::min(cut + Time::Step() * DissolveSpeed, 1.0f);
        for (const Ref<ModelRenderer>& model : models) Dissolve::SetCut(*model, cut);
    }
}

// Clears what a fight leaves behind but keeps identity and isAuto. It runs after death as well as
// on a living fighter, so it cannot assume that OnDeath has tidied up.
void LivingEntity::ResetCombat() {
    cTarget = nullptr;
    ShowAimLine(false);
    FC->InitStatusFlag();
    FC->InitCheckFlag();
    if (EC->currentWeapon) EC->currentWeapon->Reset();
    SC->RemoveTempAll();
    ResetSkill();

    // Whatever a skill or an element was doing to the body and its look ends here.
    SetGlow(false);
    HideWeaponFX();
    TurnOffTrailFX();
    for (const Ref<Node>& effect : staticFXList) effect->Hide();
    anim->speed = 1;
    rb->SetVelocity({});
    // Gives back what the death sequence switched off; a reused fighter would otherwise float and
    // pass through things.
    rb->SetGravity(true);
    rb->SetCollides(true);
}

void LivingEntity::ResetSkill() {
    for (const Ref<Skill>& skill : {evade, skill0, skill1})
        if (skill) skill->StopAllSkillCoroutines();
}
