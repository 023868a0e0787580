/*
 * Keeps the tree of nodes, with their activity, placement and components. Activity is pushed down
 * the tree at once and callbacks follow, while world placement is only marked stale and worked out
 * when next read. Callbacks can run inside many of these calls and change the tree, so state is
 * settled before they start.
 */
#include "engine/scene/Node.h"

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

// Below an inactive parent the node counts as shown but stays inactive.
Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = Scene::Get().MakeHiddenNode(std::move(name), parent.Get());
    node.Show();
    return &node;
}

Node::Node(std::string name, Node* parent, int id) : name(std::move(name)), id(id), parent(parent) {
    if (parent) parent->children.push_back(this);
}

Node::~Node() {
    DropRefs();
    // The list is emptied first, so a child that removes itself from it in its own destructor does
    // not disturb this loop.
    for (Node* child : std::exchange(children, {})) delete child;
    while (!components.empty()) {
        // Components go in reverse order, each taken off the list before it is destroyed.
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
        last->DropRefs();
    }
    if (parent) parent->children.Remove(this);
}

void Node::SetLayer(Layer value) {
    if (std::exchange(layer, value) == value) return;
    for (Component* watcher : moveWatchers) watcher->OnMoved();
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void Node::SetShown(bool value) {
    if (std::exchange(isShown, value) != value) RefreshActivity();
}

// The whole subtree changes before any callback runs, and each component compares its own state with its node's, so a
// callback may show or hide anything.
void Node::RefreshActivity() {
    List<Component*> changed;
    SpreadActivity(changed);
    for (Component* component : changed) component->CreateOnce();
    for (Component* component : changed) component->RefreshShown();
}

void Node::SpreadActivity(List<Component*>& changed) {
    // Parents are handled before children, so the parent's flag is already the new one.
    const bool shouldBeActive = isShown && (!parent || parent->isActive);
    // A node whose state does not change cannot change those below it, so the walk ends here.
    if (std::exchange(isActive, shouldBeActive) == shouldBeActive) return;
    for (const auto& component : components) {
        if (!isActive) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (Node* child : children) child->SpreadActivity(changed);
}

void Node::Destroy() {
    // The flag hands a node to the scene only once, however often this is called.
    if (!std::exchange(isDoomed, true)) Scene::Get().DestroyLater(*this);
}

void Node::DestroyChildren() {
    for (Node* child : children) child->Destroy();
}

void Node::KeepAcrossScenes() {
    SetParent({});
    isKept = true;
}

Ref<Node> Node::TopAncestor() {
    return Parent() ? parent->TopAncestor() : this;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    Node* target = newParent ? newParent.Get() : &Scene::Root();
    if (target == parent) return;
    if (target->IsWithin(*this)) throw std::logic_error("a node cannot be put below itself");
    // Must be read while the old parent is in place. Reading also clears the stale flag, without
    // which MarkMoved below would return early and tell no watcher.
    const Placement before = World();
    parent->children.Remove(this);
    parent = target;
    parent->children.push_back(this);
    if (keep == Keep::WorldPlacement) {
        local.position = parent->ToLocal(before.position);
        local.rotation = glm::conjugate(parent->Rotation()) * before.rotation;
        // ToLocal undoes the added position and rotation, which leaves the old scale divided by
        // the parent's: 2 under a parent of scale 4 becomes 0.5.
        local.scale = parent->ToLocal(parent->Position() + parent->Rotation() * before.scale);
    }
    MarkMoved();
    // Comes last, since its callbacks may look at the new parent and placement.
    RefreshActivity();
}

// The index counts without the node itself: in A B C, moving A to 1 gives B A C, and any index
// past the end puts it last. The scene's root has no siblings, so do not call it there.
void Node::SetSiblingIndex(int index) {
    List<Node*>& siblings = parent->children;
    siblings.Remove(this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, siblings.Count()), this);
}

Ref<Node> Node::FindNode(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view first = path.substr(0, path.find('/'));
    // The minimum keeps the last name, which has no slash after it, from cutting past the end.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first == ".") return FindNode(rest);
    if (first == "..") return parent ? parent->FindNode(rest) : nullptr;
    // Breadth-first, so nearer nodes come first. A match is not final: if the first "Menu" has no
    // "Buy" below it, the search goes on to the next "Menu".
    for (std::deque<Node*> queue(children.begin(), children.end()); !queue.empty(); queue.pop_front()) {
        Node* candidate = queue.front();
        if (candidate->name == first)
            if (const Ref<Node> found = candidate->FindNode(rest)) return found;
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return {};
}

Component* Node::FindComponent(Filter filter) const {
    for (const auto& component : components)
        if (filter(component.get())) return component.get();
    return nullptr;
}

// The starting node is searched even when it is hidden; only hidden children are skipped, with all
// below them.
Component* Node::FindInChildren(Filter filter, Hidden hidden) const {
    if (Component* own = FindComponent(filter)) return own;
    for (const Node* child : children)
        if (child->isShown || hidden == Hidden::Include)
            if (Component* found = child->FindInChildren(filter, hidden)) return found;
    return nullptr;
}

Component* Node::FindInParents(Filter filter) const {
    if (Component* own = FindComponent(filter)) return own;
    return parent ? parent->FindInParents(filter) : nullptr;
}

List<Component*> Node::ComponentsBelow(Hidden hidden) const {
    List<Component*> found;
    CollectComponents(hidden, found);
    return found;
}

void Node::CollectComponents(Hidden hidden, List<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const Node* child : children)
        if (child->isShown || hidden == Hidden::Include) child->CollectComponents(hidden, found);
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* added = components.emplace_back(std::move(component)).get();
    // Set before the two calls below, which ask the node whether it is active.
    added->node = this;
    added->CreateOnce();
    added->RefreshShown();
    return added;
}

void Node::SendContact(const Contact& contact) {
    // Count and activity are checked each time, as OnContact may add components or hide the node,
    // which ends the round.
    for (int index = 0; index < components.Count() && isActive; ++index) {
        Component& component = *components[index];
        component.Guard([&] { component.OnContact(contact); });
    }
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent->ToLocal(position));
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(glm::conjugate(parent->Rotation()) * rotation);
}

