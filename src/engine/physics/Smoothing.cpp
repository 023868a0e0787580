/*
 * Sums each node's moves during a step, then draws the node behind its true position by the share
 * of that motion still to be shown.
 */
#include "engine/physics/Smoothing.h"

#include "engine/time/Time.h"

void Smoothing::Move(Node& node, Vec3 position) {
    Mover& mover = Engine::Use<Smoothing>().movers[node.Id()];
    mover.node = &node;
    mover.inThisStep += position - node.Position();
    node.SetPosition(position);
}

void Smoothing::EndStep() {
    for (auto& [id, mover] : movers) {
        mover.inLastStep = std::exchange(mover.inThisStep, Vec3{});
        if (mover.node) mover.node->SetDrawOffset({});
    }
    std::erase_if(movers, [](const auto& entry) { return !entry.second.node || IsZero(entry.second.inLastStep); });
}

void Smoothing::Run(Phase phase) {
    if (phase != Phase::Interpolation) return;
    for (const auto& [id, mover] : movers)
        if (mover.node) mover.node->SetDrawOffset(mover.inLastStep * (Time::StepFraction() - 1));
}
