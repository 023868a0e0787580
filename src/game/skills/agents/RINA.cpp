// RINA's skills.
#include "base/Random.h"
#include "engine/physics/Physics.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/elements/MGControl.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/props/Destructible.h"
#include "game/combat/skills/PSHelper.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/records/SO_Skill.h"
#include "game/core/ui/StackPanel.h"
#include "game/hub/UIManager.h"
#include "game/run/ui/UICOMBAT.h"
#include "game/skills/AgentSkill.h"

// A nova that shocks and hits the fighters around her, damages props and blows shots away.
class RINA_Skill0 : public AgentSkill {
public:
    static void Describe(Schema<RINA_Skill0>& schema) {
        schema.Extends<AgentSkill>()
            .Field("novaDelay", &RINA_Skill0::novaDelay)
            .Field("lingerTime", &RINA_Skill0::lingerTime)
            .Field("hitStun", &RINA_Skill0::hitStun);
    }

    RINA_Skill0() { castTime = 0.7f; }

private:
    enum { Multiplier = 1, Radius = 2, CooldownCut = 4 };
    static constexpr float NovaSizePerRadius = 0.3f;
    static constexpr int Shake = 2;

    float novaDelay = 0.2f;   // from the start of the clip
    float lingerTime = 0.5f;  // of the nova's glow
    float hitStun = 0.3f;

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        BeginCast();
        RestartRoutine("R_CheckDuration", R_CheckDuration());
    }

    // The nova does all its work in one step after novaDelay. The second wait only keeps the glow,
    // the effect and the invincibility up until the cooldown starts.
    Routine R_CheckDuration() {
        co_await Seconds(novaDelay);
        const float radius = Value(Radius);
        PlaySound();
        Owner->SetGlow(true);
        // The effect grows with the same radius that the overlap test uses: a radius of 5 gives a
        // scale of 1.5.
        PS_Effect[0]->node->SetLocalScale(radius * NovaSizePerRadius);
        ShowEffect(0, true);
        SDB::ShakeCamera(Shake);

        // One overlap test serves both steps: the whole list goes to the lightning element, then
        // each collider in it is hit by itself, except those on her own node.
        const auto targets = Physics::OverlapSphere(Owner->Position(), radius, layerMask);
        MGControl::Instance()->AddElement(Element::Lightning, *Owner, targets, HitAt::Attacker, 0, radius, TrueDMG());
        for (const Ref<Collider>& target : targets)
            if (target->node != Owner->node) CheckExplosion(*target, radius);

        co_await Seconds(lingerTime);
        Owner->SetGlow(false);
        TurnOffInvincible();
        ShowEffect(0, false);
        StartCooldown();
    }

    // Worked out anew at each call, for the lightning, the props and the fighters alike: an attack
    // of 100 with a multiplier of 1.5 gives 150.
    float TrueDMG() const { return Attack() * PerkedValue(Multiplier); }

    // The first match wins, so a collider is treated in one way at most, and one with none of
    // these three components is left alone.
    void CheckExplosion(const Collider& target, float radius) const {
        if (const Ref<Destructible> prop = target.Get<Destructible>()) {
            prop->impactPos = Owner->Position();
            prop->CheckDestructed(Element::Lightning, TrueDMG());
        } else if (const Ref<LivingEntity> fighter = target.Get<LivingEntity>()) {
            SDB::ShakeCamera(Shake);
            // A fighter's damage passes through GetFinalDMG for that target, whereas a prop takes
            // the plain figure.
            fighter->DC->Damaged({.targetPos = Owner->Position(),
                                  .impactPos = Owner->Position(),
                                  .dmg = Owner->SC->GetFinalDMG(TrueDMG(), *fighter),
                                  .hitStun = hitStun});
        } else if (const Ref<Projectile> shot = target.Get<Projectile>()) {
            const float force = FirstHit().forceKB;
            // The shot's own speed is removed first, so that it does not add to the blast. The
            // push is the first hit's force plus that force times the multiplier: 10 with 1.5
            // gives 25.
            shot->rb->SetVelocity({});
            shot->rb->Blast(force + force * PerkedValue(Multiplier), Position(), radius);
        }
    }
};

