/*
 * Plays fights as a player would, by pushing virtual sticks and keys in answer to what it reads
 * from the game. Switch hangs a bot on the playthrough's frame hook; from there it watches for
 * shots on each frame and on every sixth decides anew, from target to way to the heading that
 * Steer finds least risky. Sticks and the attack key keep their state between decisions, so
 * whatever ends a fight has to let go of them. PlayToResult runs the game around this and answers
 * its panels, but does not switch the bot on.
 */
#include "apps/dev/run/Bot.h"

#include "apps/dev/Script.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/ai/warnings/ScopeIndicator.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/player/Player.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/props/Destructible.h"
#include "game/combat/props/TargetIndicator.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/records/SO_Projectile.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/widgets/HelpPanel.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/arena/Door.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/arena/MapIndicator.h"
#include "game/run/ui/ResultPanel.h"

namespace {

// A decision holds for 6 frames, so a charging weapon, let go on every tenth decision, is released
// once in 60 frames.
constexpr int FramesPerDecision = 6;
constexpr int DecisionsPerCharge = 10;
constexpr int Headings = 16;

constexpr float ChestHeight = 1.75f;
constexpr float BodyRadius = 0.8f;
constexpr float BlowReach = 4.5f;
constexpr float MegaBlowReach = 9;
constexpr float ShotReach = 24;
constexpr float SweepReach = 13;
// Straight before the mega boss, where its fists neither reach nor throw shots back.
constexpr Vec3 MegaPost{0, 0, -7};
constexpr float ShootingDistance = 12;
constexpr float CounterReach = 4.5f;
constexpr float CrowdDistance = 6;
constexpr float ShotWatchDistance = 14;
// A shot that will pass at this distance or more is no risk, and one that passes within 1.8 counts
// in full.
constexpr float ShotMiss = 2.8f;
constexpr float Foresight = 0.4f;  // seconds
constexpr float RiskWeight = 2.5f;
constexpr float WallDistance = 3;
constexpr float CornerReached = 1;
// How far along a room's arrow it looks for that room's floor, and how long it may see nothing to go by.
constexpr float ArrowSightDistance = 90;
constexpr float ArrowSightStep = 1.5f;
constexpr double BlindSeconds = 20;

Input& Controls() {
    return Engine::Use<Input>();
}

void PushStick(const std::string& stick, Vec3 direction) {
    Controls().SetStick(stick, Vec2(direction.x, direction.z));
}

// Down and up come with no frame between them, so this suits buttons that act on the press, not
// those that must be held.
void Tap(const std::string& button) {
    Controls().SetKey(button, true);
    Controls().SetKey(button, false);
}

LayerMask Scenery() {
    return {Layers::Obstacle, Layers::Destructible};
}

Vec3 Chest(Vec3 feet) {
    return feet + Axis::Up * ChestHeight;
}

Vec3 Sideways(Vec3 direction) {
    // A quarter turn on the ground: (0, 0, 1) gives (1, 0, 0). The length is kept for a level
    // direction.
    return {direction.z, 0, -direction.x};
}

List<Ref<LivingEntity>> ActiveEnemies() {
    List<Ref<LivingEntity>> fighters;
    for (const auto& [id, enemy] : SDB::GM->dicAliveEnemy)
        if (const Ref<LivingEntity> fighter = enemy->Get<LivingEntity>(); fighter && fighter->FC->isActive)
            fighters.push_back(fighter);
    return fighters;
}

// Drops colliders that belong to no projectile, and shots whose Owner_Counter is this fighter. The
// projectile is sought among the parents, as the collider may sit on a child node.
List<Ref<Collider>> HostileShots(const LivingEntity& self, float radius) {
    List<Ref<Collider>> shots = Physics::OverlapSphere(Chest(self.Position()), radius, Layers::Projectile);
    std::erase_if(shots, [&](const Ref<Collider>& collider) {
        const Ref<Projectile> shot = collider->node->GetInParents<Projectile>();
        return !shot || shot->Owner_Counter == &self;
    });
    return shots;
}

bool IsAboutToBeHit(const LivingEntity& self) {
    return !HostileShots(self, CounterReach).empty() ||
           std::ranges::any_of(ActiveEnemies(), [&](const Ref<LivingEntity>& enemy) {
               return enemy->FC->isHitting && Distance(enemy->Position(), self.Position()) < CounterReach;
           });
}

// The shots in the air and the warnings on the ground.
class Dangers {
public:
    // Takes a snapshot for one decision, all laid flat, so that height plays no part in the
    // distances. A warning's radius is half its width plus the body's: one 6 wide counts as 3.8.
    explicit Dangers(const LivingEntity& self) : position(Level(self.Position())) {
        for (const Ref<Collider>& shot : HostileShots(self, ShotWatchDistance))
            shots.push_back({Level(shot->node->Position()), Level(shot->GetBody()->Velocity())});
        for (const Ref<ScopeIndicator>& warning : SceneRoot().GetAllInChildren<ScopeIndicator>())
            warnings.push_back({Level(warning->node->Position()), warning->node->WorldScale().x / 2 + BodyRadius});
    }

