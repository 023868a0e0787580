/*
 * Keeps the node that paths start from in one global, which nested ReadingOn objects set and
 * restore like a stack, so they must end in reverse order.
 */
#include "engine/scene/ReadingOn.h"

#include <utility>

namespace {

Node* readingNode = nullptr;

}  // namespace

ReadingOn::ReadingOn(Node* node) : previous(std::exchange(readingNode, node)) {}

ReadingOn::~ReadingOn() {
    readingNode = previous;
}

Node* ReadingOn::Current() {
    return readingNode;
}

List<Node*> ReadNodes(const Data& data) {
    const std::string written = data.IsNull() ? "" : data.AsText();
    std::string_view path = written;
    const bool isOptional = path.starts_with('?');
    const bool wantsChildren = path.ends_with('*');
    if (isOptional) path.remove_prefix(1);
    if (path.empty()) return {};
    if (wantsChildren) path.remove_suffix(1);

    // Climbs to the parent after each miss, so the nearest ancestor wins; without a current node
    // nothing is searched.
    for (Ref<Node> start = readingNode; start; start = start->FindNode(".."))
        if (const Ref<Node> found = start->FindNode(path))
            return wantsChildren ? found->Children() : List<Node*>{found.Get()};
    if (!isOptional) data.Expected("the path of a node");
    return {};
}
