/*
 * Walks the tree depth first: a node's enabled drawables go before its active children, and an
 * inactive child hides everything below it.
 */
#include "engine/render/Drawable.h"

void Drawable::DrawAll(Node& root, DrawList& list) {
    for (const auto& component : root.Components())
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && drawable->IsEnabled())
            drawable->Guard([&] { drawable->Draw(list); });
    for (Node* child : root.Children())
        if (child->IsActive()) DrawAll(*child, list);
}
