// The sticks and the buttons.
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Line.h"
#include "engine/ui/Toggle.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/services/VibrateManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/ui/UICOMBAT.h"

namespace {

// A stick pushed fully gives a point 1.2 units ahead. LookAt needs only its direction, so the
// distance can stay short.
constexpr float AimLead = 1.2f;
constexpr float AimRange = 50;

// How long a released button still asks for the next blow.
constexpr float ComboGrace = 0.25f;
// A special blow is asked for longer after its release than a plain one.
constexpr float SpecialComboGrace = 0.4f;

Vec3 AimStick() {
    return {Input::Axis("Horizontal_Rotate"), 0, Input::Axis("Vertical_Rotate")};
}

}  // namespace

void Player::OnFrame() {
    if (marks) marks->SetShown(SDB::GM && SDB::GM->isPlay && !FC->isDeath);
    if (CheckInputStatus()) return;
    // Moving comes before aiming, because GetDirection falls back on the moveVector that Move has
    // just read.
    Move();
    directionLookAt = GetDirection();
    playerController->LookAt(directionLookAt);
    TouchAttackInput();
    if (Input::WasReleased("EVADE")) Evade();
    // A charging weapon charges in every free frame of play, with no button held. The release then
    // fires it.
    if (SDB::GM->isPlay && EC->currentWeapon->so_Weapon->CheckCharge()) EC->currentWeapon->Charge();
}

// The order of the branches is their priority: an agent that is both attacking and stunned is
// treated as attacking. Only the last branch returns false and lets OnFrame go on to move and aim.
bool Player::CheckInputStatus() {
    if (Time::Scale() == 0) return true;
    // A dead agent is no longer active, and still turns towards the blow that killed it.
    if (FC->isDeath) {
        anim->speed = 1;
        StopAction();
        DamagedAction();
    } else if (!FC->isActive) {
        StopAction();
        ResetPosition();
    } else if (FC->isAuto) {
        // Returns at once, so the buttons are not looked at while the agent plays by itself.
        return true;
    } else if (FC->isAttacking) {
        CheckInputComboAttack();
    } else if (FC->isStun) {
        StopAction();
    } else if (FC->isSkillAuto) {
        // Locked for as long as the skill steers the agent, and unlocked by the free branch below.
        SDB::UM->UICombat->toggle_Auto->SetInteractable(false);
        // A melee agent is not stopped here, while one with a ranged weapon stands still and keeps
        // facing its stored aim.
        if (HasMeleeWeapon()) return true;
        StopAction();
        playerController->LookAt(directionLookAt);
    } else if (FC->isDamaged) {
        StopAction();
        DamagedAction();
    } else if (FC->isEvade) {
        TouchAttackInput();
    } else {
        SDB::UM->UICombat->toggle_Auto->SetInteractable(true);
        rb->SetCollides(true);
        return false;
    }
    NoteReleasedButtons();
    return true;
}

// A button that is let go while the agent cannot act must not go on counting as held.
void Player::NoteReleasedButtons() {
    // The flags are dropped at once, without the grace that AttackButtonUp gives a melee combo.
    if (isAttackButtonDown && !Input::IsHeld("ATTACK")) isAttackButtonDown = isInputCombo = false;
    if (isAttackSPButtonDown && !Input::IsHeld("ATTACK_SP")) isAttackSPButtonDown = isInputComboSP = false;
}

// A melee combo can be steered, carried on, or broken off by an evade.
void Player::CheckInputComboAttack() {
    // A ranged attack takes no steering and no evade from here.
    if (!HasMeleeWeapon()) return;
    CheckMoveVector();
    if (Input::WasReleased("EVADE")) {
        // The combo is reset before the evade starts, so that the evade does not begin with a
        // combo still open.
        EC->currentWeapon->ResetMeleeCombo();
        Evade();
    }
    TouchAttackInput();
}

void Player::CheckMoveVector() {
    moveVector = {Input::Axis("Horizontal_Move"), 0, Input::Axis("Vertical_Move")};
    // Only longer vectors are cut, so a diagonal of (1, 1) becomes about (0.71, 0.71) and is no
    // faster, while a stick pushed half way still walks at half speed.
    if (Length(moveVector) > 1) moveVector = Normalized(moveVector);
}

void Player::Move() {
    CheckMoveVector();
    // The animator gets the bare direction and the controller the real length: at half tilt the
    // blend is that of a full push, but the speed is half of MSPEED.
    const Vec3 moveRotateVector = Transformation(Normalized(moveVector));
    anim->SetFloat("MoveX", moveRotateVector.x);
    anim->SetFloat("MoveY", moveRotateVector.z);
    playerController->Move(moveVector * SC->characterStats.GetCStats("MSPEED"));
}

