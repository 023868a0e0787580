// The cost of the real game in its heaviest fights, of loading a stage, and of an evening of runs.
#include <fstream>

#include "apps/dev/Script.h"
#include "apps/dev/bench/DrawingSetup.h"
#include "apps/dev/run/Bot.h"
#include "apps/dev/run/Stages.h"
#include "base/Format.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/TimeScaler.h"
#include "game/run/GameManager.h"

namespace {

constexpr int StepSamples = 1000;
constexpr int FrameSamples = 120;
constexpr int FirstCountedRun = 5, LastRun = 50;

// A line of the process's status, such as "VmRSS", in megabytes.
double Memory(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name)) return ToInt(Words(Replaced(line, "\t", " "))[1]) / 1024.0;
    throw std::runtime_error("the system does not tell " + name);
}

// The bot in a fight that goes on and on, since nobody can die. The stage is a copy, which must outlive the fight.
void StartEndlessFight(Playthrough& play, SO_StageInfo& stage, int enemies) {
    constexpr float Toughness = 10'000;
    StageInfo& info = stage.stageInfoList[0];
    info.LoadEnemyQty = enemies;
    info.stageBuffStats.push_back("VITAL");
    info.stageBuffValues.push_back(Toughness);

    OpenHub(play);
    const StageVariant variant = StageVariant::Named(stage.key, 0);
    StartStage(play, variant, Loadout::IntendedFor(variant, Agent::NIX));
    SDB::SetStageInfo(stage.stageGroup, stage.stageType, info);
    SDB::GM->currentPlayer->SC->AddDicMulti("VITAL", "BUFF", "BENCHMARK", Toughness);
    Bot::Switch(play, true);
    play.WaitFor("the enemies", [&] { return SDB::GM->dicAliveEnemy.Count() >= enemies; });
    play.RunSeconds(5);
}

// A frame as long as a step holds exactly one, also in slow motion.
List<double> MeasureSteps(Playthrough& play) {
    List<double> samples;
    Bot bot;
    Bot::Switch(play, false);
    for (int step = 0; step < StepSamples; ++step) {
        bot.Play();
        samples.push_back(MillisecondsOf([] { Engine::Get().RunFrame(TimeScaler::NormalStep); }));
    }
    Bot::Switch(play, true);
    return samples;
}

struct FrameCosts {
    List<double> milliseconds, draws, triangles;
};

// As in the game, a frame is shown by the next one's draw, so each frame pays for the drawing of the last.
FrameCosts MeasureFrames(Playthrough& play) {
    ReportDrawingSetup(play.UseDisplay());
    Renderer& renderer = Engine::Use<Renderer>();
    renderer.SetRenderHeight(720);
    FrameCosts costs;
    for (int frame = 0; frame < FrameSamples; ++frame) {
        costs.milliseconds.push_back(MillisecondsOf([&] {
            play.RunFrame();
            renderer.Draw();
        }));
        costs.draws.push_back(renderer.counts.draws);
        costs.triangles.push_back(renderer.counts.triangles);
    }
    return costs;
}

const Benchmark swarm("on100", "A hundred enemies alive and fighting, and a quarter as many.", [] {
    SO_StageInfo stage = Records::Named<SO_StageInfo>("ON100_0");
    {
        Playthrough play;
        StartEndlessFight(play, stage, 100);
        const List<double> steps = MeasureSteps(play);
        Report("on100.step", Percentile(steps, 50), "ms");
        Report("on100.step.p99", Percentile(steps, 99), "ms");
        const FrameCosts frames = MeasureFrames(play);
        Report("on100.draws", Percentile(frames.draws, 100), "draws");
        Report("on100.triangles", Percentile(frames.triangles, 100), "triangles");
        Report("on100.frame", Percentile(frames.milliseconds, 50), "ms");
        Report("memory.peak", Memory("VmHWM"), "MB");
    }
    stage = Records::Named<SO_StageInfo>("ON100_0");
    stage.stageInfoList[0].indexRandomSpawn = 0;  // both sides at once make an even number
    Playthrough play;
    StartEndlessFight(play, stage, 25);
    Report("on25.step", Percentile(MeasureSteps(play), 50), "ms");
});

const Benchmark story("story", "A frame of a story stage's fight.", [] {
    SO_StageInfo stage = Records::Named<SO_StageInfo>("2-0");
    Playthrough play;
    StartEndlessFight(play, stage, stage.stageInfoList[0].LoadEnemyQty);
    Report("story.frame", Percentile(MeasureFrames(play).milliseconds, 50), "ms");
});

// The loading scene's frames are paced by the clock, so the player waits for the longer of that and the work.
const Benchmark stageLoad("stage", "From leaving the hub to the count-down of a stage of many rooms.", [] {
    Playthrough play;
    OpenHub(play);
    const double start = Time::RealNow();
    const double work = MillisecondsOf([&] { EnterStage(play, StageVariant::Named("3-7", 0)); });
    Report("stage.load", std::max(work, 1000 * (Time::RealNow() - start)), "ms");
});

const Benchmark memory("memory", "What fifty simulations in the hub leave behind.", [] {
    const StageVariant simulation = StageVariant::Named("SC_0", 0);
    Playthrough play;
    OpenHub(play);
    StartStage(play, simulation, Loadout::AtLevel(Agent::NIX, 30));
    Bot::Switch(play, true);
    double early = 0;
    for (int run = 1; run <= LastRun; ++run) {
        PlayToResult(play, 1);
        play.RunSeconds(1);
        RunLine(play, "tap ResultPanel/End");
        play.RunSeconds(4);
        if (run == FirstCountedRun) early = Memory("VmRSS");
        ProvideCost(play, simulation);
        if (run < LastRun) RunLine(play, "call UIManager.StartCombat");
    }
    Report("memory.growth", 100 * (Memory("VmRSS") / early - 1), "percent");
});

}  // namespace
