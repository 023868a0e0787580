/*
 * A link is listed with Navigation while it is shown. Showing, hiding, moving or SetEnds raises
 * one stale flag instead of touching a mesh, so several changes in a row cost a single refresh
 * when the links are next needed.
 */
#include "engine/navigation/NavLink.h"

#include "engine/navigation/Navigation.h"

REGISTER_CLASS(NavLink);

void NavLink::Describe(Schema<NavLink>& schema) {
    schema.Field("start", &NavLink::start).Field("end", &NavLink::end);
}

void NavLink::SetEnds(Vec3 localStart, Vec3 localEnd) {
    start = localStart;
    end = localEnd;
    OnMoved();
}

NavMesh::Link NavLink::WorldEnds() const {
    return {node->Position() + node->Rotation() * start, node->Position() + node->Rotation() * end};
}

void NavLink::OnShow() {
    Engine::Use<Navigation>().links.push_back(this);
    OnMoved();
}

void NavLink::OnHide() {
    Engine::Use<Navigation>().links.Remove(this);
    OnMoved();
}

void NavLink::OnMoved() {
    Engine::Use<Navigation>().areLinksStale = true;
}
