/*
 * Owns a crowd for each kind and drives them in the navigation phase. Links are refreshed first,
 * then agents take in where their nodes are, the crowds step, and the agents move their nodes.
 * Link changes are gathered under one flag and applied before a step or whenever a crowd is looked
 * up.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavLink.h"

Navigation::Navigation() = default;

Navigation::~Navigation() = default;

bool Navigation::FindPath(Vec3 from, Vec3 to, NavPath& path, int kind) {
    // Cleared first, so that a reused path does not keep old corners when the kind has no mesh.
    path.corners.clear();
    path.isComplete = false;
    if (NavCrowd* crowd = Engine::Use<Navigation>().CrowdOf(kind)) crowd->FindPath(from, to, path);
    return path.isComplete;
}

void Navigation::Run(Phase phase) {
    if (phase != Phase::Navigation) return;
    RefreshLinks();
    for (NavAgent* agent : agents) agent->FollowNode();
    for (const auto& [kind, crowd] : crowds) crowd->Step(Time::Step());
    for (NavAgent* agent : agents) agent->LeadNode();
}

NavCrowd* Navigation::CrowdOf(int kind) {
    RefreshLinks();
    const auto found = crowds.find(kind);
    return found == crowds.end() ? nullptr : found->second.get();
}

void Navigation::Bake(int kind, NavMesh::AgentSize size, const List<float>& areaCosts,
                      const std::vector<NavMesh::Block>& blocks) {
    // Size and costs count only when the kind's crowd is made; later bakes keep the first ones.
    std::unique_ptr<NavCrowd>& crowd = crowds[kind];
    if (!crowd) crowd = std::make_unique<NavCrowd>(size, areaCosts);
    crowd->Mesh().Bake(blocks);
    // A new crowd's mesh has no links yet.
    areLinksStale = true;
    for (NavAgent* agent : agents)
        if (!agent->crowd) agent->Join();
}

void Navigation::Remove(int kind) {
    // Agents must leave before the crowd that they point to is destroyed.
    for (NavAgent* agent : agents)
        if (agent->kind == kind) agent->Leave();
    crowds.erase(kind);
}

void Navigation::RefreshLinks() {
    if (!std::exchange(areLinksStale, false)) return;
    std::vector<NavMesh::Link> open;
    for (const NavLink* link : links)
        if (link->IsOpen()) open.push_back(link->WorldEnds());
    for (const auto& [kind, crowd] : crowds) crowd->Mesh().SetLinks(open);
}
