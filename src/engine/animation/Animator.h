#pragma once

#include <memory>
#include <string_view>

#include "engine/model/Pose.h"

// Plays a state machine of assets/animators (see docs/animation.md): it bends the Pose on its node, drives fields of
// the nodes and widgets below, and calls the operations that its clips' events name on the components of its node.
//
// Events fire exactly once, in order, at any speed and with nothing drawn; only the state being entered or played
// sends them, not one that is fading out. Hiding the node rebinds the animator.
class Animator : public Poser {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    // A trigger stays set until a transition uses it. Parameters that the machine does not use are only kept.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Whether the base layer plays, or is fading into, the state of this name.
    bool IsInState(std::string_view name) const;

    // Back to the first state, with every parameter at 0. Keeps `speed`.
    void Rebind();

    // Throws AssetError unless every track finds its field and every event its operation.
    void CheckBindings() const;

    void Sample(std::span<BonePose> bones) const override;

    float speed = 1;  // 0 freezes the clips and their events

private:
    friend class Animation;
    struct Progress;

    void SetMachine(const Data& name);
    void Trigger(const std::string& name) { SetTrigger(name); }
    void OnShow() override;
    void OnHide() override;

    void Update();
    void Play(int layer, float seconds);
    bool TakeTransition(int layer);
    void Enter(int layer, int state, float fade);

    std::unique_ptr<Progress> progress;
};
