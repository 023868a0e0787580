/*
 * Gathers the nodes below a root that carry a Spot.
 */
#include "game/combat/props/Spot.h"

REGISTER_CLASS(Spot);

List<Ref<Node>> Spot::Collect(const Node& root) {
    List<Ref<Node>> nodes;
    for (const Ref<Spot>& spot : root.GetAllInChildren<Spot>()) nodes.push_back(spot->node);
    return nodes;
}