// Setting an equal value marks nothing stale and wakes no watcher.
void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(local.position, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(local.rotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(local.scale, scale) != scale) MarkMoved();
}

void Node::Face(Vec3 direction) {
    if (!IsZero(direction)) SetRotation(Facing(direction));
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return Position() + Rotation() * (WorldScale() * localPoint);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    Vec3 point = glm::conjugate(Rotation()) * (worldPoint - Position());
    // An axis of zero scale gives 0 instead of a division by zero. Otherwise this reverses
    // ToWorld: with the node at 10 and scale 2, world 14 is local 2.
    for (int axis = 0; axis < 3; ++axis) point[axis] = WorldScale()[axis] != 0 ? point[axis] / WorldScale()[axis] : 0;
    return point;
}

// Asking the parent refreshes stale ancestors first, so a fresh node never has a stale parent.
// MarkMoved relies on this when it stops early.
const Node::Placement& Node::RefreshWorld() const {
    world = local;
    if (parent)
        world = {parent->ToWorld(local.position), parent->Rotation() * local.rotation,
                 parent->WorldScale() * local.scale};
    isWorldStale = false;
    return world;
}

void Node::MarkMoved() {
    if (std::exchange(isWorldStale, true)) return;  // then so is everything below
    // The subtree is marked before this node's own watchers are told.
    for (Node* child : children) child->MarkMoved();
    for (Component* watcher : moveWatchers) watcher->OnMoved();
}

void Node::SetDrawOffset(Vec3 shift, Quat turn) {
    drawShift = shift;
    drawTurn = turn;
    hasDrawOffset = shift != Vec3{} || turn != NoRotation;
}

// Offsets apply from this node upwards, each turning the result about the mover's true position
// and then shifting it. With a parent at x 10 shifted by 1, a child at 12 is drawn at 13, or at 9
// if the parent also makes a half turn about the vertical. Scale is untouched.
Node::Placement Node::Drawn() const {
    Placement drawn = World();
    for (const Node* mover = this; mover; mover = mover->parent) {
        if (!mover->hasDrawOffset) continue;
        const Vec3 pivot = mover->Position();
        drawn.position = pivot + mover->drawShift + mover->drawTurn * (drawn.position - pivot);
        drawn.rotation = mover->drawTurn * drawn.rotation;
    }
    return drawn;
}

Mat4 Node::DrawMatrix() const {
    const Placement drawn = Drawn();
    return Compose(drawn.position, drawn.rotation, drawn.scale);
}