    // Of walking on at this velocity for a moment: about 1 for each that would hit.
    float Risk(Vec3 velocity) const {
        float risk = 0;
        for (const Shot& shot : shots) {
            const Vec3 offset = shot.position - position, closing = shot.velocity - velocity;
            // The moment of closest approach, from now to 0.4 s ahead. A shot 4 away that closes
            // at 20 a second gives 4 * 20 / 400 = 0.2 s and a distance of 0, so a full risk of 1.
            // With no closing speed the division would be by zero, so the present distance is
            // taken.
            const float soonest =
                IsZero(closing) ? 0 : std::clamp(-glm::dot(offset, closing) / LengthSquared(closing), 0.0f, Foresight);
            risk += Clamp01(ShotMiss - Length(offset + closing * soonest));
        }
        for (const Warning& warning : warnings)
            risk += Clamp01(1.5f - Distance(position + velocity * Foresight, warning.centre) / warning.radius);
        return risk;
    }

private:
    struct Shot {
        Vec3 position, velocity;
    };
    struct Warning {
        Vec3 centre;
        float radius;
    };

    Vec3 position;
    List<Shot> shots;
    List<Warning> warnings;
};

Vec3 AwayFromCrowd(const LivingEntity& self) {
    Vec3 away{};
    for (const Ref<LivingEntity>& enemy : ActiveEnemies()) {
        const Vec3 offset = Level(self.Position() - enemy->Position());
        // Each enemy pushes with a strength of 2 close up, 1 at a distance of 3 and none from 6
        // on, so several together outweigh one.
        away += 2.0f * Normalized(offset) * Clamp01(1 - Length(offset) / CrowdDistance);
    }
    return away;
}

// How far one could walk that way, up to WallDistance.
float RoomAhead(const LivingEntity& self, Vec3 heading) {
    const auto wall = Physics::CastSphere(Chest(self.Position()), BodyRadius / 2, heading, WallDistance, Scenery());
    return wall ? wall->distance : WallDistance;
}

// Does nothing when the control is not there or not active. Otherwise it runs the game until the
// control has gone or the run has ended, so the caller can go on to the next panel.
void TapIfOffered(Playthrough& play, const std::string& path) {
    const Ref<Node> control = Playthrough::Find(path);
    if (!control || !control->IsActive()) return;
    play.RunSeconds(1);  // while its panel comes in
    // Asked again, because the second that has passed may have closed the panel or removed its
    // node.
    if (control && control->IsActive()) RunCommand(play, {"tap", path});
    play.WaitFor(path + " to go", [&] { return !control || !control->IsActive() || SDB::GM->HasEnded(); });
}

// ---- What the screen shows

bool IsInView(Vec3 feet) {
    const Ref<Camera> camera = Camera::Main();
    return camera && camera->GetView().Sees(Chest(feet), BodyRadius);
}

// The way that a shown arrow of this kind points, the first one found.
template <class Arrow>
std::optional<Vec3> ShownArrow() {
    for (const Ref<Arrow>& arrow : SceneRoot().GetAllInChildren<Arrow>())
        if (arrow->node->IsActive()) return Level(arrow->node->Forward());
    return std::nullopt;
}

// The floor seen under a point: the room whose ground it is.
Ref<Node> FloorUnder(Vec3 point) {
    // Looks from 1.75 above the point to 1.75 below it, so a point at foot height finds its floor
    // in spite of small steps. It answers null where there is no floor, as in a doorway.
    const auto hit = Physics::CastRay(WithY(point, point.y + ChestHeight), -Axis::Up, 2 * ChestHeight, Layers::Floor);
    return hit ? hit->collider->node : nullptr;
}

}  // namespace

