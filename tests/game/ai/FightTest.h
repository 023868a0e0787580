#pragma once

#include "game/ai/warnings/ScopeIndicator.h"
#include "game/core/services/OPControl.h"
#include "game/run/RunTest.h"

// A run in a bare room in which nothing spawns by itself, and a player who stands still and can be hurt.
class FightTest : public RunTest {
protected:
    static constexpr int HeroVital = 1000000;

    void StartEmpty(const std::string& key = "ON100_0", int enemyRank = 0) {
        Choose(key);
        stage.LoadEnemyQty = 0;
        stage.LoadEnemyRANK = enemyRank;
        stage.refClearTime = stage.targetTime = 0;
        stage.StrongEnemy = {};
        Start();
        Hero().FC->isInvincible = Hero().FC->isInvincibleBuffOn = false;
        PlaceHero({});
    }

    static void PlaceHero(Vec3 place) {
        Hero().node->SetPosition(WithY(place, LivingEntity::RestPosition.y));
        Hero().rb->SetVelocity({});
        Hero().SC->oVitalPoint = Hero().SC->cVitalPoint = HeroVital;
    }
    static bool IsHeroHurt() { return Hero().SC->cVitalPoint < HeroVital; }

    // An enemy that is ready to fight at once.
    static Ref<LivingEntity> Bring(const Template& source, Vec3 place) {
        const Ref<LivingEntity> enemy = source.Create(place + Axis::Up * 1.7f)->Get<LivingEntity>();
        enemy->TurnOnKinematic();
        enemy->FC->isActive = true;
        return enemy;
    }
    static Ref<LivingEntity> Bring(const std::string& name, Vec3 place) { return Bring(Template(name), place); }

    static List<Ref<ScopeIndicator>> Warnings() { return SceneRoot().GetAllInChildren<ScopeIndicator>(); }
};
