/*
 * Implements a coroutine type whose frames call one another like functions while sharing one
 * fiber. Start gives the root frame to a fiber and runs it to its first wait; awaiting another
 * Routine links it to its caller and jumps into it, and its end jumps back. A Wait records the
 * innermost frame in the fiber, so Resume continues where the sequence paused.
 */
#pragma once

#include <utility>

#include "engine/time/Fiber.h"

// A timed sequence that reads top to bottom. It does nothing until a component starts it, or another routine or a task
// awaits it. Take parameters by value, since it outlives its caller.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle handle) const noexcept {
                const promise_type& promise = handle.promise();
                // Returning the caller's handle transfers control without nesting, so a long run
                // of awaited routines does not deepen the stack.
                if (promise.caller) return promise.caller;
                // The root has no caller: its fiber is marked as over, and the frame stays
                // suspended until Sweep destroys it.
                promise.fiber->Stop();
                return std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            exception = std::current_exception();
            // With a caller, the exception waits for await_resume to rethrow it there. At the root
            // nobody would, so it is logged.
            if (!caller) fiber->Fail(exception);
        }

        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    void Start(const std::shared_ptr<Fiber>& fiber) && {
        handle.promise().fiber = fiber.get();
        // The frame now belongs to the fiber. Awaited routines need no separate cleanup, as the
        // Routine objects held in a caller's frame destroy theirs along with it.
        fiber->root = fiber->waiting = std::exchange(handle, {});
        fiber->Resume();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    Handle await_suspend(std::coroutine_handle<Promise> caller) const {
        handle.promise().fiber = caller.promise().fiber;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().exception) std::rethrow_exception(handle.promise().exception);
    }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};
