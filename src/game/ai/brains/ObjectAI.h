#pragma once

#include <memory>

#include "game/ai/AI.h"

class Pool;
struct SO_Projectile;

// A turret. It is no fighter and cannot be hurt: it slides along one side of the arena, and fires at a steady pace the
// way it first faced, towards the centre.
class ObjectAI : public AI {
public:
    static void Describe(Schema<ObjectAI>& schema);

    // To be called before it first runs. The sides are 0 bottom, 1 top, 2 left and 3 right.
    void SettingValue(int side, float secondsPerShot, float slideSpeed);

private:
    void OnShow() override {}
    void OnStart() override;
    void OnHide() override { CancelCall("Shot"); }

    void FindEnds();
    Routine R_Translate();
    void Shot();

    const SO_Projectile* so_Projectile = nullptr;
    Ref<Node> tr_Child;  // the part that turns
    Ref<Node> tr_Spot;

    int indexDirection = -1;
    float AttackSpeed = 1;
    float MoveSpeed = 10;
    std::shared_ptr<Pool> pool;
    Vec3 pos0{};
    Vec3 pos1{};
};
