#pragma once

#include <functional>

#include "engine/assets/Data.h"
#include "engine/scene/Node.h"

// Something that happens, with the operations that data has bound to it and the listeners that code has added.
// Data writes "Shop.Buy(2); Menus/Help:Show": docs/content.md has the forms.
class Event {
public:
    // An owner has at most one listener, which goes away with it: adding another replaces the first.
    void Add(Ref<Object> owner, std::function<void()> listener);
    void Remove(Ref<Object> owner);
    // Removes the listeners and keeps the bindings.
    void RemoveListeners() { listeners.clear(); }
    bool IsEmpty() const { return bindings.empty() && listeners.empty(); }

    // Runs the bindings and then the listeners, which may change both meanwhile. A binding with no arguments of its
    // own passes the value on.
    void Fire(const Data& value = {}) const;

    // Throws AssetError unless every binding reaches its operation from where its node is now.
    void CheckBindings() const;

    friend void Read(const Data& data, Event& event);

private:
    struct Binding {
        std::string path;
        std::string className;
        std::string operation;
        List<Data> arguments;
        Where where;
    };
    struct Listener {
        Ref<Object> owner;
        std::function<void()> call;
    };

    static Binding Parse(std::string_view text, Where where);
    static std::function<void()> Resolve(const Binding& binding, Node& sender, const Data& value);

    Ref<Node> sender;
    List<Binding> bindings;
    List<Listener> listeners;
};

// Calls the operation of this name on every component of the node that has one, and tells whether any had.
bool CallOperation(Node& node, std::string_view name, const List<Data>& arguments = {});
bool HasOperation(const Node& node, std::string_view name);
