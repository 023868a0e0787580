#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Scene;
class Scheduler;
class Workers;

// The moments of a frame at which systems run, in order. The comments give what runs in between.
enum class Phase {
    Input,
    // finished workers; OnStart; then for each step that is due:
    //     OnStep
    Navigation,
    Physics,
    //     waits for a step
    // OnFrame; waits for time or a frame, and delayed calls
    Animation,
    Interpolation,
    // OnLateFrame
    Cameras,
    Effects,
    Layout,
    Audio,
    // drawing; waits for the frame's end; destruction; a change of scene
};

// A part of the engine or of the game that lives as long as the engine, and outlives every node.
class System {
public:
    virtual ~System() = default;
    // Called for every phase.
    virtual void Run(Phase) {}
};

// Owns the scene, the clocks and the systems, and runs the frames. There is one at a time; it needs no window.
class Engine {
public:
    struct Options {
        std::uint64_t seed = 1;
        // Frames advance the calendar clock too, and workers finish between frames.
        bool isVirtual = true;
    };

    explicit Engine(Options options);
    Engine() : Engine(Options{}) {}
    ~Engine();

    static Engine& Get();

    // The system of a class, made on first use.
    template <class T>
    static T& Use() {
        if constexpr (std::is_default_constructible_v<T>)
            if (!slot<T>) Install<T>();
        if (!slot<T>) ThrowMissingSystem();
        return *slot<T>;
    }
    // Null when the system was never made.
    template <class T>
    static T* Find() {
        return slot<T>;
    }
    // Makes a system that takes arguments.
    template <class T, class... Arguments>
    static T& Install(Arguments&&... arguments) {
        auto system = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        slot<T> = system.get();
        Get().systems.push_back({std::move(system), [] { slot<T> = nullptr; }});
        return *slot<T>;
    }

    void RunFrame(float realSeconds);
    bool IsVirtual() const { return isVirtual; }

    // Tells the components when it changes.
    void SetInBackground(bool value);
    bool IsInBackground() const { return isInBackground; }
    // Asks whoever runs the frames to stop.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }

    // Set by a program that has something to draw on.
    std::function<void()> draw;

private:
    friend class Scene;
    friend class Scheduler;
    friend class Workers;

    struct InstalledSystem {
        std::unique_ptr<System> system;
        void (*clearSlot)();
    };

    template <class T>
    static inline T* slot = nullptr;

    [[noreturn]] static void ThrowMissingSystem();
    void RunPhase(Phase phase);

    const bool isVirtual;
    bool isInBackground = false;
    bool isQuitting = false;
    std::vector<InstalledSystem> systems;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Workers> workers;
    std::unique_ptr<Scene> scene;
};