void Bot::Switch(Playthrough& play, bool isOn, Sight sight) {
    // Comes first either way: without it a stick or the attack key would stay as the last decision
    // left it, with no bot to release it.
    LetGo();
    if (isOn) {
        // The hook shares ownership of the bot, which lives as long as the hook does. Switching on
        // again starts with a new bot and none of the old one's memory.
        const auto bot = std::make_shared<Bot>();
        bot->sight = sight;
        play.SetFrameHook("bot", [bot] { bot->Play(); });
    } else {
        play.SetFrameHook("bot", {});
    }
}

void Bot::LetGo() {
    PushStick("move", {});
    PushStick("aim", {});
    Controls().SetKey("ATTACK", false);
}

void Bot::Play() {
    // The order matters: the game manager may be null, so it is tested before the player is
    // reached through it.
    const bool isFighting = SDB::GM && SDB::GM->isPlay && !SDB::GM->HasEnded() && SDB::GM->currentPlayer->FC->isActive;
    // A player sees a shot coming between two decisions, and evades the moment that the evade is ready.
    if (isFighting) {
        const LivingEntity& self = *SDB::GM->currentPlayer;
        if (!self.evade->isCooldown && !HostileShots(self, CounterReach).empty()) Tap("EVADE");
    }
    if (++frame % FramesPerDecision != 0) return;
    if (isFighting)
        Decide(*SDB::GM->currentPlayer);
    else
        LetGo();
}

void Bot::Decide(const LivingEntity& self) {
    ++decision;
    const MapGenerator& arena = *SDB::GM->MG;
    if (sight == Sight::Screen) {
        FollowTheScreen(self);
    } else if (const auto target = ChooseTarget(self)) {
        Fight(self, *target);
    } else {
        LetGo();
        // With nobody to fight, an open door means walking to a room not yet won; behind shut
        // doors it keeps moving around the middle of the room.
        Steer(self, arena.isDoorOpen ? WayTo(self, arena.GetUnClearRoomPosition())
                                     : Circling(self, arena.currentRoom->node->Position()));
    }
    // Unlike the check on each frame, this one also minds enemies that are striking close by.
    if (!self.evade->isCooldown && IsAboutToBeHit(self)) Tap("EVADE");
}

std::optional<Bot::Target> Bot::ChooseTarget(const LivingEntity& self) {
    // An enemy that the game has already singled out is taken as it is, and the aim stick is left
    // alone for it. Targets that the bot finds for itself need aiming.
    if (const Ref<Node> nearest = SDB::GM->nearestEnemy) return Target{nearest->Position(), true, false};

    List<Target> targets;
    for (const Ref<LivingEntity>& enemy : ActiveEnemies()) targets.push_back({enemy->Position(), true, true});
    if (SDB::stageType == StageType::CRUSHBOX) {
        for (const Ref<Destructible>& crate : SDB::GM->MG->node->GetAllInChildren<Destructible>())
            if (crate->currentHealth > 0)
                targets.push_back({WithY(crate->node->Position(), self.Position().y), false, true});
    }
    if (targets.empty()) return std::nullopt;
    return std::ranges::min(targets, {},
                            [&](const Target& target) { return Distance(target.position, self.Position()); });
}

// Goes by the scene and the camera and not by the game's own lists, so an enemy outside the view
// does not exist for it. All its targets need aiming.
std::optional<Bot::Target> Bot::ChooseSeenTarget(const LivingEntity& self) {
    List<Target> targets;
    for (const Ref<LivingEntity>& fighter : SceneRoot().GetAllInChildren<LivingEntity>())
        if (!fighter->FC->isPlayer && fighter->FC->isActive && !fighter->FC->isDeath && IsInView(fighter->Position()))
            targets.push_back({fighter->Position(), true, true});
    if (SDB::stageType == StageType::CRUSHBOX) {
        for (const Ref<Destructible>& crate : SceneRoot().GetAllInChildren<Destructible>())
            if (crate->currentHealth > 0 && IsInView(crate->node->Position()))
                targets.push_back({WithY(crate->node->Position(), self.Position().y), false, true});
    }
    if (targets.empty()) return std::nullopt;
    return std::ranges::min(targets, {},
                            [&](const Target& target) { return Distance(target.position, self.Position()); });
}

