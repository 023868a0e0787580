/*
 * Takes a pooled hit effect and shows it above the enemy, parented to it so that the glint follows
 * while it moves.
 */
#include "game/ai/warnings/AttackFlash.h"

#include "game/core/hub/SDB.h"
#include "game/core/services/OPControl.h"
#include "game/run/GameManager.h"

void AttackFlash::Show(Node& enemy, float height) {
    constexpr float scale = 1.7f;
    const Vec3 position = enemy.Position() + Axis::Up * height;
    const Ref<Node> flash = SDB::OP->GetReusePoolObjectWithParent(SDB::GM->PS_Hit.Name(), position, &enemy);
    flash->SetLocalScale(scale);
    flash->Show();
}
