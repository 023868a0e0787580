// Small actions that any graph may use.
#include "base/Log.h"
#include "engine/graph/GraphAction.h"

namespace {

// Copies a text into a variable.
class SetColliderTag : public GraphAction {
public:
    static void Describe(Schema<SetColliderTag>& schema) {
        schema.Field("tagString", &SetColliderTag::tagString).Field("collideTag", &SetColliderTag::collideTag);
    }

private:
    void OnEnter() override {
        *tagString = *collideTag;
        Finish();
    }

    Param<std::string> tagString, collideTag;
};
REGISTER_CLASS(SetColliderTag);

// Does nothing but check that it has an owner: the pattern for a new action. Graphs call it "Template".
class TemplateAction : public RepeatableAction {
    void OnEachFrame() override {
        if (!Owner()) Log::Error("{}: there is no owner", node->Path());
    }
};
[[maybe_unused]] const bool isTemplateRegistered = RegisterClass<TemplateAction>("Template");

}  // namespace