// Returns a point in the world to look at, not a direction. With a melee weapon movement comes
// before the nearest enemy. With a ranged one a pushed aim stick comes first, then the nearest
// enemy, then movement.
Vec3 Player::GetDirection() {
    // During an attack or an automatic skill the aim stays where it was.
    if (FC->isAttacking || FC->isSkillAuto) return directionLookAt;
    const Ref<Node> enemy = SDB::GM->nearestEnemy;
    if (HasMeleeWeapon()) {
        if (!IsZero(moveVector)) return Position() + moveVector;
        return enemy ? enemy->Position() : directionLookAt;
    }

    const Vec3 aim = AimStick();
    const bool isManual = Length(aim) > joystickThreshold;
    ShowAimLine(isManual);
    if (isManual) {
        // The line reaches up to the first wall or prop ahead; in the open it stays as it was.
        const Vec3 from = Position();
        // The ray's reach grows with the tilt: a stick at 0.8 looks 0.8 * 50 = 40 units ahead.
        if (const auto hit = Physics::CastRay(from, Normalized(aim), Length(aim) * AimRange,
                                              {Layers::Obstacle, Layers::Destructible}))
            aimLinePoints = {from + aim * AimLead, from + aim * hit->distance};
        return from + aim * AimLead;
    }
    return enemy && Length(aim) < joystickThreshold ? enemy->Position() : Position() + moveVector;
}

Vec3 Player::GetSkillDirection() const {
    const Ref<Node> enemy = SDB::GM->nearestEnemy;
    // With the stick pushed, straight ahead will do, as a free frame has already turned the body
    // to the aim.
    return enemy && Length(AimStick()) < joystickThreshold ? enemy->Position() : Position() + node->Forward();
}

// The line is drawn in the space of its node, which turns with the agent.
void Player::OnLateFrame() {
    if (!AimLineRenderer || !AimLineRenderer->IsActive() || !aimLinePoints) return;
    const Node& line = *AimLineRenderer->node;
    // Converted anew in each late frame, or the line would swing along when the agent turns
    // between two casts.
    AimLineRenderer->from = line.ToLocal(aimLinePoints->first);
    AimLineRenderer->to = line.ToLocal(aimLinePoints->second);
}

void Player::FaceAim() {
    // A melee agent keeps its facing, so pressing attack does not turn it.
    if (HasMeleeWeapon()) return;
    directionLookAt = GetDirection();
    playerController->LookAt(directionLookAt);
}

void Player::TouchAttackInput() {
    // The agent is turned before the handler runs, so that a shot fired in it leaves along the
    // current aim.
    const auto attack = [this](void (Player::*handler)()) {
        FaceAim();
        (this->*handler)();
    };
    // The held handlers run in every frame of a press, the release handlers once at its end.
    if (Input::IsHeld("ATTACK")) attack(&Player::AttackButtonDown);
    if (Input::WasReleased("ATTACK")) attack(&Player::AttackButtonUp);
    if (Input::IsHeld("ATTACK_SP")) attack(&Player::AttackSPButtonDown);
    if (Input::WasReleased("ATTACK_SP")) attack(&Player::AttackSPButtonUp);

    const auto cast = [this](int neededRank, void (Player::*skill)()) {
        // Below the rank that unlocks the skill, the press is dropped without a sign.
        if (SDB::dbHelper->GetSelectedAgentRANK() < neededRank) return;
        if (!HasMeleeWeapon()) directionLookAt = GetSkillDirection();
        (this->*skill)();
    };
    if (Input::WasReleased("SKILL0")) cast(UnlockRank::Skill0, &Player::Skill0);
    if (Input::WasReleased("SKILL1")) cast(UnlockRank::Skill1, &Player::Skill1);
}

void Player::AttackButtonDown() {
    // exchange returns the old flag, so only the first frame of a press vibrates.
    if (!std::exchange(isAttackButtonDown, true)) SDB::VM->VibrateWithType(Vibration::Light);
    Weapon& weapon = *EC->currentWeapon;
    if (weapon.so_Weapon->CheckCharge()) return;  // it charges by itself, and fires on release
    if (!weapon.so_Weapon->CheckMelee()) return weapon.RapidFire();

    // A tap shortly before may have left a call waiting to clear isInputCombo. It would break off
    // the combo while the button is held again.
    CancelCall("DelayInitInput");
    isInputCombo = true;
    // The first blow starts only from Locomotion. In any other state a press just leaves the flag
    // set.
    if (anim->IsInState("Locomotion")) weapon.MeleeAttack();
}

void Player::AttackButtonUp() {
    isAttackButtonDown = false;
    ShowAimLine(false);
    Weapon& weapon = *EC->currentWeapon;
    switch (weapon.so_Weapon->weaponType) {
        case WeaponType::MeleeCharge: weapon.MeleeChargedAttack(); break;
        case WeaponType::RangedCharge: weapon.ChargedFire(); break;
        // A new press within 0.25 seconds cancels this call, so quick taps keep the combo alive as
        // holding does.
        case WeaponType::Melee: CallLater("DelayInitInput", ComboGrace, [this] { isInputCombo = false; }); break;
        case WeaponType::Ranged: break;
    }
}

void Player::AttackSPButtonDown() {
    if (!std::exchange(isAttackSPButtonDown, true)) SDB::VM->VibrateWithType(Vibration::Strong);
    isInputComboSP = true;
}

void Player::AttackSPButtonUp() {
    isAttackSPButtonDown = false;
    // The flag outlives the release by 0.4 seconds, so a short tap can still be picked up later.
    CallLater("DelayInitInputSP", SpecialComboGrace, [this] { isInputComboSP = false; });
}