// A player goes by the enemies in view, the arrow at its feet that points to one out of view, and the arrows to the
// rooms still to be won, which it follows to the first floor that it sees that way.
void Bot::FollowTheScreen(const LivingEntity& self) {
    const double now = Time::Now();
    // Zero stands for not yet started. Without this a bot switched on at 100 s would seem to have
    // been blind for 100 s and give up at once.
    if (lastGuided == 0) lastGuided = now;
    if (const auto target = ChooseSeenTarget(self)) {
        lastGuided = now;
        return Fight(self, *target);
    }
    LetGo();
    if (const auto arrow = ShownArrow<TargetIndicator>()) {
        lastGuided = now;
        return Steer(self, *arrow);
    }
    if (const auto arrow = ShownArrow<MapIndicator>()) {
        lastGuided = now;
        const Ref<Node> here = FloorUnder(self.Position());
        // Tries points at 1.5, 3, 4.5 and so on up to 88.5 along the arrow. The first floor other
        // than the one underfoot is the goal, and if there is none it simply walks the way of the
        // arrow.
        for (float distance = ArrowSightStep; distance < ArrowSightDistance; distance += ArrowSightStep) {
            const Vec3 point = self.Position() + *arrow * distance;
            if (const Ref<Node> floor = FloorUnder(point); floor && floor != here)
                return Steer(self, WayTo(self, point));
        }
        return Steer(self, *arrow);
    }
    // Any target or arrow resets the clock, so this is reached only after 20 s on end without one.
    // It throws so that a run which gives its player no guidance fails instead of standing still.
    if (now - lastGuided > BlindSeconds)
        throw std::runtime_error(
            fmt::format("for {} s the screen has shown nothing to go by: {}", BlindSeconds, WhatIsLeft()));
}

void Bot::Fight(const LivingEntity& self, const Target& target) {
    const bool isMelee = self.HasMeleeWeapon();
    const Vec3 offset = Level(target.position - self.Position());
    const bool isMega = SDB::stageType == StageType::MEGA;
    // Only obstacles block the sight, while crates block the way too, as Scenery tells. Against
    // the mega boss the line is not checked at all.
    const bool isInSight =
        isMega || !Physics::CastLine(Chest(self.Position()), Chest(target.position), Layers::Obstacle);
    // The projectile is read only for a weapon that is not melee. A pulse weapon has the shorter
    // reach of 13, even against the mega boss.
    const bool isSweep = !isMelee && self.EC->currentWeapon->so_Projectile->projectileType == ProjectileType::PULSE;
    const float reach = isSweep ? SweepReach : !isMelee ? ShotReach : isMega ? MegaBlowReach : BlowReach;
    const bool isInReach = isInSight && Length(offset) < reach;

    // A blade strikes the way that its agent walks.
    Vec3 wish{};
    if (!isInReach)
        wish = WayTo(self, target.position);
    else if (isMelee)
        wish = Normalized(offset);
    else if (isMega && !isSweep)
        wish = Distance(Level(self.Position()), MegaPost) > CornerReached ? MegaPost - Level(self.Position()) : Vec3{};
    else if (target.isFighter)
        wish = Circling(self, target.position) + AwayFromCrowd(self);
    // Steer could choose another heading, or none, and turn the blade off its target, so a melee
    // attack pushes the stick itself and accepts the risk.
    if (isMelee && isInReach)
        PushStick("move", wish);
    else
        Steer(self, wish);

    PushStick("aim", target.needsAiming && !isMelee ? Normalized(offset) : Vec3{});
    Attack(self, isInReach);
}

void Bot::Attack(const LivingEntity& self, bool isInReach) {
    // For a weapon that charges, the key is held for nine decisions and let go on the tenth, which
    // ends the charge. Other weapons just keep it down while in reach.
    const bool isCharged = self.EC->currentWeapon->so_Weapon->CheckCharge() && decision % DecisionsPerCharge == 0;
    Controls().SetKey("ATTACK", isInReach && !isCharged);
    if (!isInReach) return;
    const int rank = SDB::dbHelper->GetSelectedAgentRANK();
    // One skill at most goes off in a decision, and the second has precedence. It needs a rank of
    // 2 or more, the first a rank of 1, and the first is not used in the second form.
    if (rank > 1 && !self.skill1->isCooldown)
        Tap("SKILL1");
    else if (rank > 0 && !self.skill0->isCooldown && !self.IsInSecondForm())
        Tap("SKILL0");
}

