#include "engine/navigation/NavAgent.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavCrowd.h"
#include "engine/physics/Smoothing.h"

REGISTER_CLASS(NavAgent);

namespace {

constexpr float snapReach = 6;
// A body that a blow has left in the air, or on top of scenery, still comes down to the floor beneath it: without a
// mesh under it, nothing would ever move it again.
constexpr float snapDepth = 30;
// An agent that the mesh holds back from its node by more than this has jumped, and looks for the mesh anew.
constexpr float jumpDistance = 2;
// In radii.
constexpr float avoidanceRange = 3.2f;
constexpr float shortcutRange = 20;
constexpr unsigned char walkingFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;
// In a crush there is no way round to look for, and looking is what a crowd costs most.
constexpr int neighboursOfACrush = 4;
constexpr float crushRange = 2.2f;  // in radii: only those who touch

}  // namespace

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Field("kind", &NavAgent::kind)
        .Field("radius", &NavAgent::radius)
        .Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("stopDistance", &NavAgent::stopDistance);
}

void NavAgent::OnShow() {
    Engine::Use<Navigation>().agents.push_back(this);
    Join();
}

void NavAgent::OnHide() {
    Engine::Use<Navigation>().agents.Remove(this);
    Leave();
    destination.reset();
    isStopped = false;
}

void NavAgent::Join() {
    lastPosition = node->Position();
    NavCrowd* found = Engine::Use<Navigation>().CrowdOf(kind);
    if (!found) return;
    NavCrowd::Place place = found->Nearest(lastPosition, snapReach);
    if (!place.polygon) place = found->Nearest(lastPosition, snapReach, snapDepth);
    if (!place.polygon) return;

    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = found->Mesh().Size().height;
    params.maxAcceleration = acceleration;
    params.collisionQueryRange = radius * avoidanceRange;
    params.pathOptimizationRange = radius * shortcutRange;
    slot = found->Detour().addAgent(&place.position.x, &params);
    if (slot < 0) return;
    crowd = found;
    isAimStale = true;
}

void NavAgent::Leave() {
    if (crowd) std::exchange(crowd, nullptr)->Detour().removeAgent(slot);
}

dtCrowdAgent& NavAgent::Walker() const {
    return *crowd->Detour().getEditableAgent(slot);
}

void NavAgent::SetDestination(Vec3 position) {
    if (!crowd) return;
    // A path that fell short may have opened up since.
    isAimStale = isAimStale || destination != position || Walker().partial;
    destination = position;
}

bool NavAgent::FindPath(Vec3 end, NavPath& path) const {
    return Navigation::FindPath(node->Position(), end, path, kind);
}

void NavAgent::SetStopped(bool value) {
    isStopped = value;
}

Vec3 NavAgent::Velocity() const {
    return crowd ? glm::make_vec3(Walker().vel) : Vec3{};
}

void NavAgent::SetVelocity(Vec3 velocity) {
    if (!crowd) return;
    std::copy_n(&velocity.x, 3, Walker().vel);
    isHeld = IsZero(velocity);
}

void NavAgent::FollowNode() {
    const Vec3 position = node->Position();
    const bool hasMoved = position != lastPosition;
    if (crowd && hasMoved && Walker().state == DT_CROWDAGENT_STATE_WALKING) crowd->Drag(Walker(), position);
    // A new bake may also have taken the ground from under it.
    const bool isLost = crowd ? Walker().state == DT_CROWDAGENT_STATE_INVALID ||
                                    Distance(glm::make_vec3(Walker().npos), position) > jumpDistance
                              : hasMoved;
    if (isLost) {
        Leave();
        Join();
    }
    if (crowd) Steer();
}

void NavAgent::Steer() {
    dtCrowdAgent& walker = Walker();
    const bool hasArrived = !destination || Length(Level(*destination - node->Position())) <= stopDistance;
    const bool isWalking = !std::exchange(isHeld, false) && !isStopped && !hasArrived && speed > 0;
    walker.params.maxSpeed = speed;
    walker.params.updateFlags = isWalking ? walkingFlags : 0;
    const bool isInACrush = walker.nneis >= neighboursOfACrush;
    walker.params.collisionQueryRange = radius * (isInACrush ? crushRange : avoidanceRange);
    if (isWalking && !isInACrush) walker.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    if (!isWalking) {
        crowd->Detour().resetMoveTarget(slot);
        isAimStale = true;
    } else if (isAimStale && walker.state == DT_CROWDAGENT_STATE_WALKING) {
        isAimStale = !crowd->Aim(slot, *destination);
    }
}

void NavAgent::LeadNode() {
    if (!crowd) return;
    const Vec3 position = glm::make_vec3(Walker().npos);
    if (position != node->Position()) Smoothing::Move(*node, position);
    lastPosition = node->Position();
}
