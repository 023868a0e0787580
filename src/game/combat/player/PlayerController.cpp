#include "game/combat/player/PlayerController.h"

#include "engine/physics/Body.h"

REGISTER_CLASS(PlayerController);

void PlayerController::OnCreate() {
    body = Get<Body>();
}

void PlayerController::LookAt(Vec3 point) {
    node->Face(Level(point - node->Position()));
}

void PlayerController::OnStep() {
    if (!IsZero(velocity)) body->MoveTo(node->Position() + velocity * Time::Step());
}
