// Includes what nearly every component needs: nodes, schemas, templates, events, routines, tasks and time.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"

// A piece of behaviour on a node. An exception that leaves a callback, a routine or a task is logged with the node's
// path, and the game goes on.
class Component : public Object {
public:
    static void Describe(Schema<Component>&) {}

    // A disabled component is hidden and gets no steps or frames, but keeps its routines and delayed calls.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Enabled, and on an active node.
    bool IsActive() const { return isEnabled && node->IsActive(); }

    // Another component of the same node.
    template <class T>
    Ref<T> Get() const {
        return node->Get<T>();
    }

    // A routine runs at once up to its first wait and dies when its node is hidden; on a hidden node none starts.
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StartRoutine(std::string_view name, Routine routine);
    void RestartRoutine(std::string_view name, Routine routine);
    // A routine that stops itself runs on to its next wait.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Delayed calls run on game time, survive hiding, and stack under one name.
    void CallLater(std::string_view name, float seconds, std::function<void()> call);
    void CallRepeating(std::string_view name, float firstAfter, float period, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelAllCalls();

    // Runs code on this component's behalf, logging what it throws.
    template <class Code>
    void Guard(Code&& code) const {
        try {
            code();
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }
    void LogFailure(const std::exception& error) const;

    // The node that holds this component, for as long as it lives. Not yet set in the constructor.
    Node* node = nullptr;

protected:
    // Once, when the node is first active. Of nodes that appear together, all are created before any is shown.
    virtual void OnCreate() {}
    virtual void OnShow() {}
    // Once, after the first showing and before the first step or frame.
    virtual void OnStart() {}
    virtual void OnContact(const Contact&) {}
    virtual void OnHide() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}
    // The program has gone to the background, or has come back.
    virtual void OnBackground(bool /*isInBackground*/) {}

    // After WatchMoves, OnMoved tells that the node's world placement or layer has changed. It comes once, and again
    // only after the placement was read, so note the change there and read it later.
    void WatchMoves() { node->moveWatchers.push_back(this); }
    virtual void OnMoved() {}

private:
    friend class Fiber;
    friend class Node;
    friend class Scene;

    enum Loop { StepLoop, FrameLoop, LateFrameLoop, LoopCount };

    // Override these as needed. The defaults take the component off the loop's list.
    virtual void OnStep() { skipsLoop[StepLoop] = true; }
    virtual void OnFrame() { skipsLoop[FrameLoop] = true; }
    virtual void OnLateFrame() { skipsLoop[LateFrameLoop] = true; }

    void CreateOnce();
    void RefreshShown();
    void Stop(Fiber::Kind kind, std::optional<std::string_view> name);
    bool IsRunning(Fiber::Kind kind, std::string_view name) const;

    List<std::shared_ptr<Fiber>> fibers;
    bool isEnabled = true;
    bool isCreated = false;
    bool isShowing = false;
    bool isStarted = false;
    bool skipsLoop[LoopCount] = {};
    bool isInLoop[LoopCount] = {};
};

// The first active component of a class in the scene, remembered for as long as it lives: a manager's `Instance`.
Node& SceneRoot();
template <class T>
Ref<T> InstanceOf() {
    static Ref<T> instance;
    if (!instance) instance = SceneRoot().GetInChildren<T>();
    return instance;
}
