#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/animation/Clip.h"

// An animator's states and the ways between them, from assets/animators. It never changes: what is being played is
// the Animator's.
struct Machine {
    static constexpr int None = -1;

    // A test of one parameter: whether it is below, equal to or above a value.
    struct Condition {
        bool Holds(float actual) const { return actual < value ? ifBelow : actual > value ? ifAbove : ifEqual; }

        int parameter = 0;
        float value = 0;
        bool ifBelow = true, ifEqual = false, ifAbove = true;
    };

    struct Transition {
        List<int> from;  // empty for any state that is not final
        int to = 0;
        List<Condition> conditions;
        float fade = 0;
    };

    // Running in any direction, by two parameters: to the right and forwards.
    struct Movement {
        enum Way { Forward, Back, Left, Right, WayCount };

        std::array<int, 2> parameters{};
        List<Clip> clips;  // by Way; all of one length
    };

    struct State {
        std::string name;
        Clip clip;  // for a state with movement, standing still
        std::optional<Movement> movement;
        float speed = 1;
        float fade = 0;   // into this state, when the one before has ended
        int next = None;  // where its clip's end leads
        bool isFinal = false;
    };

    struct Layer {
        int Find(std::string_view stateName) const;

        List<State> states;  // it starts in the first
        List<Transition> transitions;
        std::vector<bool> movesBone;  // empty for the base layer, which moves all
        int over = None;              // it is seen only while the base layer is in this state
    };

    // Throws AssetError. Machines last as long as the process.
    static const Machine& Named(std::string_view name, Where askedAt = {});
    explicit Machine(const Data& entry);

    Cast cast;
    bool isRealTime = false;
    List<std::string> parameters;
    List<Layer> layers;
};
