#include "engine/navigation/NavCrowd.h"

#include <array>

namespace {

constexpr int maxAgents = 256;
constexpr int maxSearchNodes = 1024;
constexpr int maxPathPolygons = 256;
constexpr int maxCorners = 64;
// Less than the height of a crate, so that its top is never taken for the floor beside it.
constexpr float verticalReach = 2;
// In agent radii: how far off the mesh the end of a path may lie, and a destination.
constexpr float pathReach = 1.5f;
constexpr float destinationReach = 8;

}  // namespace

NavCrowd::NavCrowd(NavMesh::AgentSize size, const List<float>& areaCosts) : mesh(size) {
    if (!crowd.init(maxAgents, size.radius, &mesh.Detour()) ||
        dtStatusFailed(query.init(&mesh.Detour(), maxSearchNodes)))
        throw std::bad_alloc();
    for (int area = 0; area < std::min(areaCosts.Count(), NavMesh::areaCount); ++area)
        crowd.getEditableFilter(0)->setAreaCost(area, areaCosts[area]);

    // Few samples: fighters only have to step around each other, and there may be a hundred.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    avoidance.horizTime = 0.6f;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

NavCrowd::Place NavCrowd::Nearest(Vec3 position, float reach, float depth) const {
    const Vec3 centre = position - Axis::Up * (depth / 2);
    const Vec3 halfSize(reach, verticalReach + depth / 2, reach);
    Place place;
    query.findNearestPoly(&centre.x, &halfSize.x, crowd.getFilter(0), &place.polygon, &place.position.x);
    return place;
}

void NavCrowd::FindPath(Vec3 from, Vec3 to, NavPath& path) const {
    const float reach = mesh.Size().radius * pathReach;
    const Place start = Nearest(from, reach), end = Nearest(to, reach);
    if (!start.polygon || !end.polygon) return;

    std::array<dtPolyRef, maxPathPolygons> polygons;
    int count = 0;
    query.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, crowd.getFilter(0), polygons.data(),
                   &count, maxPathPolygons);
    if (count == 0) return;
    path.isComplete = polygons[count - 1] == end.polygon;

    std::array<Vec3, maxCorners> corners;
    int cornerCount = 0;
    query.findStraightPath(&start.position.x, &end.position.x, polygons.data(), count, &corners[0].x, nullptr, nullptr,
                           &cornerCount, maxCorners);
    path.corners.assign(corners.begin(), corners.begin() + cornerCount);
}

void NavCrowd::Drag(dtCrowdAgent& agent, Vec3 position) {
    agent.corridor.movePosition(&position.x, &query, crowd.getFilter(0));
    std::copy_n(agent.corridor.getPos(), 3, agent.npos);
}

bool NavCrowd::Aim(int slot, Vec3 destination) {
    const float radius = mesh.Size().radius;
    Place end = Nearest(destination, radius);
    if (!end.polygon) end = Nearest(destination, radius * destinationReach);
    if (!end.polygon) return true;

    // A chased target mostly stays on its polygon, and then the path holds with no new search.
    dtCrowdAgent& agent = *crowd.getEditableAgent(slot);
    const bool isUnderWay = agent.targetState == DT_CROWDAGENT_TARGET_VALID;
    const bool isSearching = agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                             agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    if (isUnderWay && agent.corridor.getLastPoly() == end.polygon) {
        agent.corridor.moveTargetPosition(&end.position.x, &query, crowd.getFilter(0));
        agent.targetRef = end.polygon;
        std::copy_n(&end.position.x, 3, agent.targetPos);
    } else if (!isSearching) {
        crowd.requestMoveTarget(slot, end.polygon, &end.position.x);
    }
    return !isSearching;
}
