/*
 * Each late frame, keeps the node just above the player's drawn position and turns it level toward
 * the target; without a player or target it stays as it was.
 */
#include "game/run/arena/MapIndicator.h"

#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(MapIndicator);

void MapIndicator::OnLateFrame() {
    constexpr Vec3 Lift{0, 0.1f, 0};
    if (!SDB::GM || !SDB::GM->currentPlayer || !tr_Target) return;
    node->SetPosition(SDB::GM->currentPlayer->node->DrawPosition() + Lift);
    node->Face(Level(Normalized(tr_Target->Position() - node->Position())));
}
