/*
 * Looks among the components of one node for a list by its reference; the first match wins, and a
 * null owner or no match gives an empty result.
 */
#include "engine/graph/NodeList.h"

REGISTER_CLASS(NodeList);

void NodeList::Describe(Schema<NodeList>& schema) {
    schema.Field("reference", &NodeList::reference).Field("nodes", &NodeList::nodes);
}

Ref<NodeList> NodeList::Find(Ref<Node> owner, std::string_view reference) {
    if (!owner) return {};
    for (const auto& component : owner->Components())
        if (auto* list = dynamic_cast<NodeList*>(component.get()); list && list->reference == reference) return list;
    return {};
}
