// The proving ground of tests/fixtures/proving.xml: its three components, and the ways to play it and to time it.
#include <chrono>
#include <fstream>
#include <sstream>

#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Pool.h"

namespace {

// Runs with the move stick, and shoots along the aim stick while the attack button is held.
class ProvingHero : public Component {
public:
    static void Describe(Schema<ProvingHero>& schema) {
        schema.Field("surface", &ProvingHero::surface).Field("shot", &ProvingHero::shot);
    }

    int hits = 0;

private:
    static constexpr float runSpeed = 10, shotSpeed = 130, secondsPerShot = 0.1f;

    void OnStart() override {
        // The surface is baked before the first shot or step of the hero, from the scene as it
        // stands at that moment.
        surface->Bake();
        // A shot is out for at most a second and one leaves every 0.1 s, so about ten are in use
        // at once, which matches the 10 given here.
        shots.emplace(Template::Of(*shot), 10, node->Parent());
        Input::AimFrom(node);
        // The call repeats whether or not the button is held, and Shoot does the asking. A press
        // can therefore wait up to 0.1 s for its first shot, and quick tapping fires no faster
        // than holding.
        CallRepeating("Shoot", 0, secondsPerShot, [this] { Shoot(); });
    }

    void OnStep() override {
        const Vec3 move(Input::Axis("Horizontal_Move"), 0, Input::Axis("Vertical_Move"));
        const Vec3 aim(Input::Axis("Horizontal_Rotate"), 0, Input::Axis("Vertical_Rotate"));
        Get<Body>()->MoveTo(node->Position() + move * runSpeed * Time::Step());
        // With the aim stick at rest the hero looks where it runs; otherwise it can run one way
        // and shoot another.
        node->Face(IsZero(aim) ? move : aim);
        node->GetInChildren<Animator>()->SetFloat("MoveY", Length(move));
    }

    void Shoot() {
        if (!Input::IsHeld("ATTACK")) return;
        // The muzzle lies 1.8 above and 1.5 ahead of the hero in its own space, so it turns along
        // with it.
        const Ref<Node> fired = shots->Take(node->ToWorld({0, 1.8f, 1.5f}));
        fired->SetRotation(node->Rotation());
        fired->Show();
        fired->Get<Body>()->SetVelocity(node->Forward() * shotSpeed);
    }

    Ref<NavSurface> surface;
    Ref<Node> shot;
    std::optional<Pool> shots;
};
REGISTER_CLASS(ProvingHero);

// Ends by hiding, after a second or at its first contact, and never destroys itself, since its
// node came from the hero's pool.
class ProvingShot : public Component {
    void OnShow() override { StartRoutine(R_Expire()); }
    void OnContact(const Contact&) override { node->Hide(); }

    Routine R_Expire() {
        co_await Seconds(1);
        node->Hide();
    }
};
REGISTER_CLASS(ProvingShot);

// Walks after the hero, and is thrown back by a shot.
class ProvingChaser : public Component {
public:
    static void Describe(Schema<ProvingChaser>& schema) { schema.Field("quarry", &ProvingChaser::quarry); }

private:
    static constexpr float hitForce = 60, hitSeconds = 0.3f;

    void OnCreate() override {
        agent = Get<NavAgent>();
        animator = node->GetInChildren<Animator>();
    }

    void OnStep() override {
        agent->SetDestination(quarry->node->Position());
        node->Face(Level(quarry->node->Position() - node->Position()));
        // Divided by the agent's top speed, so the animation gets the share of full speed and not
        // units per second.
        animator->SetFloat("MoveY", Length(agent->Velocity()) / agent->Speed());
    }

    void OnContact(const Contact& contact) override {
        // A hit during a reel starts the routine afresh: it counts as another hit, and the 0.3 s
        // run again from there. Contacts with anything but a shot are ignored.
        if (contact.other->Get<ProvingShot>()) RestartRoutine("R_Reel", R_Reel(contact.point));
    }

