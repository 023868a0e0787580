#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/List.h"
#include "base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

class Component;
struct Contact;
struct NodePlan;

// Whether a search looks at hidden nodes.
enum class Hidden { Skip, Include };

// An object of the scene: a place in the tree, a transform, and the components that give it its behaviour.
class Node final : public Object {
public:
    // An empty, shown node; at the top of the scene when there is no parent.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);
    // Unique among the nodes of one engine.
    int Id() const { return id; }
    // The names from the top of the scene down to this node.
    std::string Path() const;

    // A node is active when it and all its ancestors are shown. Callbacks run inside these calls.
    bool IsShown() const { return isShown; }
    bool IsActive() const { return isActive; }
    void SetShown(bool value);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    // Both happen at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return isDoomed; }
    // Moves the node to the top of the scene and lets it outlive every scene change.
    void KeepAcrossScenes();

    // ---- The tree

    // Empty at the top of the scene.
    Ref<Node> Parent() const { return parent && parent->parent ? parent : nullptr; }
    Ref<Node> TopAncestor();
    // Copy the list before a loop that adds or moves children.
    const List<Node*>& Children() const { return children; }
    Ref<Node> Child(int index) const { return children[index]; }
    int ChildCount() const { return children.Count(); }
    bool IsWithin(const Node& ancestor) const;

    enum class Keep { WorldPlacement, LocalPlacement };
    void SetParent(Ref<Node> newParent, Keep keep = Keep::WorldPlacement);
    void SetSiblingIndex(int index);

    // The node below this one at a path such as "Menu/Buy". Each name is the nearest of that name below the one before,
    // hidden or not, so a path can leave out the nodes in between. "." is this node and ".." its parent.
    Ref<Node> FindNode(std::string_view path);

    // ---- Components. Searches are depth-first in authored order and start with the node itself.

    const List<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindComponent(IsA<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        return static_cast<T*>(FindInChildren(IsA<T>, hidden));
    }
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FindInParents(IsA<T>));
    }
    template <class T>
    List<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        List<Ref<T>> found;
        for (Component* component : ComponentsBelow(hidden))
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        return found;
    }
    List<Component*> ComponentsBelow(Hidden hidden) const;

    // On an active node the component is created and shown inside the call: hide the node to set its fields first.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }

    // ---- Placement, in the world unless it says local

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 WorldScale() const { return World().scale; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    float Yaw() const { return YawOf(Forward()); }
    void SetYaw(float degrees) { SetRotation(FromYaw(degrees)); }
    // Facing a zero direction does nothing.
    void Face(Vec3 direction);
    void LookAt(Vec3 point) { Face(point - Position()); }

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const { return Compose(Position(), Rotation(), WorldScale()); }

    // A shift and a turn, in the world, by which this node and all below it are drawn away from where the rules have
    // them. It smooths motion between steps.
    void SetDrawOffset(Vec3 shift, Quat turn = NoRotation);
    Vec3 DrawPosition() const { return Drawn().position; }
    Quat DrawRotation() const { return Drawn().rotation; }
    Mat4 DrawMatrix() const;

    // Calls OnContact on the components of an active node.
    void SendContact(const Contact& contact);

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    struct Placement {
        Vec3 position{};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };
    using Filter = bool (*)(Component*);

    template <class T>
    static bool IsA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }

    Node(std::string name, Node* parent, int id);

    Component* FindComponent(Filter filter) const;
    Component* FindInChildren(Filter filter, Hidden hidden) const;
    Component* FindInParents(Filter filter) const;
    void CollectComponents(Hidden hidden, List<Component*>& found) const;
    Component* Attach(std::unique_ptr<Component> component);

    void RefreshActivity();
    void SpreadActivity(List<Component*>& changed);
    const Placement& World() const { return isWorldStale ? RefreshWorld() : world; }
    const Placement& RefreshWorld() const;
    Placement Drawn() const;
    void MarkMoved();

    std::string name;
    std::string tag;
    Layer layer;
    int id;
    const NodePlan* plan = nullptr;

    Node* parent;
    List<Node*> children;  // owned
    List<std::unique_ptr<Component>> components;
    List<Component*> moveWatchers;

    Placement local;
    mutable Placement world;
    mutable bool isWorldStale = true;
    Vec3 drawShift{};
    Quat drawTurn = NoRotation;
    bool hasDrawOffset = false;

    bool isShown = false;
    bool isActive = false;
    bool isDoomed = false;
    bool isKept = false;
};
