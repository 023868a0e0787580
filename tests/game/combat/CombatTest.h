#pragma once

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/WorldText.h"
#include "game/ai/FightTest.h"
#include "game/combat/elements/MGControl.h"
#include "game/combat/elements/MGEffect.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/records/SO_Projectile.h"
#include "game/core/records/SO_Skill.h"

// An agent at its top rank, with an attack of exactly 100 and no criticals, and dummies to try it on.
class CombatTest : public FightTest {
protected:
    static constexpr float HeroAttack = 100;
    static constexpr int DummyVital = 1000000;

    void StartAs(int agent, int rank = SDB::maxRANK) {
        DB().SetSelectedAgentIndex(agent);
        DB().SetAgentRANK(agent, rank);
        StartEmpty();
        Hero().SC->RemoveAll();
        SetStat(Hero(), "ATK", HeroAttack);
        for (const char* stat : {"CRI", "DEF", "VITAL_REGEN"}) SetStat(Hero(), stat, 0);
        PlaceHero({});
    }

    static void SetStat(LivingEntity& fighter, const char* stat, float value) {
        fighter.SC->characterStats.SetOStats(stat, value);
        fighter.SC->GetFinalCharacterStats(stat);
    }

    // A fighter with no brain, no defence and no end of vitality, which nothing moves. Elements pass it by unless
    // `takesElements`; its own is then nature, which is weak to fire and resists material.
    static LivingEntity& Dummy(Vec3 place, bool takesElements = false) {
        static const char* xml =
            R"(<use template="EnemyFighter" record="Enemy0" model="garden_biter" skeleton="biter" animator="biter"/>)";
        LivingEntity& dummy = *Bring(Template::FromXml(xml), place);
        dummy.SC->oVitalPoint = dummy.SC->cVitalPoint = DummyVital;
        if (!takesElements) dummy.SC->indexElement = Element::None;
        GM().AddAliveEnemy(dummy.node);
        GM().CheckDistance();
        RunFrames(1);  // the agent turns to it
        return dummy;
    }
    static int Lost(const LivingEntity& dummy) { return DummyVital - dummy.SC->cVitalPoint; }

    static void Apply(int element, LivingEntity& attacker, LivingEntity& target, float trueDMG = HeroAttack) {
        GM().mgControl->AddElement(element, attacker, {target.Get<Collider>()}, target.Position(), 0, 1, trueDMG);
    }

    // An enemy's shot on its way.
    static Projectile& Shoot(const std::string& name, LivingEntity& owner, Vec3 from, Vec3 direction) {
        const SO_Projectile& record = Records::Named<SO_Projectile>(name);
        Projectile& shot = *SDB::OP->ShareReusePool(record.Prefab3D, 1)->Take(WithY(from, 3.5f))->Get<Projectile>();
        shot.SettingProjectile({.owner = &owner, .record = &record, .direction = direction});
        shot.node->Show();
        shot.OnShot(0);
        return shot;
    }

    static void SetButton(const std::string& button, bool isDown) { Engine::Use<Input>().SetKey(button, isDown); }
    static void SetStick(const std::string& stick, Vec2 tilt) { Engine::Use<Input>().SetStick(stick, tilt); }
    static void Press(const std::string& button) {
        SetButton(button, true);
        RunFrames(1);
        SetButton(button, false);
        RunFrames(1);
    }

    // Game time, which slow motion stretches.
    static void Play(float seconds) {
        const double end = Time::Now() + seconds;
        RunUntil([&] { return Time::Now() >= end; }, seconds * 10 + 10);
    }

    static List<std::string> DamageTexts() {
        List<std::string> texts;
        for (const Ref<WorldText>& text : SDB::OP->node->GetAllInChildren<WorldText>())
            texts.push_back(text->GetText());
        return texts;
    }

    static Weapon& HeroWeapon() { return *Hero().EC->currentWeapon; }
};