    Routine R_Reel(Vec3 impact) {
        ++quarry->hits;
        animator->SetTrigger("DamagedTrigger");
        // This must come before the blast, since a kinematic body does not answer to forces.
        SetWalking(false);
        Get<Body>()->Blast(hitForce, impact, 0);
        co_await Seconds(hitSeconds);
        SetWalking(true);
    }

    // Agent and physics take turns at moving the body: while walking the agent leads a kinematic
    // body, and while reeling the agent is off and the body is free.
    void SetWalking(bool isWalking) {
        agent->SetEnabled(isWalking);
        Get<Body>()->SetKinematic(isWalking);
    }

    Ref<ProvingHero> quarry;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
};
REGISTER_CLASS(ProvingChaser);

// Needs an engine that is already there, so each caller makes or launches one first.
void MakeProvingGround() {
    std::stringstream xml;
    xml << std::ifstream(Assets::Root().parent_path() / "tests/fixtures/proving.xml").rdbuf();
    Template::FromXml(xml.str()).Create();
}

std::string Outcome() {
    const ProvingHero& hero = *InstanceOf<ProvingHero>();
    return fmt::format("{} hits, at {} {}", hero.hits, hero.node->Position().x, hero.node->Position().z);
}

// Runs a square through the crowd while firing, and gives the milliseconds of each step.
List<double> RunLaps(int steps) {
    const Engine engine;
    MakeProvingGround();
    const List<std::string> keys = {"W", "D", "S", "A"};
    constexpr int stepsPerSide = 100;
    List<double> samples;
    for (int step = 0; step < steps; ++step) {
        // Each key is set on each step, so the last side's key is released as the next goes down.
        // At step 250, 250 / 100 % 4 is 2, so only S is held.
        for (int side = 0; side < keys.Count(); ++side)
            Engine::Use<Input>().SetKey(keys[side], side == step / stepsPerSide % keys.Count());
        Engine::Use<Input>().SetKey("ATTACK", true);
        // The frame is given one step of game time however long it takes to compute, so the laps
        // do not depend on the machine's speed.
        samples.push_back(MillisecondsOf([] { Engine::Get().RunFrame(Time::Step()); }));
    }
    return samples;
}

// A thousand steps are ten sides, or two and a half laps. The median keeps a few slow steps from
// moving the result.
const Benchmark engineStep("engine", "A step of the proving ground, with nothing drawn.",
                           [] { Report("engine.step", Percentile(RunLaps(1000), 50), "ms"); });

const Command start("start proving", "Starts the engine's proving ground.", [](Playthrough& play, const Arguments&) {
    play.Launch();
    MakeProvingGround();
    play.RunFrame();
});

const Probe hits("proving hits", "How many shots have hit a chaser.",
                 [](Playthrough&, const Arguments&) { return std::to_string(InstanceOf<ProvingHero>()->hits); });

const Tool window("proving", "Opens the engine's proving ground in a window.", [](const ToolOptions&) {
    using SteadyClock = std::chrono::steady_clock;
    // Declared before the engine, so that it is destroyed after it: the renderer that the engine
    // holds is attached to this display.
    Display display({.title = "Proving ground"});
    Engine engine({.isVirtual = false});
    Renderer& renderer = Engine::Use<Renderer>();
    renderer.Attach(display);
    engine.draw = [&] { renderer.Draw(); };
    MakeProvingGround();
    for (SteadyClock::time_point last = SteadyClock::now(); !engine.IsQuitting() && !Input::WasBackPressed();) {
        Input::PumpEvents();
        const SteadyClock::time_point now = SteadyClock::now();
        // The exchange stores this frame's time and hands back the last one, so the game moves by
        // the real time that has passed.
        engine.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        display.Pace(renderer.FrameRate());
    }
    fmt::print("{}\n", Outcome());
    return 0;
});

}  // namespace
