#pragma once

#include "engine/scene/Template.h"

// Copies of a template that are used again and again. A hidden copy is free: showing one takes it, hiding returns it.
class Pool {
public:
    // Makes its objects at once, each created, shown and hidden one time. They belong to the scene, not to the pool.
    Pool(Template source, int size, Ref<Node> parent = {});

    // The next free object in rotation, placed but still hidden; a new one when none is free. A pool that was cleared,
    // or made with size 0, gives none.
    Ref<Node> Take(Vec3 position);
    // Destroys the objects.
    void Clear();

    const List<Ref<Node>>& Objects() const { return objects; }

private:
    Ref<Node> Make() const;

    Template source;
    Ref<Node> parent;
    List<Ref<Node>> objects;
    int next = 0;
};
