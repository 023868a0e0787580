#include "game/combat/props/TargetIndicator.h"

REGISTER_CLASS(TargetIndicator);

namespace {

constexpr float FloorClearance = 0.1f;  // the arrow lies on the floor, a little above it so as not to flicker

}  // namespace

void TargetIndicator::OnLateFrame() {
    if (!tr_Player || !tr_Enemy) return;
    // The arrow is the enemy's child, so it is drawn with the enemy's smoothing: trade that for the player's.
    const Vec3 enemySmoothing = node->DrawPosition() - node->Position();
    node->SetPosition(tr_Player->DrawPosition() - enemySmoothing + Axis::Up * FloorClearance);
    node->Face(Level(tr_Enemy->Position() - tr_Player->Position()));
}
