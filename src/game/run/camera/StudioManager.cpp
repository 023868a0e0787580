/*
 * Steps through the arenas and the unlocked agents, going back to the first after the last.
 * OnStart begins from the agent and map in use, and ShowArena builds each map anew. An agent is
 * saved as selected before it is swapped in.
 */
#include "game/run/camera/StudioManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/arena/MapGenerator.h"

REGISTER_CLASS(StudioManager);

namespace {
constexpr int MapCount = 5;
constexpr Vec3 MapLift{0, 0.17f, 0};
}  // namespace

void StudioManager::Describe(Schema<StudioManager>& schema) {
    schema.Operation("ChageMap", &StudioManager::ChageMap).Operation("ChageCharacter", &StudioManager::ChageCharacter);
    schema.Operation("BackToMain", &StudioManager::BackToMain);
}

void StudioManager::OnStart() {
    if (SDB::GM->currentPlayer) indexChar = SDB::GM->currentPlayer->soCharacterInfo->index;
    const int indexMap = SDB::GM->MG->indexMap;
    // An index outside 0 to 4 falls back to arena 0.
    ShowArena(indexMap >= 0 && indexMap < MapCount ? indexMap : 0);
}

void StudioManager::ChageMap() {
    ShowArena((SDB::GM->MG->indexMap + 1) % MapCount);
}

void StudioManager::ShowArena(int indexMap) {
    MapGenerator& generator = *SDB::GM->MG;
    generator.MapGenerateRuntimeInStudio(indexMap);
    generator.ShowMap();
    // The collider belongs to the generator's current room, so this has to follow the generation.
    generator.currentRoom->Get<BoxCollider>()->SetEnabled(false);
    generator.Map()->SetLocalPosition(MapLift);
}

Task<> StudioManager::ChageCharacter() {
    // A call made while a save is pending is dropped, so two saves never overlap.
    if (isChanging) co_return;
    List<int> unlocked;
    for (const auto& [index, agent] : SDB::GM->dicAgentPrefab) unlocked.push_back(index);
    // An agent missing from the list gives -1, and -1 + 1 = 0 picks the first. The list must not
    // be empty, as its count is the divisor.
    indexChar = unlocked[(unlocked.IndexOf(indexChar) + 1) % unlocked.Count()];

    isChanging = true;
    co_await SDB::dbHelper->SetSelectedAgentIndexAsync(indexChar);
    isChanging = false;
    SDB::GM->ChageCharacter();
}

void StudioManager::BackToMain() {
    Scene::Load(SceneIndex::Hub);
}
