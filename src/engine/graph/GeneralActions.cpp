// The actions that any graph may use. Only data files name them.
#include <numeric>

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/graph/GraphAction.h"
#include "engine/graph/NodeList.h"

namespace {

// Waits for `seconds`, or for a random time from that to `upTo`; then sends its event and finishes.
class Pause : public GraphAction {
public:
    static void Describe(Schema<Pause>& schema) {
        schema.Field("seconds", &Pause::seconds).Field("upTo", &Pause::upTo).Field("event", &Pause::event);
    }

private:
    void OnEnter() override { StartRoutine(R_Pause()); }

    Routine R_Pause() {
        co_await Seconds(upTo.IsGiven() ? Random::Uniform(*seconds, *upTo) : *seconds);
        event.empty() ? Finish() : Send(event);
    }

    Param<float> seconds, upTo;
    std::string event;
};
REGISTER_CLASS(Pause);

// Sends `less` while `value` is below `limit`, and otherwise `atLeast`.
class CompareFloat : public RepeatableAction {
public:
    static void Describe(Schema<CompareFloat>& schema) {
        schema.Extends<RepeatableAction>()
            .Field("value", &CompareFloat::value)
            .Field("limit", &CompareFloat::limit)
            .Field("less", &CompareFloat::less)
            .Field("atLeast", &CompareFloat::atLeast);
    }

private:
    void OnEachFrame() override { Send(*value < *limit ? less : atLeast); }

    Param<float> value, limit;
    std::string less, atLeast;
};
REGISTER_CLASS(CompareFloat);

// Stores `from` + `direction` x `length` in `result`; `from` is a node, and may be left out.
class ProjectVector : public RepeatableAction {
public:
    static void Describe(Schema<ProjectVector>& schema) {
        schema.Extends<RepeatableAction>()
            .Field("from", &ProjectVector::from)
            .Field("direction", &ProjectVector::direction)
            .Field("length", &ProjectVector::length)
            .Field("result", &ProjectVector::result);
    }

private:
    void OnEachFrame() override { *result = (*from ? (*from)->Position() : Vec3{}) + *direction * *length; }

    NodeParam from;
    Param<Vec3> direction, result;
    Param<float> length = 1.0f;
};
REGISTER_CLASS(ProjectVector);

// Turns the owner to look along a direction, staying upright.
class FaceDirection : public RepeatableAction {
public:
    static void Describe(Schema<FaceDirection>& schema) {
        schema.Extends<RepeatableAction>().Field("direction", &FaceDirection::direction);
    }

private:
    void OnEachFrame() override { Owner()->Face(Level(*direction)); }

    Param<Vec3> direction;
};
REGISTER_CLASS(FaceDirection);

// Sends one of its events, drawn by their weights (1 where none is given).
class RandomBranch : public GraphAction {
public:
    static void Describe(Schema<RandomBranch>& schema) {
        schema.Field("events", &RandomBranch::events).Field("weights", &RandomBranch::weights);
    }

private:
    void OnEnter() override {
        weights.resize(events.size(), 1);
        float draw = Random::Fraction() * std::accumulate(weights.begin(), weights.end(), 0.0f);
        int index = 0;
        while (index + 1 < events.Count() && (draw -= weights[index]) >= 0) ++index;
        Send(events[index]);
        Finish();
    }

    List<std::string> events;
    List<float> weights;
};
REGISTER_CLASS(RandomBranch);

// Sends an event to its own graph, or to the owner's graph of the name `to`.
class SendEvent : public GraphAction {
public:
    static void Describe(Schema<SendEvent>& schema) {
        schema.Extends<GraphAction>().Field("event", &SendEvent::event).Field("to", &SendEvent::to);
    }

private:
    void OnEnter() override {
        if (const Ref<Graph> receiver = to.empty() ? graph : Graph::Find(Owner(), to)) receiver->Send(*event);
        Finish();
    }

    Param<std::string> event;
    std::string to;
};
REGISTER_CLASS(SendEvent);

// Sets a trigger, a float or the speed of the first animator on or below the owner.
class SetAnimator : public GraphAction {
public:
    static void Describe(Schema<SetAnimator>& schema) {
        schema.Extends<GraphAction>()
            .Field("trigger", &SetAnimator::trigger)
            .Field("parameter", &SetAnimator::parameter)
            .Field("value", &SetAnimator::value)
            .Field("speed", &SetAnimator::speed);
    }

private:
    void OnEnter() override {
        const Ref<Animator> animator = Owner()->GetInChildren<Animator>();
        if (!trigger.empty()) animator->SetTrigger(trigger);
        if (!parameter.empty()) animator->SetFloat(parameter, *value);
        if (speed.IsGiven()) animator->speed = *speed;
        Finish();
    }

    std::string trigger, parameter;
    Param<float> value, speed;
};
REGISTER_CLASS(SetAnimator);

// Stores a node in a variable.
class PickNode : public GraphAction {
public:
    static void Describe(Schema<PickNode>& schema) {
        schema.Field("node", &PickNode::picked).Field("result", &PickNode::result);
    }

private:
    void OnEnter() override {
        *result = *picked;
        Finish();
    }

    NodeParam picked, result;
};
REGISTER_CLASS(PickNode);

// Empties one of the owner's lists.
class ClearList : public GraphAction {
public:
    static void Describe(Schema<ClearList>& schema) {
        schema.Extends<GraphAction>().Field("reference", &ClearList::reference);
    }

private:
    void OnEnter() override {
        NodeList::Find(Owner(), reference)->nodes.clear();
        Finish();
    }

    std::string reference;
};
REGISTER_CLASS(ClearList);

}  // namespace
