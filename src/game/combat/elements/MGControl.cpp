/*
 * Brings an element's hit to the fighters among a set of colliders, and keeps the list of the
 * shocked. AddElement pushes and damages each fighter that can be affected, then refreshes the
 * status it already has or attaches a new MGEffect, which runs on by itself. The lightning status
 * enters its target in the affected list and takes it out again, and that list decides whether
 * RINA's button glows.
 */
#include "game/combat/elements/MGControl.h"

#include "engine/physics/Collider.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/elements/MGEffect.h"
#include "game/combat/player/Player.h"
#include "game/combat/skills/Skill.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/ui/UICOMBAT.h"

REGISTER_CLASS(MGControl);

namespace {

constexpr float PushShare = 0.3f;
constexpr float HitStun = 0.3f;

// An agent is spared by its own element, while other fighters can be caught in theirs. A fighter
// without an element is passed over entirely, so it takes neither the push nor the damage.
bool CanBeAffected(const LivingEntity& target, const LivingEntity& attacker) {
    if (&target == &attacker && attacker.FC->IsAgent()) return false;
    return target.SC->indexElement != Element::None && target.IsAlive() && !target.FC->isInvincible;
}

// Immunity stops the lasting status only, as AddElement asks after the damage is dealt.
bool TakesStatus(const FlagControl& flags, int element) {
    switch (element) {
        case Element::Fire: return !flags.isImmuneFire;
        case Element::Nature: return !flags.isImmuneNature;
        case Element::Material: return !flags.isImmuneMaterial;
        case Element::Lightning: return !flags.isImmuneLightning;
        case Element::Water: return !flags.isImmuneWater;
        default: return false;
    }
}

// RINA's second skill strikes the shocked, so its button glows while there are any.
bool IsPlayingRina() {
    return SDB::GM->currentPlayer->soCharacterInfo->index == Agent::RINA;
}

}  // namespace

void MGControl::AddElement(int indexElement, LivingEntity& attacker, const List<Ref<Collider>>& colliders, Vec3 hitPos,
                           float force, float radius, float trueDMG) {
    // The elements with a status are numbered upwards from Fire, and MGEffect counts its tables
    // from there.
    if (indexElement < Element::Fire) return;
    for (const Ref<Collider>& collider : colliders) {
        const Ref<LivingEntity> target = collider->Get<LivingEntity>();
        // Colliders that belong to no fighter are skipped.
        if (!target || !CanBeAffected(*target, attacker)) continue;

        const Vec3 impactPos = ResolveImpactPos(hitPos, *collider, attacker.Position());
        const Matchup matchup = attacker.SC->GetIndexSW(indexElement, *target);
        target->KnockBack();
        target->AddExplosionForceWithStop(force * PushShare, impactPos, radius);
        target->DC->Damaged({.targetPos = attacker.Position(),
                             .impactPos = impactPos,
                             .dmg = attacker.SC->GetFinalElementDMG(trueDMG, matchup),
                             .type = GameManager::ConvertIndexToType(indexElement),
                             .hitStun = HitStun,
                             .indexSW = matchup});
        if (attacker.FC->isPlayer) SDB::GM->LM->CountElement(indexElement);

        // Life is checked a second time because the damage just dealt may have killed the target,
        // and the dead take no status.
        if (!target->IsAlive() || !TakesStatus(*target->FC, indexElement)) continue;
        // A fighter carries one status of an element at a time: a second hit renews it instead of
        // stacking another.
        if (const Ref<MGEffect> running = MGEffect::Find(indexElement, *target))
            running->ResetTime();
        else
            MGEffect::Attach(indexElement, attacker, *target, trueDMG, GetElementDuration(attacker));
    }
}

// Only the player's duration depends on a perk. Everyone else, agents led by the AI included, gets
// the fixed duration of their own element, and 0 without one, which makes a status over as soon as
// it starts.
float MGControl::GetElementDuration(const LivingEntity& attacker) {
    const DBHelper& data = *SDB::dbHelper;
    if (attacker.FC->isPlayer) {
        const bool isAri = attacker.soCharacterInfo->index == Agent::ARI;  // her value is her vortex's radius
        return isAri ? data.Duration_Nature * 2 : attacker.SkillValue(SkillLine::Element, ElementValue::Extent);
    }
    switch (attacker.SC->indexElement) {
        case Element::Fire: return data.Duration_Fire;
        case Element::Nature: return data.Duration_Nature;
        case Element::Material: return data.Duration_Material;
        case Element::Lightning: return data.Duration_Lightning;
        case Element::Water: return data.Duration_Water;
        default: return 0;
    }
}

void MGControl::AddAffectedList(LivingEntity& fighter) {
    // The shock may have killed the fighter before its status starts. The button is still checked
    // then, for the sake of others on the list.
    if (fighter.IsAlive()) affectedList.push_back(&fighter);
    if (!affectedList.empty() && IsPlayingRina() && !SDB::GM->currentPlayer->skill1->isCooldown)
        SDB::UM->UICombat->Start_ButtonFX(ButtonFX::SKILLEX);
}

// The glow ends with the last of the shocked, not with each one.
void MGControl::RemoveAffectedList(LivingEntity& fighter) {
    affectedList.Remove(&fighter);
    if (affectedList.empty() && IsPlayingRina()) SDB::UM->UICombat->Stop_ButtonFX(ButtonFX::SKILLEX);
}
