// Starts any stage with any agent, for scripts, tools and benchmarks.
#pragma once

#include <optional>

#include "apps/dev/Playthrough.h"
#include "game/core/records/SO_StageInfo.h"

// A story mode or a grade of a stage.
struct StageVariant {
    // Throws for an unknown key.
    static StageVariant Named(const std::string& key, int index);
    static List<StageVariant> All();

    const StageInfo& Info() const { return record->stageInfoList[index]; }
    std::string Label() const;

    const SO_StageInfo* record;
    int index;
};

// How far an agent has come. Its equipment and skills keep step with its level.
struct Loadout {
    // What a player who follows the story has on reaching a level.
    static Loadout AtLevel(int agent, int level);
    static Loadout IntendedFor(const StageVariant& stage, int agent);

    int agent = 0;
    int rank = 0;
    int level = 1;
};

// Launches the game, and leaves it in the hub with the tutorial done.
void OpenHub(Playthrough& play);
// Unlocks, selects and grows the agent, and saves that.
void Outfit(Playthrough& play, const Loadout& loadout);
// Makes sure that the current player can pay for the stage, and saves that.
void ProvideCost(Playthrough& play, const StageVariant& stage);
// Goes the way of the stage's menu, and returns as the count-down starts.
void EnterStage(Playthrough& play, const StageVariant& stage);
// All three.
void StartStage(Playthrough& play, const StageVariant& stage, const Loadout& loadout);
