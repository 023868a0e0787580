#include "game/Game.h"

#include "engine/scene/Scene.h"
#include "game/core/Platform.h"

Game::Game(const Options& options) : engine(options.engine) {
    Engine::Install<Platform>(options.profile, options.server);
}

void Game::Start() {
    Scene::Load("__INTRO");
}
