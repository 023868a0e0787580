/*
 * Creates fibers, listing each with the scheduler and with its owner if it has one, and passes
 * their failures to the log and their waits to the scheduler.
 */
#include "engine/time/Fiber.h"

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Scheduler.h"

std::shared_ptr<Fiber> Fiber::Create(Component* owner, Kind kind, std::string_view name) {
    auto fiber = std::make_shared<Fiber>();
    fiber->owner = owner;
    fiber->kind = kind;
    fiber->name = name;
    if (owner) {
        // Pruned at each start, so a component that keeps starting routines does not pile up
        // finished ones.
        std::erase_if(owner->fibers, [](const auto& other) { return other->IsOver(); });
        owner->fibers.push_back(fiber);
    }
    Scheduler::Get().Adopt(fiber);
    return fiber;
}

void Fiber::Fail(const std::exception_ptr& exception) const {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        // A fiber named "Open" that fails with "no door" is logged as "Open: no door".
        const std::runtime_error named(name.empty() ? error.what() : name + ": " + error.what());
        owner ? owner->LogFailure(named) : Log::Error("{}", named.what());
    }
}

void Wait::Enqueue(Fiber& fiber) const {
    Scheduler::Get().Enqueue(fiber, *this);
}
