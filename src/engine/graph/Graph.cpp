/*
 * Runs a state machine whose states are shown and hidden as nodes. Showing the graph enters the
 * start state; from then on Send looks up an event and hands the target to SwitchTo, which is the
 * one place that enters a state. Entering can itself send events, so such nested calls just leave
 * their target in next, and the outermost call works through it.
 */
#include "engine/graph/Graph.h"

#include "engine/graph/GraphAction.h"

REGISTER_CLASS(Graph);
REGISTER_CLASS(GraphState);

namespace {

// Two states that finish as they are entered and lead to each other would otherwise switch
// forever.
constexpr int maxSwitchesAtOnce = 100;

}  // namespace

void Read(const Data& data, Transitions& transitions) {
    for (const Data& item : data.AsList()) {
        const std::string text = item.AsText();
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos) data.Expected("transitions such as \"NEAR:Attack FINISHED:Chase\"");
        // "NEAR:Attack" is split at its first colon: "NEAR" becomes the key and "Attack" is read
        // as the state.
        Read(Data(text.substr(colon + 1)).At(data.where), transitions[text.substr(0, colon)]);
    }
}

void Graph::Describe(Schema<Graph>& schema) {
    schema.Field("start", &Graph::start)
        .Field("on", &Graph::transitions)
        .Property("bools", &Graph::Declare<bool>)
        .Property("ints", &Graph::Declare<int>)
        .Property("floats", &Graph::Declare<float>)
        .Property("texts", &Graph::Declare<std::string>)
        .Property("vectors", &Graph::Declare<Vec3>)
        .Property("objects", &Graph::Declare<Ref<Node>>)
        .Operation("Send", &Graph::Send);
}

Ref<Graph> Graph::Find(Ref<Node> owner, std::string_view name) {
    if (!owner) return {};
    for (const Node* child : owner->Children())
        if (child->Name() == name) return child->Get<Graph>();
    return {};
}

std::string Graph::StateName() const {
    return current ? current->node->Name() : "";
}

void Graph::OnShow() {
    SwitchTo(start);
}

void Graph::OnHide() {
    // Both are emptied before the node is hidden, so an event sent while the state is being left
    // finds no current state and is dropped.
    next = {};
    if (current) std::exchange(current, {})->node->Hide();
}

void Graph::Send(const std::string& event) {
    if (!current) return;
    // The state's own entry wins even if it leads nowhere, which lets a state ignore an event that
    // the graph handles. It does not replace a target that is already waiting.
    if (const Ref<GraphState>* own = current->transitions.Find(event)) {
        if (*own && !next) SwitchTo(*own);
    } else if (const Ref<GraphState>* shared = transitions.Find(event); shared && *shared) {
        SwitchTo(*shared);
    }
}

void Graph::SwitchTo(Ref<GraphState> state) {
    next = state;
    // A nested call stops here, since the loop further up the stack picks up next.
    if (std::exchange(isSwitching, true)) return;
    for (int count = 0; next && count < maxSwitchesAtOnce; ++count) {
        if (current) current->node->Hide();
        // Taken after Hide, because one of the graph's own events sent on leaving may have changed
        // the target.
        current = std::exchange(next, {});
        if (current) current->node->Show();
        // Actions that finish while entering do not report it, so the check is made here. Showing
        // the node may also have hidden the graph and emptied current.
        if (current) current->CheckFinished();
    }
    isSwitching = false;
    if (std::exchange(next, {})) throw std::runtime_error("the graph loops without waiting, at " + StateName());
}

void GraphState::Describe(Schema<GraphState>& schema) {
    schema.Field("on", &GraphState::transitions);
}

void GraphState::CheckFinished() {
    // A node without actions passes at once and sends "FINISHED" too.
    for (const auto& component : node->Components())
        if (const auto* action = dynamic_cast<GraphAction*>(component.get()); action && !action->IsFinished()) return;
    node->GetInParents<Graph>()->Send("FINISHED");
}
