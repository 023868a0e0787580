#pragma once

#include <optional>

#include "game/combat/actor/LivingEntity.h"

// The agent in the player's hands: sticks and buttons become movement, aim, attacks and skills. Its death ends the run.
class Player : public LivingEntity {
public:
    static void Describe(Schema<Player>& schema);

    void CheckMoveVector() override;
    void OnDeath() override;

    void Evade();
    void Skill0();
    void Skill1();

    // The story's duel was lost too early: the run fails.
    void FailSelinEvent();

private:
    void OnShow() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // True when the frame has no free input.
    bool CheckInputStatus();
    void NoteReleasedButtons();
    void CheckInputComboAttack();
    void Move();

    Vec3 GetDirection();
    Vec3 GetSkillDirection() const;
    void FaceAim();

    void TouchAttackInput();
    void AttackButtonDown();
    void AttackButtonUp();
    void AttackSPButtonDown();
    void AttackSPButtonUp();

    bool CheckSelinEvent() const;
    bool CheckLegendModeClear() const;
    Routine DelayRevive();
    Routine R_BlinkEyes();

    Ref<ModelRenderer> skinned;      // the face, whose blend shape opens the eyes
    Ref<Node> marks;                 // find the agent in a crowd, during a run
    float joystickThreshold = 0.7f;  // an aim stick pushed less far leaves the aiming to the game
    bool isAttackButtonDown = false;
    bool isAttackSPButtonDown = false;
    // Where the aim line runs, in the world. Only a cast that meets something moves it.
    std::optional<std::pair<Vec3, Vec3>> aimLinePoints;
};