Vec3 Bot::WayTo(const LivingEntity& self, Vec3 goal) {
    // A doorway has no floor to find a way from: keep on through it, unless that has come to a stop.
    const bool isMoving = Distance(Level(self.Position()), lastSpot) > CornerReached / 20;
    // Stored before the early return, so that the next call measures movement from here. Less than
    // 0.05 since the last call counts as stopped, and then a new way is sought even with no floor
    // underfoot.
    lastSpot = Level(self.Position());
    if (!FloorUnder(self.Position()) && isMoving && !IsZero(lastWay)) return lastWay;
    lastWay = FindWay(self, goal);
    return lastWay;
}

Vec3 Bot::FindWay(const LivingEntity& self, Vec3 goal) {
    Navigation::FindPath(self.Position(), WithY(goal, self.Position().y), path);
    // A path through a door leads to its middle first, which would turn back whoever is past that.
    for (int index = path.corners.Count() - 1; index > 1; --index) {
        const Vec3 leg = Level(path.corners[index] - self.Position());
        if (!Physics::CastSphere(Chest(self.Position()), BodyRadius, leg, Length(leg), Scenery()))
            return Normalized(leg);
    }
    // When no later corner is clear, takes the first one more than 1 away, as nearer ones count as
    // reached. With no such corner the last resort is straight at the goal.
    for (int index = 1; index < path.corners.Count(); ++index)
        if (const Vec3 leg = Level(path.corners[index] - self.Position()); Length(leg) > CornerReached)
            return Normalized(leg);
    return Normalized(Level(goal - self.Position()));
}

Vec3 Bot::Circling(const LivingEntity& self, Vec3 centre) {
    const Vec3 offset = Level(centre - self.Position());
    const Vec3 inwards = IsZero(offset) ? Axis::Forward : Normalized(offset);
    // Turns round when less than 1.5 is free on the side it is circling to, so that it does not
    // press against a wall.
    if (RoomAhead(self, Sideways(inwards) * turn) < WallDistance / 2) turn = -turn;
    return Sideways(inwards) * turn +
           inwards * std::clamp((Length(offset) - ShootingDistance) / CrowdDistance, -1.0f, 1.0f);
}

// Takes the open, safe heading that is nearest to the wish, unless standing is better.
void Bot::Steer(const LivingEntity& self, Vec3 wish) {
    const Dangers dangers(self);
    const float speed = self.SC->GetFinalCharacterStats("MSPEED");
    const Vec3 wished = Normalized(wish);
    Vec3 best{};
    // With no wish, standing scores 2 and a free heading at most 1.1, so it stays put until danger
    // makes up the difference. With a wish, standing scores 0 and the wished way up to 2.1.
    float bestScore = (IsZero(wished) ? 2 : 0) - RiskWeight * dangers.Risk({});
    for (int index = 0; index < Headings; ++index) {
        // Starts at the wish itself and goes round in steps of 22.5 degrees. A tie keeps the
        // earlier heading, as only a higher score replaces it.
        const Vec3 heading = FromYaw(YawOf(wished) + 360.0f * static_cast<float>(index) / Headings) * Axis::Forward;
        const float room = Clamp01(2 * RoomAhead(self, heading) / WallDistance);
        // The 1.1 keeps even the opposite way just above zero, so walking back is still an option.
        // One certain hit costs 2.5, more than the best heading can earn. A wall closer than 1.5
        // lowers both the gain and the speed that the risk is reckoned with.
        const float score =
            (1.1f + glm::dot(heading, wished)) * room - RiskWeight * dangers.Risk(heading * speed * room);
        if (score > bestScore) {
            best = heading;
            bestScore = score;
        }
    }
    PushStick("move", best);
}

