/*
 * Carries a component through creation, showing and hiding, and runs its routines and delayed
 * calls. Both kinds of work are fibers of the component, told apart by their Kind, so stopping one
 * kind leaves the other alone.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"

namespace {

Routine R_CallLater(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine R_CallRepeating(const Component& owner, float firstAfter, float period, std::function<void()> call) {
    // Counting from the due time avoids drift, and the maximum drops missed turns: due at 10 with
    // period 0.5, a wake at 12 leads to 12, not 10.5.
    for (double due = Time::Now() + firstAfter;; due = std::max(due + period, Time::Now())) {
        co_await GameTimeReaches(due);
        owner.Guard(call);
    }
}

}  // namespace

Node& SceneRoot() {
    return Scene::Root();
}

void Component::SetEnabled(bool value) {
    if (std::exchange(isEnabled, value) != value) RefreshShown();
}

// The node is tested first, so an inactive one leaves the flag unset for a later try. Disabled
// components are created too.
void Component::CreateOnce() {
    if (!node->IsActive() || std::exchange(isCreated, true)) return;
    Guard([&] { OnCreate(); });
}

void Component::RefreshShown() {
    if (!isCreated || isShowing == IsActive()) return;
    // Flipped before the callback, so a nested show or hide compares with the new state.
    isShowing = !isShowing;
    if (isShowing) Scene::Get().Enlist(*this);
    Guard([&] { isShowing ? OnShow() : OnHide(); });
}

void Component::LogFailure(const std::exception& error) const {
    const ClassInfo* info = ClassInfo::Of(*this);
    Log::Error("{} ({}): {}", node->Path(), info ? info->name : "component", error.what());
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    if (node->IsActive()) std::move(routine).Start(Fiber::Create(this, Fiber::Kind::Routine, name));
}

void Component::RestartRoutine(std::string_view name, Routine routine) {
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    Stop(Fiber::Kind::Routine, name);
}

void Component::StopAllRoutines() {
    Stop(Fiber::Kind::Routine, std::nullopt);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return IsRunning(Fiber::Kind::Routine, name);
}

// Unlike StartRoutine this does not ask whether the node is active.
void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
    R_CallLater(seconds, std::move(call)).Start(Fiber::Create(this, Fiber::Kind::Call, name));
}

void Component::CallRepeating(std::string_view name, float firstAfter, float period, std::function<void()> call) {
    R_CallRepeating(*this, firstAfter, period, std::move(call)).Start(Fiber::Create(this, Fiber::Kind::Call, name));
}

void Component::CancelCall(std::string_view name) {
    Stop(Fiber::Kind::Call, name);
}

void Component::CancelAllCalls() {
    Stop(Fiber::Kind::Call, std::nullopt);
}

// No name means every fiber of the kind, while an empty name matches just the unnamed ones.
void Component::Stop(Fiber::Kind kind, std::optional<std::string_view> name) {
    for (const auto& fiber : fibers)
        if (fiber->kind == kind && (!name || fiber->name == *name)) fiber->Stop();
}

bool Component::IsRunning(Fiber::Kind kind, std::string_view name) const {
    return std::ranges::any_of(
        fibers, [&](const auto& fiber) { return fiber->kind == kind && fiber->name == name && !fiber->IsOver(); });
}
