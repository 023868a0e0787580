#include "game/Game.h"

#include "engine/scene/Scene.h"

Game::Game(const Options& options) : engine(options.engine) {}

void Game::Start() {
    Scene::Load("__INTRO");
}
