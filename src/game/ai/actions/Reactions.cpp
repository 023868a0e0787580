// The actions by which a graph's enemy recoils and dies.
#include "engine/animation/Animator.h"
#include "engine/graph/GraphAction.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"

namespace {

// Moves the owner away from an attacker by `force`, and up by `height` times that. The curve is a list of evenly
// spaced values, from 0 at the start of the way to 1 at its end.
class Knockback : public GraphAction {
public:
    static void Describe(Schema<Knockback>& schema) {
        schema.Extends<GraphAction>()
            .Field("force", &Knockback::force)
            .Field("height", &Knockback::height)
            .Field("duration", &Knockback::duration)
            .Field("animationCurve", &Knockback::animationCurve)
            .Field("realTime", &Knockback::realTime);
    }

protected:
    void OnEnter() override {
        if (Owner() && *attacker) StartRoutine(R_Recoil(Owner()));
    }

    NodeParam attacker;

private:
    Routine R_Recoil(Ref<Node> victim) {
        const Vec3 towards = WithY(Normalized((*attacker)->Position() - victim->Position()), -*height);
        const Vec3 start = victim->LocalPosition(), end = victim->Position() - towards * *force;
        const double startTime = Now();
        for (float share = 0; share < 1;) {
            co_await NextFrame();
            share = *duration > 0 ? Clamp01(float(Now() - startTime) / *duration) : 1;
            victim->SetLocalPosition(Lerp(start, end, CurveAt(share)));
        }
        Finish();
    }

    double Now() const { return realTime ? Time::RealNow() : Time::Now(); }

    float CurveAt(float share) const {
        const int last = animationCurve.Count() - 1;
        const int index = FloorToInt(share * last);
        return Lerp(animationCurve[index], animationCurve[std::min(index + 1, last)], share * last - index);
    }

    Param<float> force, height;
    Param<float> duration = 0.5f;
    List<float> animationCurve = {0, 1};
    bool realTime = false;
};

class KnockbackGameObject : public Knockback {
public:
    static void Describe(Schema<KnockbackGameObject>& schema) {
        schema.Extends<Knockback>().Field("target", &KnockbackGameObject::attacker);
    }
};
REGISTER_CLASS(KnockbackGameObject);

// A knock-back that first takes all speed from the body.
class Damaged : public Knockback {
public:
    static void Describe(Schema<Damaged>& schema) {
        schema.Extends<Knockback>().Field("attackingObject", &Damaged::attacker);
    }

private:
    void OnEnter() override {
        if (const Ref<Body> body = OwnerPart<Body>(); body && *attacker) {
            body->SetVelocity({});
            body->SetSpin({});
        }
        Knockback::OnEnter();
    }
};
REGISTER_CLASS(Damaged);

// Stills a dead enemy's agent and its walk.
class DeadStateControl : public GraphAction {
public:
    static void Describe(Schema<DeadStateControl>& schema) {
        schema.Extends<GraphAction>().Field("animObject", &DeadStateControl::animObject);
    }

private:
    void OnEnter() override {
        if (!Owner() || !OrOwner(animObject)) return Finish();
        OwnerPart<NavAgent>()->SetVelocity({});
        const Ref<Animator> animator = OrOwner(animObject)->GetInChildren<Animator>();
        animator->speed = 1;
        animator->SetFloat("MoveX", 0);
        animator->SetFloat("MoveY", 0);
    }

    NodeParam animObject;
};
REGISTER_CLASS(DeadStateControl);

}  // namespace
