// How data names nodes and components: by paths from the node whose data is being read.
#pragma once

#include "engine/assets/Read.h"
#include "engine/scene/Node.h"

// While one lives, the paths in the data that is read start from its node.
class ReadingOn {
public:
    explicit ReadingOn(Node* node);
    ~ReadingOn();
    static Node* Current();

private:
    Node* previous;
};

// The node at a path, looked for below the current node and then below each of its ancestors in turn. An empty path,
// or one that starts with "?" and leads nowhere, gives none; "Rows/*" gives all children.
List<Node*> ReadNodes(const Data& path);

template <class T>
Ref<T> PartOf(Node* node, const Data& path) {
    if constexpr (std::same_as<T, Node>) {
        return node;
    } else {
        const Ref<T> part = node->GetInChildren<T>(Hidden::Include);
        if (!part) path.Fail("\"" + node->Path() + "\" lacks the component that is wanted of it here");
        return part;
    }
}

// A Ref to a component takes the first of its class on or below the node at the path.
template <class T>
void Read(const Data& path, Ref<T>& ref) {
    const List<Node*> nodes = ReadNodes(path);
    ref = nodes.empty() ? Ref<T>() : PartOf<T>(nodes.front(), path);
}

template <class T>
void Read(const Data& paths, List<Ref<T>>& refs) {
    refs.clear();
    for (const Data& path : paths.AsList())
        for (Node* node : ReadNodes(path)) refs.push_back(PartOf<T>(node, path));
}
