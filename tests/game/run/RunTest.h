#pragma once

#include "engine/scene/Scene.h"
#include "game/combat/player/Player.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/support/SignedInTest.h"

// A run in the stage scene, on a copy of a stage's record that a test may change first.
class RunTest : public SignedInTest {
protected:
    void Choose(const std::string& key, int variant = 0) {
        record = &Records::Named<SO_StageInfo>(key);
        stage = record->stageInfoList[variant];
    }

    // Returns when the count-down is over, with a player who cannot be hurt.
    void Start() {
        SDB::SetStageInfo(record->stageGroup, record->stageType, stage);
        LoadScene("__PLAY");
        ASSERT_TRUE(RunUntil([] { return Hero().FC->isActive; }));
        Hero().FC->isInvincible = Hero().FC->isInvincibleBuffOn = true;
    }

    void Start(const std::string& key, int variant = 0) {
        Choose(key, variant);
        Start();
    }

    static GameManager& GM() { return *SDB::GM; }
    static LogManager& RunLog() { return *SDB::GM->LM; }
    static Player& Hero() { return *SDB::GM->currentPlayer; }

    // As if they had died, but at once.
    static void RemoveEnemies() {
        for (const auto& [id, enemy] : OrderedMap<int, Ref<Node>>(GM().dicAliveEnemy)) {
            GM().RemoveAliveEnemy(enemy);
            enemy->Hide();
        }
        GM().CheckClear();
    }

    const SO_StageInfo* record = nullptr;
    StageInfo stage;
};
