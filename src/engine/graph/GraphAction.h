#pragma once

#include "engine/graph/Graph.h"

// A parameter of an action: a plain value, or "$name" for one of its graph's variables, which may also be written to.
template <class T>
class Param {
public:
    Param() = default;
    Param(T initial) : value(std::move(initial)) {}

    // Whether the graph's file gives it at all.
    bool IsGiven() const { return isGiven; }
    T& operator*() { return variable ? *variable : value; }
    const T& operator*() const { return variable ? *variable : value; }

    friend void Read(const Data& data, Param& param) {
        param.isGiven = true;
        if (!data.IsText() || !data.AsText().starts_with('$')) return Read(data, param.value);
        param.variable = ReadingOn::Current()->GetInParents<Graph>()->template FindVariable<T>(data.AsText().substr(1));
        if (!param.variable) data.Expected("a variable of the right type that the graph declares");
    }

private:
    T value{};
    T* variable = nullptr;
    bool isGiven = false;
};

using NodeParam = Param<Ref<Node>>;

// The axes in which an action is given a direction.
enum class Space { World, Self };

// Something that a state of a graph does. The actions of a state are entered in the order they are written, and
// their routines stop when it is left.
class GraphAction : public Component {
public:
    static void Describe(Schema<GraphAction>& schema) { schema.Field("owner", &GraphAction::owner); }

    bool IsFinished() const { return isFinished; }

protected:
    virtual void OnEnter() {}
    // These two run until the action has finished.
    virtual void OnEachFrame() {}
    virtual void OnEachStep() {}
    virtual void OnLeave() {}

    // Both do nothing once the state was left; an empty event is not sent.
    void Finish();
    void Send(const std::string& event);

    // What the action works on: the parameter "owner", or else the graph's owner.
    Ref<Node> Owner() const { return OrOwner(owner); }
    Ref<Node> OrOwner(const NodeParam& param) const { return param.IsGiven() ? *param : graph->Owner(); }
    template <class T>
    Ref<T> OwnerPart() const {
        return Owner() ? Owner()->Get<T>() : nullptr;
    }

    Ref<Graph> graph;
    NodeParam owner;

private:
    void OnShow() final;
    void OnFrame() final;
    void OnStep() final;
    void OnHide() final;

    bool isFinished = false;
    bool isEntering = false;
};

// An action that acts when it is entered and then finishes, or with `everyFrame` acts again in every frame.
class RepeatableAction : public GraphAction {
public:
    static void Describe(Schema<RepeatableAction>& schema) {
        schema.Extends<GraphAction>().Field("everyFrame", &RepeatableAction::everyFrame);
    }

protected:
    void OnEnter() override {
        OnEachFrame();
        if (!everyFrame) Finish();
    }

    bool everyFrame = false;
};
