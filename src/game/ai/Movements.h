// Turning, stopping and choosing where to walk, for whatever steers a navigation agent.
#pragma once

#include "engine/scene/Node.h"

class LivingEntity;
class NavAgent;

namespace Movements {

// The angle from one circling point to the next.
inline constexpr float rotDegree = 10;

void StopNavAgent(const Node& self, Ref<NavAgent> agent);
void ResumeNavAgent(Ref<NavAgent> agent);
void RotateToward(Ref<Node> self, Ref<Node> target);
// Tells the fighter's animator which way the agent walks.
void AnimateWalk(LivingEntity& fighter, const NavAgent& agent);

Vec3 GetRandomPosXZ(const Node& self, float xRange, float zRange);
// A few steps towards the target, or away from it.
Vec3 GetTargetDirectionPos(const Node& self, const Node& target, bool isForward);

enum class Turn { Clockwise, Anticlockwise };
// The next point around the target, at height 0; `stepSize` scales the radius, so that 1 circles.
Vec3 GetRotationDest(const Node& self, const Node& target, float stepSize, Turn turn);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles, float stepSize);

}  // namespace Movements
