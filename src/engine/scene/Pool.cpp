/*
 * Hands out hidden copies of a template in rotation, with visibility as the only mark of use, so
 * an object from Take counts as free until its caller shows it.
 */
#include "engine/scene/Pool.h"

Pool::Pool(Template source, int size, Ref<Node> parent) : source(std::move(source)), parent(parent) {
    for (int index = 0; index < size; ++index) objects.push_back(Make());
}

Ref<Node> Pool::Make() const {
    const Ref<Node> object = source.CreateHidden(parent);
    object->Show();
    object->Hide();
    return object;
}

Ref<Node> Pool::Take(Vec3 position) {
    if (objects.empty()) return {};
    Ref<Node> object;
    // One round at most: with three objects and next at 2, it looks at 2, 0 and 1.
    for (int tries = 0; tries < objects.Count() && !object; ++tries) {
        const int index = next;
        next = (next + 1) % objects.Count();
        // An object goes down with whatever it was attached to.
        if (!objects[index] || objects[index]->IsBeingDestroyed()) objects[index] = Make();
        if (!objects[index]->IsShown()) object = objects[index];
    }
    if (!object) object = objects.emplace_back(Make());
    object->SetPosition(position);
    return object;
}

void Pool::Clear() {
    for (const Ref<Node>& object : std::exchange(objects, {}))
        if (object) object->Destroy();
}
