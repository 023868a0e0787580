// The action by which a graph's enemy flags an attack that its clips deliver.
#include "game/ai/actions/AttackAction.h"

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

}  // namespace
