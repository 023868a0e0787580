/*
 * Loads a scene while a bar and a percentage follow it, and releases the held load only after the
 * progress shown has reached 1.
 */
#include "game/data/scenes/LoadingManager.h"

#include "game/core/hub/SDB.h"
#include "game/data/scenes/LoadProgress.h"

REGISTER_CLASS(LoadingManager);

void LoadingManager::Describe(Schema<LoadingManager>& schema) {
    schema.Field("slider_Progress", &LoadingManager::slider_Progress)
        .Field("text_Progress", &LoadingManager::text_Progress);
}

Routine LoadingManager::LoadAsync() {
    const auto operation = Scene::LoadHeld(SDB::LoadSceneIndex);
    while (!ShowLoadProgress(*operation, *slider_Progress, *text_Progress)) co_await NextFrame();
    operation->Release();
}
