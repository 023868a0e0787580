#pragma once

#include "engine/scene/Component.h"

// A list of nodes that graphs share, found by the node that carries it and by its name.
class NodeList : public Component {
public:
    static void Describe(Schema<NodeList>& schema);
    static Ref<NodeList> Find(Ref<Node> owner, std::string_view reference);

    List<Ref<Node>> nodes;

private:
    std::string reference;
};
