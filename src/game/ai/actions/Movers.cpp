// The actions that move a graph's enemy, by its navigation agent or by its body.
#include "base/Log.h"
#include "engine/graph/GraphAction.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "game/ai/Movements.h"

namespace {

// Gives the agent a new destination every so often, for as long as its state lasts.
class AgentMover : public GraphAction {
public:
    static void Describe(Schema<AgentMover>& schema) {
        schema.Extends<GraphAction>().Field("delayRefreshSec", &AgentMover::delayRefreshSec);
    }

protected:
    virtual void SetFinalDestination() = 0;
    void OnEnter() override { agent = OwnerPart<NavAgent>(); }

    Ref<NavAgent> agent;

private:
    void OnEachFrame() override {
        sinceRefresh += Time::Delta();
        if (sinceRefresh < *delayRefreshSec || !agent) return;
        sinceRefresh = 0;
        SetFinalDestination();
    }

    Param<float> delayRefreshSec = 0.1f;
    float sinceRefresh = 0;
};

// Walks to a point.
class SetNavmeshAgentDestination : public AgentMover {
public:
    static void Describe(Schema<SetNavmeshAgentDestination>& schema) {
        schema.Extends<AgentMover>().Field("destination", &SetNavmeshAgentDestination::destination);
    }

private:
    void SetFinalDestination() override { agent->SetDestination(*destination); }

    Param<Vec3> destination;
};
REGISTER_CLASS(SetNavmeshAgentDestination);

// Walks at the target: straight, or if `isIntelligent` in a spiral.
class SetAiAgentMove : public AgentMover {
public:
    static void Describe(Schema<SetAiAgentMove>& schema) {
        schema.Extends<AgentMover>()
            .Field("target", &SetAiAgentMove::target)
            .Field("isIntelligent", &SetAiAgentMove::isIntelligent);
    }

protected:
    void SetFinalDestination() override {
        constexpr float spiralIn = 0.9f;
        if (quarry) agent->SetDestination(*isIntelligent ? Circle(spiralIn, true) : Stride(true));
    }

    Vec3 Stride(bool isForward) const { return Movements::GetTargetDirectionPos(*agent->node, *quarry, isForward); }

    // It keeps going round one way until that is blocked; with both blocked it strides instead.
    Vec3 Circle(float stepSize, bool isStrideForward) {
        using enum Movements::Turn;
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Vec3 point = Movements::GetRotationDest(*agent->node, *quarry, stepSize, turn);
            if (agent->FindPath(point, path)) return point;
            turn = turn == Clockwise ? Anticlockwise : Clockwise;
        }
        return Stride(isStrideForward);
    }

    Param<bool> isIntelligent;
    Ref<Node> quarry;

private:
    void OnEnter() override {
        AgentMover::OnEnter();
        if (*target) quarry = *target;
        if (agent) Movements::StopNavAgent(*agent->node, agent);
        Movements::ResumeNavAgent(agent);
    }

    NodeParam target;
    Movements::Turn turn = Movements::Turn::Clockwise;
    NavPath path;
};
REGISTER_CLASS(SetAiAgentMove);

// Circles the target at the distance that it has.
class SetAiAgentCheck : public SetAiAgentMove {
    void SetFinalDestination() override {
        if (quarry) agent->SetDestination(GetCheckDestination());
    }
    Vec3 GetCheckDestination() { return Circle(1, true); }
};
REGISTER_CLASS(SetAiAgentCheck);

// Backs away from the target: straight, or if `isIntelligent` in a spiral.
class SetAiAgentFlee : public SetAiAgentMove {
    static constexpr float spiralOut = 1.2f;

    void SetFinalDestination() override {
        if (quarry) agent->SetDestination(GetFleeDestination());
    }
    Vec3 GetFleeDestination() { return *isIntelligent ? Circle(spiralOut, false) : Stride(false); }
};
REGISTER_CLASS(SetAiAgentFlee);

// Wanders.
class SetAiAgentPatrol : public SetAiAgentMove {
public:
    static void Describe(Schema<SetAiAgentPatrol>& schema) {
        schema.Extends<SetAiAgentMove>()
            .Field("rangeX", &SetAiAgentPatrol::rangeX)
            .Field("rangeZ", &SetAiAgentPatrol::rangeZ);
    }

private:
    void SetFinalDestination() override {
        agent->SetDestination(Movements::GetRandomPosXZ(*agent->node, *rangeX, *rangeZ));
    }

    Param<float> rangeX, rangeZ;
};
REGISTER_CLASS(SetAiAgentPatrol);

// Brakes, and forgets where it was going.
class HaltAgent : public GraphAction {
    void OnEnter() override {
        Movements::StopNavAgent(*Owner(), OwnerPart<NavAgent>());
        Movements::ResumeNavAgent(OwnerPart<NavAgent>());
        Finish();
    }
};
REGISTER_CLASS(HaltAgent);

// Puts the body at a point, in every step or in one.
class RigidBodyMovePosition : public GraphAction {
public:
    static void Describe(Schema<RigidBodyMovePosition>& schema) {
        schema.Extends<GraphAction>()
            .Field("position", &RigidBodyMovePosition::position)
            .Field("everyFrame", &RigidBodyMovePosition::everyFrame);
    }

private:
    void OnEnter() override {
        if (!OwnerPart<Body>()) Log::Error("{}: there is no {} to move", node->Path(), Owner() ? "body" : "owner");
    }

    void OnEachStep() override {
        if (const Ref<Body> body = OwnerPart<Body>()) body->MoveTo(*position);
        if (!everyFrame) Finish();
    }

    Param<Vec3> position;
    bool everyFrame = true;
};
REGISTER_CLASS(RigidBodyMovePosition);

// Shifts the body by a vector in every step.
class RigidbodyTranslatePosition : public GraphAction {
public:
    static void Describe(Schema<RigidbodyTranslatePosition>& schema) {
        schema.Extends<GraphAction>().Field("inputVector", &RigidbodyTranslatePosition::inputVector);
    }

private:
    void OnEachStep() override {
        if (const Ref<Body> body = OwnerPart<Body>()) body->MoveTo(body->node->Position() + *inputVector);
    }

    Param<Vec3> inputVector;
};
REGISTER_CLASS(RigidbodyTranslatePosition);

}  // namespace
