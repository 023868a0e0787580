/*
 * Ties an action's life to its node being shown and hidden: it enters, runs until Finish is
 * called, and leaves.
 */
#include "engine/graph/GraphAction.h"

void GraphAction::OnShow() {
    if (!graph) graph = node->GetInParents<Graph>();
    isEntering = true;
    Guard([&] { OnEnter(); });
    isEntering = false;
}

void GraphAction::OnFrame() {
    if (!isFinished) OnEachFrame();
}

void GraphAction::OnStep() {
    if (!isFinished) OnEachStep();
}

void GraphAction::OnHide() {
    // Reset on leaving, so that the action runs afresh when its state is entered again.
    isFinished = false;
    OnLeave();
}

void GraphAction::Finish() {
    // The exchange makes a second Finish do nothing.
    if (!IsActive() || std::exchange(isFinished, true)) return;
    // The graph checks for itself once all actions have entered.
    if (!isEntering) Get<GraphState>()->CheckFinished();
}

void GraphAction::Send(const std::string& event) {
    if (IsActive() && !event.empty()) graph->Send(event);
}
