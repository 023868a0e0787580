#pragma once

#include <tuple>

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"

class GraphState;

// The states that events lead to, written "NEAR:Attack FINISHED:Chase". An event with no state, "HIT:", is ignored.
using Transitions = OrderedMap<std::string, Ref<GraphState>>;
void Read(const Data& data, Transitions& transitions);

// A state machine that drives the node above its own, its owner; docs/graphs.md shows how one is written. Its states
// are its child nodes, of which one is shown at a time, and their actions are those nodes' components. It starts over,
// with its variables as they were left, whenever it is shown.
class Graph : public Component {
public:
    static void Describe(Schema<Graph>& schema);

    // The graph of this name that drives a node; empty when there is none.
    static Ref<Graph> Find(Ref<Node> owner, std::string_view name);

    Ref<Node> Owner() const { return node->Parent(); }
    std::string StateName() const;

    // Takes the current state's transition for the event, or else the graph's, inside the call. While a state is
    // being entered, the first event waits until that is done, and only one of the graph's own overrides it.
    void Send(const std::string& event);

    // Null when the graph declares no such variable. T is bool, int, float, std::string, Vec3 or Ref<Node>.
    template <class T>
    T* FindVariable(const std::string& name) {
        return std::get<Variables<T>>(variables).Find(name);
    }
    // Throws when there is none.
    template <class T>
    T& Variable(const std::string& name) {
        if (T* variable = FindVariable<T>(name)) return *variable;
        throw std::runtime_error(node->Path() + " has no variable \"" + name + "\" of this type");
    }

private:
    template <class T>
    using Variables = OrderedMap<std::string, T>;

    template <class T>
    void Declare(const Data& declarations) {
        Read(declarations, std::get<Variables<T>>(variables));
    }

    void OnShow() override;
    void OnHide() override;
    void SwitchTo(Ref<GraphState> state);

    Ref<GraphState> start;
    Transitions transitions;
    std::tuple<Variables<bool>, Variables<int>, Variables<float>, Variables<std::string>, Variables<Vec3>,
               Variables<Ref<Node>>>
        variables;

    Ref<GraphState> current;
    Ref<GraphState> next;
    bool isSwitching = false;
};

// One state of a graph. It sends "FINISHED" once all the actions on its node have finished.
class GraphState : public Component {
public:
    static void Describe(Schema<GraphState>& schema);

    void CheckFinished();

private:
    friend class Graph;

    Transitions transitions;
};
