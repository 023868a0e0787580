#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/run/GameManager.h"
#include "game/skills/evades/EvadeSkill.h"

// An enemy's dodge. It sends shots back as an agent's does, but makes no blast.
class Enemy_Evade : public EvadeSkill {
public:
    Enemy_Evade() { leavesAfterimages = false; }

private:
    void CounterAttack() override {}
};

// The same, as a lunge at the player.
class Enemy_Rush : public Enemy_Evade {
    Vec3 DashDirection() const override { return SDB::GM->currentPlayer->Position() - Position(); }
};

REGISTER_CLASS(Enemy_Evade);
REGISTER_CLASS(Enemy_Rush);