void KnockEnemiesAbout(Playthrough& play, bool isOn, std::uint64_t seed) {
    constexpr int FramesPerKnock = 90;
    constexpr float Speed = 45;  // enough to throw one across a room and into its walls
    if (!isOn) return play.SetFrameHook("knock", {});
    // The frame count and the random stream live in the hook itself, so the same seed gives the
    // same draws each time it is set.
    play.SetFrameHook("knock", [frame = 0, random = RandomStream(seed)]() mutable {
        if (++frame % FramesPerKnock != 0 || !SDB::GM || !SDB::GM->isPlay || SDB::GM->HasEnded()) return;
        const List<Ref<LivingEntity>> enemies = ActiveEnemies();
        if (enemies.empty()) return;
        LivingEntity& enemy = *enemies[random.Below(enemies.Count())];
        // An enemy that cannot be thrown uses up the turn, and no other is picked in its place;
        // the next try comes 90 frames later.
        if (enemy.FC->isMegaBossAI || enemy.FC->isInvincible) return;
        enemy.KnockBack();
        const Vec2 way = Normalized(random.InCircle());
        // Stopped first, so that the push gives the same speed whatever the enemy was doing: 45
        // along the ground and up to 22.5 upwards.
        enemy.rb->SetVelocity({});
        enemy.rb->Push(Vec3(way.x, random.Uniform(0, 0.5f), way.y) * Speed, PushMode::Speed);
    });
}

// Needs a game manager with a player and a map, as it reads them all without asking.
std::string WhatIsLeft() {
    List<std::string> enemies;
    for (const auto& [id, enemy] : SDB::GM->dicAliveEnemy) {
        const Vec3 at = enemy->Position();
        enemies.push_back(fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}){}{}", enemy->Name(), at.x, at.y, at.z,
                                      enemy->IsActive() ? "" : " hidden", FloorUnder(at) ? "" : " off the floor"));
    }
    const MapGenerator& arena = *SDB::GM->MG;
    List<std::string> rooms;
    for (const auto& [index, room] : arena.rooms) {
        const RoomValue& value = room->roomValue;
        std::string doors;
        for (int side = 0; side < Side::Count; ++side)
            doors += !value.arrDoor[side] ? '-' : value.arrDoor[side]->isSecret ? 's' : 'D';
        const Vec3 at = room->node->Position();
        rooms.push_back(fmt::format("{}{} {}x{} at ({:.0f}, {:.0f}) from side {} doors {}", index,
                                    value.isClear ? " won" : "", value.roomSize.x, value.roomSize.y, at.x, at.z,
                                    value.indexParentDoor, doors));
    }
    const Vec3 player = SDB::GM->currentPlayer->Position();
    return fmt::format("{} of {} rooms won, doors {}; player at ({:.1f}, {:.1f}); rooms: {}; enemies: {}",
                       arena.clearCounter, arena.rooms.Count(), arena.isDoorOpen ? "open" : "shut", player.x, player.z,
                       Join(rooms, "; "), enemies.empty() ? "none" : Join(enemies, ", "));
}

// Advances the game in quarter seconds and answers what shows up between them, until the result
// panel is there. Throws when the real time limit has passed, which is tested only between two
// rounds.
RunOutcome PlayToResult(Playthrough& play, int waves, float limitSeconds) {
    constexpr float GlanceSeconds = 0.25f;
    const double deadline = Time::RealNow() + limitSeconds;
    float vitalLeft = 1;
    while (!SDB::UM || !SDB::UM->resultPanel->node->IsShown()) {
        if (Time::RealNow() > deadline) throw std::runtime_error("the run has not ended in time");
        play.RunSeconds(GlanceSeconds);
        if (!SDB::GM) continue;  // between the maps of a relay

        const StatsControl& stats = *SDB::GM->currentPlayer->SC;
        // Read only while the run goes on, so the value kept is the last share of life from before
        // the end: 150 of 200 gives 0.75.
        if (!SDB::GM->HasEnded())
            vitalLeft = static_cast<float>(stats.cVitalPoint) / static_cast<float>(stats.oVitalPoint);
        // Once enough waves are won, both panels are answered with the way out; until then it
        // takes the first card and goes on.
        const bool isEnough = SDB::GM->LM->rewardWave >= waves;
        if (SDB::UM->helpPanel->IsActive()) RunLine(play, "tap HelpPanel");
        TapIfOffered(play, "Dialogue/Skip");
        TapIfOffered(play, isEnough ? "PerkPanel/Quit" : "PerkPanel/Cards/0");
        if (!SDB::GM->HasEnded()) TapIfOffered(play, isEnough ? "WavePanel/Stop" : "WavePanel/Go");
    }
    RunLine(play, "settle");
    const LogManager& log = *SDB::GM->LM;
    // A lost run reports no life left, whatever was last measured.
    return {log.isClear, log.time, log.rewardWave, log.isClear ? vitalLeft : 0, log.indexCompSM};
}
