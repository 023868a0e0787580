/*
 * Brings up the engine, then resets SDB before installing the platform service; Start asks for the
 * intro scene.
 */
#include "game/Game.h"

#include "engine/scene/Scene.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"

Game::Game(const Options& options) : engine(options.engine) {
    SDB::Reset();
    Engine::Install<Platform>(options.profile, options.server, options.usesDesktop || !options.engine.isVirtual);
}

void Game::Start() {
    Scene::Load("__INTRO");
}
