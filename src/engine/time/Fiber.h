#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

class Component;

// One line of execution that can wait: a routine with those it awaits, a delayed call or a task. Stopping only marks
// it; the scheduler frees its frames at the end of the frame, when none of them can be running.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    enum class Kind { Routine, Call, Task };

    static std::shared_ptr<Fiber> Create(Component* owner, Kind kind, std::string_view name);

    void Resume() const {
        if (!isOver) waiting.resume();
    }
    void Stop() { isOver = true; }
    bool IsOver() const { return isOver; }
    // Logs the exception with the owner's path.
    void Fail(const std::exception_ptr& exception) const;

    Component* owner = nullptr;
    Kind kind = Kind::Routine;
    std::string name;
    long order = 0;  // of starting
    std::coroutine_handle<> root;
    std::coroutine_handle<> waiting;

private:
    bool isOver = false;
};

// What a routine or a task can wait for.
struct Wait {
    enum class For { GameTime, RealTime, Step, Frame, EndOfFrame };

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        handle.promise().fiber->waiting = handle;
        Enqueue(*handle.promise().fiber);
    }
    void await_resume() const {}
    void Enqueue(Fiber& fiber) const;

    For what;
    double seconds = 0;
    bool isAbsolute = false;
};

// Each of these waits at least until the next frame.
constexpr Wait Seconds(float seconds) {
    return {Wait::For::GameTime, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::For::RealTime, seconds};
}
constexpr Wait GameTimeReaches(double time) {
    return {Wait::For::GameTime, time, true};
}
constexpr Wait NextFrame() {
    return {Wait::For::Frame};
}
// Goes on after the next step's physics.
constexpr Wait NextStep() {
    return {Wait::For::Step};
}
// Goes on after this frame was drawn.
constexpr Wait EndOfFrame() {
    return {Wait::For::EndOfFrame};
}
