#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/time/Fiber.h"

// What a task and those who await it share.
class TaskProgress {
public:
    bool IsDone() const { return isDone; }
    void AddWaiter(Fiber& fiber);
    // Resumes the waiters, or stops them when there is no result to give.
    void End(bool hasResult);

private:
    std::vector<std::shared_ptr<Fiber>> waiters;
    bool isDone = false;
    bool hasFailed = false;
};

template <class T>
struct TaskState : TaskProgress {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

template <class T>
struct TaskResult {
    void return_value(T value) { state->result = std::move(value); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct TaskResult<void> {
    void return_void() { state->result.emplace(); }
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

// Work that waits for a worker, for time or for other tasks. It starts at once and runs on whether or not anybody
// awaits it. A task that is a member function of a component belongs to that component: it survives hiding, and is
// dropped when the component is destroyed. An exception is logged, and ends the task and whoever awaits it.
// Take parameters by value, and do not make one of a lambda that captures.
template <class T = void>
class Task {
public:
    struct promise_type : TaskResult<T> {
        struct ResumeWaiters : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> handle) const noexcept {
                promise_type& promise = handle.promise();
                promise.fiber->Stop();
                promise.state->End(promise.state->result.has_value());
            }
        };

        promise_type() = default;
        template <class Self, class... Parameters>
            requires std::convertible_to<Self*, const Component*>
        promise_type(Self& self, Parameters&...) : owner(const_cast<std::remove_const_t<Self>*>(&self)) {}

        Task get_return_object() {
            fiber = Fiber::Create(owner, Fiber::Kind::Task, {}).get();
            fiber->root = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->state);
        }
        std::suspend_never initial_suspend() { return {}; }
        ResumeWaiters final_suspend() noexcept { return {}; }
        void unhandled_exception() { fiber->Fail(std::current_exception()); }

        Component* owner = nullptr;
        Fiber* fiber = nullptr;
    };

    explicit Task(std::shared_ptr<TaskState<T>> state) : state(std::move(state)) {}

    bool IsDone() const { return state->IsDone(); }
    // Only once it is done.
    T Result() const {
        if constexpr (!std::is_void_v<T>) return state->result.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        handle.promise().fiber->waiting = handle;
        state->AddWaiter(*handle.promise().fiber);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskState<T>> state;
};
