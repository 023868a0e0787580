#include "game/combat/player/PlayerController.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/hub/SDB.h"
#include "game/run/GameManager.h"
#include "game/run/arena/Door.h"
#include "game/run/arena/MapGenerator.h"

REGISTER_CLASS(PlayerController);

namespace {

constexpr float SteerSeconds = 0.15f;  // how soon a body beside a doorway is brought before it
constexpr float LeastPush = 0.15f;     // of the speed, into the wall: less is walking along it

}  // namespace

void PlayerController::OnCreate() {
    body = Get<Body>();
}

void PlayerController::LookAt(Vec3 point) {
    node->Face(Level(point - node->Position()));
}

void PlayerController::OnStep() {
    if (!IsZero(velocity)) body->MoveTo(node->Position() + IntoDoorway(velocity) * Time::Step());
}

// A body pushed into the wall beside an open doorway, or along the wall and into it, would stop at the frame. It is
// turned into the doorway instead, as long as it overlaps the opening.
Vec3 PlayerController::IntoDoorway(Vec3 motion) const {
    if (!SDB::GM || !SDB::GM->MG) return motion;
    const float radius = Get<Collider>()->WorldShape().Extents().x;
    for (const Ref<Door>& door : SDB::GM->MG->OpenDoors()) {
        const float half = door->node->WorldScale().x / 2;  // a door fills one tile
        const Vec3 passage = Level(door->node->Forward()), across = Vec3(passage.z, 0, -passage.x);
        const Vec3 offset = Level(node->Position() - door->node->Position());
        const float along = glm::dot(offset, passage), aside = glm::dot(offset, across);
        const Vec3 inwards = along > 0 ? -passage : passage;
        const float speed = Length(motion), push = glm::dot(motion, inwards);
        const bool isAtTheMouth = std::abs(along) >= half && std::abs(along) <= half + 2 * radius;
        if (!isAtTheMouth || std::abs(aside) >= half + radius || push <= LeastPush * speed) continue;
        const Vec3 toMiddle = aside > 0 ? -across : across;
        if (glm::dot(motion, toMiddle) < -push) continue;  // it is walking away along the wall
        const float sideways = std::min(speed, std::abs(aside) / SteerSeconds);
        return toMiddle * sideways + inwards * std::sqrt(speed * speed - sideways * sideways);
    }
    return motion;
}
