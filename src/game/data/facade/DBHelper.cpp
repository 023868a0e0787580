/*
 * Sets up the helper that outlives the scenes: it starts the language, the clock's step and the
 * sound, and turns the static records into lookups. BuildRegistry first fills the indexes by key
 * and then derives the sorted lists from them, so a record filtered out of an index is missing
 * from its list too. It runs once, in OnCreate, and other code can rely on the lookups from then
 * on.
 */
#include "game/data/facade/DBHelper.h"

#include "game/core/Platform.h"
#include "game/core/services/LanguageControl.h"
#include "game/run/LegendData.h"

REGISTER_CLASS(DBHelper);

namespace {

constexpr float StepSeconds = 0.02f;

// Indexes the records for which `belongs` holds, under the key that `keyOf` gives.
template <class Key, class T>
void Fill(RecordIndex<Key, T>& index, auto keyOf, auto belongs) {
    // Through std::invoke the key can be a field, such as index, or a member function, such as
    // GetSkillKey.
    for (const T& record : Records::All<T>())
        if (belongs(record)) index.Add(std::invoke(keyOf, record), record);
}

template <class Key, class T>
void Fill(RecordIndex<Key, T>& index, auto keyOf) {
    Fill(index, keyOf, [](const T&) { return true; });
}

template <class Key, class T>
List<const T*> SortedBy(const RecordIndex<Key, T>& index, auto orderOf) {
    List<const T*> records;
    for (const auto& [key, record] : index) records.push_back(record);
    // The order is taken from pointers, so a lambda receives a pointer, while a field can be named
    // directly. The index itself is not reordered.
    std::ranges::sort(records, {}, orderOf);
    return records;
}

}  // namespace

void DBHelper::Describe(Schema<DBHelper>& schema) {
    schema.Field("BGMList", &DBHelper::BGMList)
        .Field("SFXList", &DBHelper::SFXList)
        .Field("FontList", &DBHelper::FontList)
        .Field("DSList", &DBHelper::DSList)
        .Field("StatsList", &DBHelper::StatsList)
        .Field("GuideRewardIcon", &DBHelper::GuideRewardIcon)
        .Field("badgeIcon", &DBHelper::badgeIcon)
        .Field("badgeTitle", &DBHelper::badgeTitle)
        .Field("LeagueIcon", &DBHelper::LeagueIcon)
        .Field("toonShader", &DBHelper::toonShader)
        .Field("dissolveShader", &DBHelper::dissolveShader)
        .Field("tex_Noise", &DBHelper::tex_Noise)
        .Field("layerMask_MG", &DBHelper::layerMask_MG)
        .Field("hourDaily", &DBHelper::hourDaily)
        .Field("Duration_Fire", &DBHelper::Duration_Fire)
        .Field("Duration_Nature", &DBHelper::Duration_Nature)
        .Field("Duration_Material", &DBHelper::Duration_Material)
        .Field("Duration_Lightning", &DBHelper::Duration_Lightning)
        .Field("Duration_Water", &DBHelper::Duration_Water)
        .Field("KB_Duration_Fire", &DBHelper::KB_Duration_Fire)
        .Field("KB_Duration_Nature", &DBHelper::KB_Duration_Nature)
        .Field("KB_Duration_Material", &DBHelper::KB_Duration_Material)
        .Field("KB_Duration_Lightning", &DBHelper::KB_Duration_Lightning)
        .Field("KB_Duration_Water", &DBHelper::KB_Duration_Water);
}

DBHelper::DBHelper() : legendData(std::make_unique<LegendData>()) {}

// Defined here, where LegendData is complete; the header only declares it, and unique_ptr needs
// the whole type to delete it.
DBHelper::~DBHelper() = default;

void DBHelper::OnCreate() {
    node->KeepAcrossScenes();
    Time::SetScale(1);
    Time::SetStep(StepSeconds);
    LC = Get<LanguageControl>();
    LC->InitLC();
    SDB::InitSingleton();
    BuildRegistry();
    // Comes after BuildRegistry, when the stage indexes are filled.
    if (SDB::LoadSceneIndex == SceneIndex::Intro) LoadInitStageInfo();
}

void DBHelper::OnStart() {
    InitSound();
    // Android shows no notification whose channel has not been registered.
    Platform::Get().notifications.RegisterChannel({notiChannelID, "Default Channel", "Generic notifications"});
}

void DBHelper::BuildRegistry() {
    const auto isAgent = [](const SO_CharacterInfo& info) { return info.characterType == CharacterType::PLAYABLE; };
    const auto isStory = [](const SO_StageInfo& stage) { return stage.stageGroup == StageGroup::STORY; };

    Fill(dicResources, &SO_Resources::index);
    Fill(dicEquipment, &SO_Equipment::index, [](const SO_Equipment& piece) { return piece.index >= 0; });
    Fill(dicPlayableInfo, &SO_CharacterInfo::index, isAgent);
    // Everyone who is not playable counts as an enemy, except records with a negative index.
    Fill(dicEnemyInfo, &SO_CharacterInfo::index,
         [&](const SO_CharacterInfo& info) { return !isAgent(info) && info.index >= 0; });
    Fill(dicMap, &SO_Map::indexMap);
    Fill(listDicSkill, &SO_Skill::GetSkillKey, [](const SO_Skill& skill) { return skill.indexCharacter >= 0; });
    // The two stage indexes share one test, so each stage is in exactly one of them.
    Fill(dicStoryInfo, &SO_StageInfo::key, isStory);
    Fill(dicStageInfo, &SO_StageInfo::key, std::not_fn(isStory));
    Fill(dicRankingReward, &SO_RankingReward::stageKey);

    soResources = SortedBy(dicResources, &SO_Resources::index);
    soPlayableInfo = SortedBy(dicPlayableInfo, &SO_CharacterInfo::index);
    // Sorting by agent and then type gives the position agent x 5 + type: agent 2, type 3 is at
    // 13. That holds only while every agent from 0 up has all five types.
    soSkill = SortedBy(listDicSkill,
                       [](const SO_Skill* skill) { return std::pair(skill->indexCharacter, skill->indexType); });

    // Sized first, because the loop writes straight to the place of each group's index, which must
    // be below Count.
    listDicMission.resize(MissionGroup::Count);
    // A mission's key is its position in the group, so the third is "M2"; inserting one earlier
    // would shift the keys of those behind it.
    for (const SO_Mission& group : Records::All<SO_Mission>())
        for (int position = 0; position < group.missionList.Count(); ++position)
            listDicMission[group.index].Add(GetMissionKey(position), group.missionList[position]);
}
