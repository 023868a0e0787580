/*
 * Works out where a navigation agent should walk next, and stops, resumes, turns or animates its
 * fighter. The functions that choose a point only return it and keep nothing between calls, so the
 * caller must hand the result to the agent.
 */
#include "game/ai/Movements.h"

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/actor/LivingEntity.h"

namespace Movements {

constexpr float strideLength = 3;

void StopNavAgent(const Node& self, Ref<NavAgent> agent) {
    if (!agent) return;
    agent->SetStopped(true);
    agent->SetDestination(self.LocalPosition());
}

void ResumeNavAgent(Ref<NavAgent> agent) {
    if (agent) agent->SetStopped(false);
}

void RotateToward(Ref<Node> self, Ref<Node> target) {
    if (self && target) self->Face(Level(target->Position() - self->Position()));
}

void AnimateWalk(LivingEntity& fighter, const NavAgent& agent) {
    // Normalizing drops the speed, so the animator learns only the direction of the walk.
    const Vec3 walk = fighter.Transformation(Normalized(agent.Velocity()));
    fighter.anim->SetFloat("MoveX", walk.x);
    fighter.anim->SetFloat("MoveY", walk.z);
}

Vec3 GetRandomPosXZ(const Node& self, float xRange, float zRange) {
    // The ranges are full widths: an xRange of 10 gives offsets from -5 to 5.
    const float x = Random::Uniform(-xRange / 2, xRange / 2);
    return self.Position() + Vec3(x, 0, Random::Uniform(-zRange / 2, zRange / 2));
}

Vec3 GetTargetDirectionPos(const Node& self, const Node& target, bool isForward) {
    // The stride has a fixed length however near the target is: with the target 10 away along x,
    // the point is 3 along x, or -3 when backing off.
    const Vec3 stride = Normalized(Level(target.Position() - self.Position())) * strideLength;
    return self.Position() + (isForward ? stride : -stride);
}

Vec3 GetRotationDest(const Node& self, const Node& target, float stepSize, Turn turn) {
    const Vec3 angles(0, turn == Turn::Clockwise ? rotDegree : -rotDegree, 0);
    // With the target at the origin, a start 5 away and a stepSize of 0.9, the point is 10 degrees
    // further round and 4.5 from the target.
    return Level(RotatePointAroundPivot(Level(self.Position()), Level(target.Position()), angles, stepSize));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles, float stepSize) {
    // Only the offset from the pivot is turned and scaled; scaling the whole sum would move the
    // pivot too.
    return pivot + FromEuler(angles) * (point - pivot) * stepSize;
}

}  // namespace Movements
