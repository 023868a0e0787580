// The weekly team modes: the agents chosen for their maps, and the maps' elements.
#include "game/core/Platform.h"
#include "game/data/facade/DBHelper.h"

namespace {

constexpr std::array ElementOfMap{Element::Nature, Element::Water, Element::Material, Element::Lightning,
                                  Element::Fire};
constexpr int MapsPerWeek = 3;

// Also ends the loop in ResetTeamWheelAgent, which thus covers maps 0 to 4.
bool IsMap(int map) {
    return map >= 0 && map < std::ssize(ElementOfMap);
}

// Kept on the device under keys such as CW2; a map without a stored choice answers NoAgent.
int LoadChoice(const std::string& mode, int map) {
    return Platform::Get().preferences.GetInt(mode + ToText(map), DBHelper::NoAgent);
}

void SaveChoice(const std::string& mode, int map, int agent) {
    Platform::Get().preferences.SetInt(mode + ToText(map), agent);
    Platform::Get().preferences.Save();
}

}  // namespace

int DBHelper::PPLoadTeamWheelAgent(int map) {
    return LoadChoice("CW", map);
}

int DBHelper::PPLoadTeamTrackAgent(int map) {
    return LoadChoice("CT", map);
}

void DBHelper::PPSaveTeamWheelAgent(int map, int agent) {
    SaveChoice("CW", map, agent);
}

void DBHelper::PPSaveTeamTrackAgent(int map, int agent) {
    SaveChoice("CT", map, agent);
}

// A map's two bosses take turns by the week.
int DBHelper::GetTeamTrackEnemyIndex(int map) const {
    // An even week, such as 4, brings the second boss, and an odd one, such as 5, the first.
    return EnemyId::Of(map, GetModifiedWeekIndex("CT") % 2 == 0 ? EnemyId::SecondBoss : EnemyId::FirstBoss);
}

void DBHelper::ResetWeekRankingTable() {
    // The rankings go by position within the week, 0 to 2, not by map number.
    for (int position = 0; position < MapsPerWeek; ++position) {
        for (const char* mode : {"CW", "CT"}) {
            SetWeekRankingBestAgent(mode, position, NoAgent);
            SetWeekRankingBestScore(mode, position, 0);
        }
    }
}

// Clears only the CW choices; those for CT stay.
void DBHelper::ResetTeamWheelAgent() {
    for (int map = 0; IsMap(map); ++map) PPSaveTeamWheelAgent(map, NoAgent);
}

int DBHelper::ConvertMapToElementIndex(int map) {
    return IsMap(map) ? ElementOfMap[map] : 0;
}

// Counts the elements from Fire, so map 4 gives 0, as does a map out of range.
int DBHelper::GetElementIndexFromMapIndex(int map) {
    return IsMap(map) ? ElementOfMap[map] - Element::Fire : 0;
}