// A bolt from the sky on every shocked fighter. With luck it kills a common enemy outright, and takes a share of
// anybody else's vital.
class RINA_Skill1 : public AgentSkill {
public:
    static void Describe(Schema<RINA_Skill1>& schema) {
        schema.Extends<AgentSkill>()
            .Field("attackFactor", &RINA_Skill1::attackFactor)
            .Field("strikeFactor", &RINA_Skill1::strikeFactor)
            .Field("hitStun", &RINA_Skill1::hitStun)
            .Field("slowDelay", &RINA_Skill1::slowDelay)
            .Field("slowMotion", &RINA_Skill1::slowMotion)
            .Field("lingerTime", &RINA_Skill1::lingerTime);
    }

    RINA_Skill1() { castTime = 0.7f; }

private:
    enum { DeathOdds = 2, VitalShare = 3, CooldownCut = 4 };
    static constexpr float MegaStrikeScale = 4;
    static constexpr float StrikeHeight = 1.5f;
    static constexpr int Shake = 2;

    // A bolt that neither kills nor takes a share is lightning of attackFactor x her attack, strikeFactor times over.
    float attackFactor = 2;
    float strikeFactor = 4;
    float hitStun = 0.5f;
    float slowDelay = 0.1f;   // from the strikes
    float slowMotion = 0.5f;  // real seconds
    float lingerTime = 0.5f;  // from the slow motion to the end

    // A player with nobody on the affected list is turned away without reaching the base class;
    // everyone else goes on to it. The cooldown test comes first, so a press during cooldown
    // brings up no message, and an automatic one never does.
    void TriggerSkill() override {
        if (isCooldown) return;
        if (!Owner->FC->isPlayer || !MGControl::Instance()->affectedList.empty()) return AgentSkill::TriggerSkill();
        if (!Owner->FC->isAuto) SDB::SP->AddSPanel(SDB::GetLang("RINA_SKILL1_NO"));
        SDB::UM->UICombat->Stop_ButtonFX(ButtonFX::SKILLEX);
    }

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        BeginCast();
        const List<Ref<LivingEntity>> shocked = MGControl::Instance()->affectedList;  // the dead leave the list
        for (const Ref<LivingEntity>& fighter : shocked)
            if (fighter && fighter->node->IsShown()) StrikeDown(*fighter);
        Owner->SetGlow(true);
        RestartRoutine("R_CheckDuration", R_CheckDuration());
    }

    void StrikeDown(LivingEntity& fighter) const {
        const CharacterType type = fighter.soCharacterInfo->characterType;
        ShowPooledEffect(0, fighter.Position() + Axis::Up * StrikeHeight,
                         type == CharacterType::MEGA ? MegaStrikeScale : 1);

        Damage hit{.impactPos = fighter.Position(), .hitStun = hitStun};
        // Each fighter gets a draw of its own, and luck means a draw below the odds: with odds of
        // 0.2, a draw of 0.15 kills or takes a share, while 0.2 itself still gives plain
        // lightning.
        if (Random::Fraction() >= PerkedValue(DeathOdds)) {
            hit.type = DamagedType::LIGHTNING;
            // The two factors apply at different points: with an attack of 100, 200 goes into
            // GetFinalElementDMG, and whatever comes out is multiplied by 4.
            hit.dmg = strikeFactor * Owner->SC->GetFinalElementDMG(attackFactor * Attack(),
                                                                   Owner->SC->GetIndexSW(Element::Lightning, fighter));
        } else if (type == CharacterType::ENEMY) {
            hit.type = DamagedType::INSTANT_DEATH;
            SDB::UM->UICombat->Restart_MainFX(MainFX::INSTANT);
        } else {
            hit.type = DamagedType::PERCENT_DMG;
            // Here dmg carries a share of the target's vital, not an amount of damage, so neither
            // her attack nor the factors above enter into it.
            hit.dmg = PerkedValue(VitalShare);
            SDB::UM->UICombat->Restart_MainFX(MainFX::FATAL);
        }
        fighter.DC->Damaged(hit);
    }

    // The bolts have already struck in Cast. This only times what follows, and its waits of 0.1
    // and 0.5 seconds set how long she stays glowing and invincible before the cooldown starts.
    Routine R_CheckDuration() {
        co_await Seconds(slowDelay);
        SlowTime(slowMotion);
        SDB::ShakeCamera(Shake);
        PlaySound();
        co_await Seconds(lingerTime);
        Owner->SetGlow(false);
        TurnOffInvincible();
        StartCooldown();
    }
};

REGISTER_CLASS(RINA_Skill0);
REGISTER_CLASS(RINA_Skill1);
