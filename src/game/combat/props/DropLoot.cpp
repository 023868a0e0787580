/*
 * Throws a pickup upwards at its start and, once StartFollowing is called, moves it after its
 * target on every step. The spring's velocity is kept between steps, so the flight gathers speed
 * smoothly.
 */
#include "game/combat/props/DropLoot.h"

#include "base/Random.h"
#include "engine/physics/Body.h"
#include "game/combat/player/Player.h"

REGISTER_CLASS(DropLoot);

namespace {

constexpr float PopForce = 300;

// One step of a critically damped spring, which trails its goal by about `lag` seconds.
Vec3 Spring(Vec3 position, Vec3 goal, Vec3& velocity, float lag, float seconds) {
    const float rate = 2 / lag;
    const float decay = std::exp(-rate * seconds);
    const Vec3 gap = position - goal;
    const Vec3 drift = (velocity + gap * rate) * seconds;
    velocity = (velocity - drift * rate) * decay;
    return goal + (gap + drift) * decay;
}

}  // namespace

void DropLoot::Describe(Schema<DropLoot>& schema) {
    schema.Field("indexItem", &DropLoot::indexItem)
        .Field("qtyItem", &DropLoot::qtyItem)
        .Field("target", &DropLoot::target)
        .Field("minSpeed", &DropLoot::minSpeed)
        .Field("maxSpeed", &DropLoot::maxSpeed)
        .Operation("StartFollowing", &DropLoot::StartFollowing);
}

void DropLoot::OnStart() {
    Vec3 direction = Random::InSphere();
    // Downward directions are mirrored, so the pickup is never pushed into the floor.
    direction.y = std::abs(direction.y);
    Get<Body>()->Push(direction * PopForce);
}

void DropLoot::StartFollowing() {
    if (!target) target = InstanceOf<Player>()->node;
    isFollowing = true;
}

void DropLoot::OnStep() {
    if (!isFollowing || !target) return;
    // The lag is counted in steps, so larger "speeds" make it follow more slowly.
    const float lag = Time::Step() * Random::Uniform(minSpeed, maxSpeed);
    node->SetPosition(Spring(node->Position(), target->Position(), velocity, lag, Time::Step()));
}
