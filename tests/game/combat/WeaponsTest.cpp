/*
 * Plays the agents' weapons through sticks and buttons and measures what comes out: movement, aim,
 * rate of fire, charge, beams, combos and the tower's perks. Most tests start a run with one
 * agent, place dummies at known distances, press or hold a button for a set time and compare the
 * vitality lost with multiples of HeroAttack. Two tests make enemy shots directly to check their
 * handling and their grades. Sticks and held buttons keep their state until they are set again, so
 * tests release them before the next step.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Line.h"
#include "game/combat/CombatTest.h"
#include "game/core/records/SO_HitDataList.h"
#include "game/core/services/SoundManager.h"
#include "game/run/LegendData.h"

using WeaponsTest = CombatTest;

TEST_F(WeaponsTest, TheSticksMoveAndAim) {
    StartAs(Agent::NIX);
    Dummy({-10, 0, 0});
    const float speed = Hero().SC->GetFinalCharacterStats("MSPEED");
    // The share of full speed is the length of the tilt, capped at 1: (0.3, 0.4) gives 0.5, (0.6,
    // 0.6) gives 0.8485, and (1, 1) would give 1.41 but counts as 1.
    for (const auto& [tilt, share] : {std::pair{Vec2(0.3f, 0.4f), 0.5f}, {{0.6f, 0.6f}, 0.8485f}, {{1, 1}, 1}}) {
        PlaceHero({});
        SetStick("move", tilt);
        // A short run-up before measuring keeps the start of the movement out of the distance.
        Play(0.1f);
        const Vec3 start = Hero().Position();
        Play(0.5f);
        EXPECT_NEAR(Distance(start, Hero().Position()), speed * share * 0.5f, 0.4f);
    }
    SetStick("move", {});
    // The dummy stands at -x. A tilt of 0.69 is too weak to aim, so the agent keeps facing the
    // dummy at -90; 0.71 turns it along the stick to 90 and shows the line.
    for (const auto& [tilt, yaw] : {std::pair{0.69f, -90.0f}, {0.71f, 90}}) {
        PlaceHero({});
        SetStick("aim", {tilt, 0});
        RunFrames(3);
        EXPECT_NEAR(Hero().node->Yaw(), yaw, 3);
        EXPECT_EQ(Hero().node->FindNode("AimLine")->IsShown(), yaw > 0);
    }
}

// The line starts just ahead and ends at the first wall along the stick; aimed at nothing, it stays where it was.
TEST_F(WeaponsTest, TheAimLineReachesTheWallAheadAndStaysWhereItWasInTheOpen) {
    StartAs(Agent::NIX);
    Dummy({-10, 0, -10});
    const Vec3 open{300, 0, 300};  // far outside the room's walls
    const Ref<Node> wall = Make(R"(<node layer="OBSTACLE"><BoxCollider size="1 6 6"/></node>)");
    // The wall is one unit thick, so its near face is 10 units from the agent. The line's end is
    // expected at 8, which is that distance times the tilt of 0.8.
    wall->SetPosition(WithY(open + Vec3(10.5f, 0, 0), LivingEntity::RestPosition.y));
    PlaceHero(open);
    const Vec3 from = Hero().Position();
    const Line& line = *Hero().node->FindNode("AimLine")->Get<Line>();
    // The line keeps its ends in local space; they are turned into world positions so that they
    // can be compared with the wall and with each other later.
    const auto ends = [&] { return List<Vec3>{line.node->ToWorld(line.from), line.node->ToWorld(line.to)}; };
    SetStick("aim", {0.8f, 0});
    RunFrames(3);
    const List<Vec3> atTheWall = ends();
    EXPECT_LT(Distance(atTheWall[0], from + Vec3(0.96f, 0, 0)), 0.05f);
    EXPECT_LT(Distance(atTheWall[1], from + Vec3(8, 0, 0)), 0.05f);
    // With the wall gone the ray meets nothing, and the end must stay at the old point instead of
    // jumping.
    wall->Destroy();
    RunFrames(3);
    EXPECT_LT(Distance(ends()[1], atTheWall[1]), 0.05f);
}

TEST_F(WeaponsTest, AHeldTriggerFiresAtTheWeaponsRateAndNeverFasterThanTenASecond) {
    // In 1.9 s an interval of 0.5 gives shots at 0, 0.5, 1 and 1.5, so four. An interval of 0.01
    // is held to 0.1, which gives shots from 0 to 1.8, so nineteen.
    for (const auto& [interval, shots] : {std::pair{0.5f, 4}, {0.01f, 19}}) {
        StartAs(Agent::NIX);
        const LivingEntity& dummy = Dummy({0, 0, 5});
        SetStat(Hero(), "ASPEED", interval);
        SetButton("ATTACK", true);
        Play(1.9f);
        SetButton("ATTACK", false);
        // Gives the last shots time to arrive before the damage is counted. Only the fast case is
        // allowed a tolerance.
        Play(0.5f);
        EXPECT_NEAR(Lost(dummy), shots * HeroAttack, shots > 10 ? 200 : 0);
        EXPECT_FALSE(IsHeroHurt());
    }
}

TEST_F(WeaponsTest, AChargeStopsAtItsCapAndAddsHalfTheAttackForEachLevel) {
    for (const int agent : {Agent::ARI, Agent::SELIN}) {
        StartAs(agent);
        const LivingEntity& dummy = Dummy({0, 0, 10});
        const float cap = Hero().SkillValue(SkillLine::Attack, 2) + 1;
        const auto sources = SDB::SM->node->GetAllInChildren<AudioSource>();
        EXPECT_TRUE(RunUntil(
            [&] {
                return std::ranges::any_of(sources, [](const Ref<AudioSource>& source) {
                    return source->IsPlaying() && source->sound == "charge_full";
                });
            },
            3));  // a chime says that the charge is full
        // Three seconds more than needed must not push the charge past its cap.
        Play(3);
        EXPECT_EQ(HeroWeapon().chargedTime, cap);
        Press("ATTACK");
        EXPECT_LT(HeroWeapon().chargedTime, 1);
        ASSERT_TRUE(RunUntil([&] { return Lost(dummy) > 0; }, 1));
        // The first level is the plain attack and each further one adds half: a cap of 3 would
        // give 1 + 2 * 0.5, so twice the attack.
        EXPECT_TRUE(DamageTexts().Contains(ToText(HeroAttack * (1 + (cap - 1) * 0.5f))));
    }
}

TEST_F(WeaponsTest, ABeamStrikesEverythingAlongItAtOnce) {
    StartAs(Agent::RINA);
    const LivingEntity& near = Dummy({0, 0, 5});
    const LivingEntity& far = Dummy({0, 0, 13});
    Press("ATTACK");
    // Nothing is played between the press and these checks, so the beam must reach both dummies
    // without a flight, and the near one must not shield the far one.
    EXPECT_EQ(Lost(near), HeroAttack);
    EXPECT_EQ(Lost(far), HeroAttack);
}

TEST_F(WeaponsTest, AComboRunsThroughItsBlowsOrBranchesOffIntoASpecialOne) {
    for (const auto& [agent, name] : {std::pair{Agent::EVAN, "EVAN"}, {Agent::EDWIN, "EDWIN"}}) {
        const List<HitData>& blows = Records::Named<SO_HitDataList>(name + std::string("_Combo")).HitDataList;
        const List<HitData>& specials = Records::Named<SO_HitDataList>(name + std::string("_Special")).HitDataList;
        // Rounded down for each blow and not for the sum, so the expected total below has to be
        // added up from rounded parts.
        const auto damage = [](const HitData& blow) { return FloorToInt(HeroAttack * (1 + blow.dmgRatio)); };
        // A branch is the number of plain blows struck before the special button takes over.
        for (int branch = 1; branch <= blows.Count(); ++branch) {
            SCOPED_TRACE(fmt::format("{} after blow {}", name, branch));
            if (branch == 1) StartAs(agent);
            // Only the first branch starts a run and sets up a dummy. Later ones find the same
            // dummy as the nearest enemy and fill it up again.
            LivingEntity& dummy = *(branch == 1 ? &Dummy({0, 0, 3}) : GM().nearestEnemy->Get<LivingEntity>().Get());
            dummy.SC->cVitalPoint = DummyVital;
            // Brought back to the start, so that each branch strikes from the same distance.
            PlaceHero({});

            SetButton("ATTACK", true);
            // The attack button is held until the wanted blow has begun, then exchanged for the
            // special one before that blow ends, which is when the combo can branch off.
            ASSERT_TRUE(RunUntil([&] { return Hero().anim->GetInt("COMBO_INDEX") == branch; }));
            SetButton("ATTACK", false);
            SetButton("ATTACK_SP", true);
            ASSERT_TRUE(RunUntil([] { return !Hero().FC->isAttacking; }));
            SetButton("ATTACK_SP", false);
            Play(1);

            // For branch 2 this is special 1 plus blows 0 and 1, counted from zero. A combo may
            // have more blows than specials; such a branch adds nothing extra.
            int expected = specials.HasIndex(branch - 1) ? damage(specials[branch - 1]) : 0;
            for (int blow = 0; blow < branch; ++blow) expected += damage(blows[blow]);
            EXPECT_EQ(Lost(dummy), expected);
        }
    }
}

TEST_F(WeaponsTest, ABlowKnocksAShotAway) {
    StartAs(Agent::EVAN);
    LivingEntity& gunner = *Bring("Enemy1", {0, 0, 14});
    // The shot is given no direction and hangs beside the weapon's spot, well inside the radius of
    // 3, so the speed of 130 comes from the blow.
    Projectile& shot = Shoot("R0N3_Projectile", gunner, HeroWeapon().tr_Spot->Position() + Vec3(1, 0, 0), {});
    HeroWeapon().CheckHitMeleeAttack({.impactRadius = 3});
    Play(0.03f);
    EXPECT_NEAR(Length(shot.rb->Velocity()), 130, 1);
    EXPECT_EQ(RunLog().Counter_CrashBullet, 1);
}

TEST_F(WeaponsTest, AnEnemyShotsGradeSetsItsWeightPushAndSizeAndOnlyTheTopOneCarriesItsElement) {
    const struct {
        const char* name;
        float mass, force, size;
        bool freezes;
    } grades[] = {{"R1W1", 2.1f, 30, 0.8f, false},
                  {"R1W3", 2.1f, 30, 1, false},
                  {"R1W5", 6, 40, 1, false},
                  {"R1W9", 12, 50, 1.1f, true}};
    StartEmpty("ON100_0", 2);
    LivingEntity& gunner = *Bring("Enemy101", {0, 0, 14});
    // An inactive gunner fires nothing of its own, so the shots made here are the ones that hit.
    gunner.FC->isActive = false;
    for (const auto& [name, mass, force, size, freezes] : grades) {
        SCOPED_TRACE(name);
        PlaceHero({});
        const Projectile& shot = Shoot(name + std::string("_Projectile"), gunner, {0, 0, 5}, -Axis::Forward);
        EXPECT_FLOAT_EQ(shot.rb->Mass(), mass);
        EXPECT_FLOAT_EQ(shot.cExplosionForce, force);
        EXPECT_FLOAT_EQ(shot.node->LocalScale().x, size);
        Play(0.8f);
        EXPECT_TRUE(IsHeroHurt());
        EXPECT_FALSE(shot.node->IsShown());
        // The effect is looked up as Water, and only the top grade may leave one on the agent. It
        // comes last, so its effect cannot be mistaken for that of a lower grade.
        EXPECT_EQ(bool(MGEffect::Find(Element::Water, Hero())), freezes);
    }
}

TEST_F(WeaponsTest, TheTowersPerksMultiplyBounceAndSteerShots) {
    StartAs(Agent::NIX);
    // Switched after the run has started: the agent and room are those of an ordinary stage, and
    // only the perks see the tower.
    SDB::stageType = StageType::LEGEND;
    KVPairsList& perks = DB().legendData->kvsList;
    const auto shots = [] { return SDB::OP->node->GetAllInChildren<Projectile>(); };
    const auto fireRight = [] {
        SetStick("aim", {1, 0});
        Press("ATTACK");
    };

    // One level adds a pair to the normal shot, so three fly, and the two extra ones are 6 units
    // apart.
    perks.SetValue("2", "MULTISHOT", 1);
    fireRight();
    ASSERT_EQ(shots().Count(), 3);
    EXPECT_NEAR(Distance(shots()[1]->node->Position(), shots()[2]->node->Position()), 6, 0.01f);
    EXPECT_TRUE(RunUntil([&] { return shots().empty(); }, 1.5f)) << "the wall uses them up";

    // Perks add up in the list, so the old ones are cleared before each new one is tried alone.
    perks.ClearAll();
    perks.SetValue("1", "BOUNCE", 1);
    Play(0.5f);
    fireRight();
    // Fired towards +x, a shot with a clearly negative x speed has come back off the wall. It then
    // gets two seconds to pass the agent, whom it must not hurt.
    EXPECT_TRUE(RunUntil([&] { return !shots().empty() && shots()[0]->rb->Velocity().x < -10; }, 1.5f));
    Play(2);
    EXPECT_FALSE(IsHeroHurt());

    perks.ClearAll();
    perks.SetValue("2", "HOMING", 5);
    PlaceHero({});
    // The dummy stands 3.5 units beside the line of fire, so the full hit on it needs a shot that
    // steers.
    const LivingEntity& aside = Dummy({13, 0, 3.5f});
    fireRight();
    Play(1);
    EXPECT_EQ(Lost(aside), HeroAttack);
}
