// Where the player stands in the chain of guide missions, and which tutorial task is still open.
#include "game/data/facade/DBHelper.h"

// Derives the player's place in the guide from the stored mission states and the story progress,
// keeping no position of its own. A mission's state runs from Running through Complete to Claimed,
// and the lookups compare neighbouring or parent missions to find the current one. The first
// search returns the running mission whose parent is claimed, or nullptr if there is none.
const Mission* DBHelper::GetCompGuideMissionIndex() {
    const auto stateOf = [&](int index) { return GetMissionStatus(MissionGroup::Guide, index); };
    for (const auto& [key, mission] : listDicMission[MissionGroup::Guide])
        if (stateOf(mission->index) == MissionState::Running && mission->hasParent &&
            stateOf(mission->indexParent) == MissionState::Claimed)
            return mission;
    return nullptr;
}

int DBHelper::FindCurrentGuideIndex(int group) {
    // The loop starts at 1 and looks back at the mission before, so the hard guide's first mission
    // needs its own test.
    if (group == MissionGroup::HardGuide && GetMissionStatus(group, 0) != MissionState::Claimed) return 0;
    for (int index = 1; index < listDicMission[group].Count(); ++index) {
        const int state = GetMissionStatus(group, index), previous = GetMissionStatus(group, index - 1);
        if (state != MissionState::Claimed && previous == MissionState::Claimed) return index;
        // A finished but unclaimed mission stays current although the next is already running:
        // with mission 0 Complete and mission 1 Running, the result is 0.
        if (state == MissionState::Running && previous == MissionState::Complete) return index - 1;
    }
    // With every mission claimed the result is the count, one past the last index, so callers must
    // not use it as an index unchecked.
    return listDicMission[group].Count();
}

bool DBHelper::CheckGuideMissionStatus(int index) {
    const auto stateOf = [&](int guide) { return GetMissionStatus(MissionGroup::Guide, guide); };
    const auto hasNever = [&](int achievement) { return GetMissionQty(MissionGroup::Achievement, achievement) == 0; };
    const auto isPlain = [&](int slot) { return GetEquipmentGrade(GetEquipSlotKey(slot)) == 0; };
    // A task can be open only after its guide mission is claimed, and only while NIX is in play.
    // Each case below then asks whether the thing taught is still undone.
    if (stateOf(index) != MissionState::Claimed || GetSelectedAgentIndex() != Agent::NIX) return false;

    switch (index) {
        case GuideMission::FirstRankUp: return GetAgentRANK(Agent::NIX) < 1;
        case GuideMission::SecondRankUp: return GetAgentRANK(Agent::NIX) < 2;
        case GuideMission::Weapon: return isPlain(EquipSlot::Weapon);
        case GuideMission::Armour: return isPlain(EquipSlot::Head);
        case GuideMission::Level: return GetAgentLV(Agent::NIX) < Tutorial::AgentLevel;
        case GuideMission::Skill:
            return GetSelectedAgentSkillLV(static_cast<int>(SkillLine::Skill1), Tutorial::SkillRank) <
                   Tutorial::SkillLevel;
        case GuideMission::Simulation:
            // Claiming the Shop mission closes this task even if no simulation was ever run; the
            // Tower case works the same way.
            return stateOf(GuideMission::Shop) != MissionState::Claimed && hasNever(Achievement::SimulationRuns);
        case GuideMission::Tower:
            return stateOf(GuideMission::Shop) != MissionState::Claimed && hasNever(Achievement::TowerRuns);
        case GuideMission::Shop:
            return stateOf(GuideMission::TutorialEnd) != MissionState::Running && hasNever(Achievement::CrushBoxClears);
        default: return false;
    }
}

int DBHelper::GetOldGuideIndex(int mode) {
    // Modes other than normal and hard have no column, and -1 tells them apart from a stored 0.
    return mode == Story::NormalMode || mode == Story::HardMode ? LoadDBtoInt(Table::MISSION0, "S" + ToText(mode), "0")
                                                                : -1;
}

void DBHelper::SetOldGuideIndex(int index) {
    SaveDB(Table::MISSION0, GetMissionKey(index), "0");
}

void DBHelper::SetNewGuideIndex(int mode, int value) {
    if (mode == Story::NormalMode || mode == Story::HardMode) SaveDB(Table::MISSION0, "G" + ToText(mode), value);
}

int DBHelper::GetNowGuideIndex(int chapter, int stage, int mode) const {
    if (mode == Story::NormalMode && chapter > 0) stage = GetGuideStageIndex(stage);
    // The hard mode has one mission for each finished chapter.
    if (mode == Story::HardMode && stage != Story::LastStage)
        return std::max(GetClearStoryIndex(chapter - 1, Story::LastStage, mode), 0);
    return std::max(GetClearStoryIndex(chapter, stage, mode), 0);
}
