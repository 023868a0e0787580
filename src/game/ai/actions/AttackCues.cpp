// The actions by which a graph's enemy flags and announces an attack that its clips deliver.
#include "game/ai/actions/AttackAction.h"
#include "game/ai/warnings/ScopeManager.h"

namespace {

// Sets or clears both attack flags.
class SetAttackFlag : public GraphAction {
public:
    static void Describe(Schema<SetAttackFlag>& schema) {
        schema.Extends<GraphAction>().Field("flag", &SetAttackFlag::flag);
    }

private:
    void OnEnter() override {
        if (!Owner()) return Finish();
        Graph& main = *Graph::Find(Owner(), "MAIN");
        SetAttacking(main, *flag);
        SetHitting(main, *flag);
    }

    Param<bool> flag;
};
REGISTER_CLASS(SetAttackFlag);

// Marks the ground for an attack that starts from the owner: a disc around it, or with a `length` a lane ahead of it.
class WarnOnGround : public GraphAction {
public:
    static void Describe(Schema<WarnOnGround>& schema) {
        schema.Extends<GraphAction>().Field("length", &WarnOnGround::length).Field("seconds", &WarnOnGround::seconds);
    }

private:
    void OnEnter() override {
        const Node& self = *Owner();
        const float radius = OwnerPart<AiEnemy>()->hitData.impactRadius;
        ScopeManager& scopes = *OwnerPart<ScopeManager>();
        if (length.IsGiven()) {
            const Vec3 middle = self.Position() + self.Forward() * (*length / 2);
            scopes.ShowRect({middle, {2 * radius, *length}, *seconds});
            scopes.rectList[0]->node->SetYaw(self.Yaw());
        } else {
            scopes.ShowRound(ScopeData::Round(self.Position(), radius, *seconds));
        }
        Finish();
    }

    void OnLeave() override {
        if (const Ref<ScopeManager> scopes = OwnerPart<ScopeManager>())
            length.IsGiven() ? scopes->ClearRectList() : scopes->ClearRoundList();
    }

    Param<float> length, seconds;
};
REGISTER_CLASS(WarnOnGround);

}  // namespace
