#pragma once

#include <optional>

#include "apps/dev/Playthrough.h"
#include "engine/navigation/Navigation.h"

class LivingEntity;

// Fights as a fair player does, through the sticks and the buttons alone: it reads what is on the screen, decides ten
// times a second, dodges a shot as soon as it can, and changes nothing in the game.
class Bot {
public:
    // How much of the game it may look into.
    enum class Sight {
        Game,    // where every enemy and room is
        Screen,  // only enemies in view, the arrows and the open doors; it throws when those show nothing to go on
    };

    // Has one fight before every frame from now on, or stops it.
    static void Switch(Playthrough& play, bool isOn, Sight sight = Sight::Game);

    void Play();

private:
    struct Target {
        Vec3 position{};
        bool isFighter = false;
        bool needsAiming = false;  // the game does not aim at it by itself
    };

    static void LetGo();
    static std::optional<Target> ChooseTarget(const LivingEntity& self);
    static std::optional<Target> ChooseSeenTarget(const LivingEntity& self);
    void Decide(const LivingEntity& self);
    void FollowTheScreen(const LivingEntity& self);
    void Fight(const LivingEntity& self, const Target& target);
    void Attack(const LivingEntity& self, bool isInReach);
    Vec3 WayTo(const LivingEntity& self, Vec3 goal);
    Vec3 FindWay(const LivingEntity& self, Vec3 goal);
    Vec3 Circling(const LivingEntity& self, Vec3 centre);
    static void Steer(const LivingEntity& self, Vec3 wish);

    Sight sight = Sight::Game;
    NavPath path;
    double lastGuided = 0;  // when the screen last showed where to go
    Vec3 lastWay{};
    Vec3 lastSpot{};
    int frame = 0;
    int decision = 0;
    float turn = 1;  // which way round it circles
};

// From now on throws a living enemy hard every few seconds, in any direction, as blows and blasts do; or stops.
void KnockEnemiesAbout(Playthrough& play, bool isOn, std::uint64_t seed = 1);

// Where the rooms, the doors and the living enemies of the run stand, to say why it could not be followed.
std::string WhatIsLeft();

// How a run went, as its result panel shows it.
struct RunOutcome {
    bool isClear = false;
    int seconds = 0;
    int waves = 0;
    float vitalLeft = 0;  // a share of the maximum
    int subMissions = 0;  // a mask
};

// Plays on to the result panel, skipping conversations and picking perks. It leaves a run that has no end after
// `waves` waves or floors. Whoever is to fight, the bot or auto-play, must be switched on first.
RunOutcome PlayToResult(Playthrough& play, int waves, float limitSeconds = 900);
