/*
 * Owns one Game at a time on a virtual clock and steps it in fixed frames of 1/60 second. The
 * running and waiting methods all go through RunFrame, which calls the hooks, advances the engine
 * and turns a logged error into an exception, so Launch must come before them. The display is made
 * only when something needs it and is kept across launches, while the game and its hooks end with
 * Close.
 */
#include "apps/dev/Playthrough.h"

#include <deque>

#include "apps/dev/Language.h"
#include "apps/dev/checks/ScreenChecks.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/core/Platform.h"

namespace fs = std::filesystem;

namespace {

// Searches breadth-first for the first name, then for the remaining names below each match. Names
// need not be direct children: "Shop/Buy" also finds a Buy several levels under Shop. When the
// rest of the path is not below one match, the search goes on to others.
Ref<Node> FindActive(Node& start, std::span<const std::string> names) {
    if (names.empty()) return &start;
    for (std::deque<Node*> queue(start.Children().begin(), start.Children().end()); !queue.empty(); queue.pop_front()) {
        Node& node = *queue.front();
        // Skipping an inactive node also leaves out everything below it, as its children are never
        // queued.
        if (!node.IsActive()) continue;
        if (node.Name() == names.front())
            if (const Ref<Node> found = FindActive(node, names.subspan(1))) return found;
        queue.insert(queue.end(), node.Children().begin(), node.Children().end());
    }
    return {};
}

}  // namespace

// A temporary profile lives in ownProfile as long as this object, so a relaunch finds what the
// last game saved. With a server the clock starts at the present UTC time instead of StartTime.
Playthrough::Playthrough(Options chosen) : options(std::move(chosen)) {
    if (options.profile.empty()) options.profile = ownProfile.emplace().Path();
    Clock::Set(options.server.empty() ? StartTime : Clock::UtcNow());
    Clock::SetZone(0);
}

Playthrough::~Playthrough() {
    Close();
    Clock::Set(std::nullopt);
}

Game& Playthrough::Launch() {
    // The old game must end first; otherwise make_unique would build the new one while the old one
    // still existed.
    Close();
    // Each launch gets its own seed: with seed 1, the first three use 1, 1001 and 2001.
    const Engine::Options engine{.seed = options.seed + 1000 * launchCount++, .isVirtual = true};
    game = std::make_unique<Game>(Game::Options{
        .profile = options.profile, .server = options.server, .engine = engine, .usesDesktop = options.usesDesktop});
    if (!options.language.empty())
        Platform::Get().preferences.SetInt("LANG", Language::Named(options.language).Index());
    if (options.width != Options().width || options.height != Options().height) UseDisplay();  // layout follows it
    return *game;
}

void Playthrough::Close() {
    frameHooks.clear();
    game.reset();
}

void Playthrough::RunFrame() {
    if (!game) throw std::runtime_error("the game has not been started");
    // Loops over a copy, because a hook may call SetFrameHook and so remove itself from the map.
    for (const auto& [name, hook] : std::map(frameHooks)) hook();
    if (options.usesDesktop) Input::PumpEvents();  // gamepads come and go as the desktop says
    Engine::Get().RunFrame(FrameSeconds);
    ThrowOnLoggedErrors();
}

void Playthrough::RunSeconds(float seconds) {
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) RunFrame();
}

bool Playthrough::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first frame and once more after the last, so a limit of
    // one second allows 60 frames and 61 tests.
    for (int frames = RoundToInt(limitSeconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Playthrough::WaitFor(const std::string& what, const std::function<bool()>& condition, float limitSeconds) {
    if (!RunUntil(condition, limitSeconds)) throw std::runtime_error("timed out waiting for " + what);
}

void Playthrough::SetFrameHook(const std::string& name, std::function<void()> hook) {
    if (hook)
        frameHooks[name] = std::move(hook);
    else
        frameHooks.erase(name);
}

void Playthrough::ThrowOnLoggedErrors() {
    // Read once per process. Setting the variable to any value, even an empty one, lets the run go
    // on past logged errors.
    static const bool keepsGoing = std::getenv("ZORVEK_KEEP_GOING") != nullptr;
    if (keepsGoing) return;
    if (const List<std::string> errors = Log::TakeErrors(); !errors.empty())
        throw std::runtime_error("the game logged an error: " + errors.front());
}

Ref<Node> Playthrough::Find(const std::string& path) {
    const Ref<Node> active = FindActive(Scene::Root(), Split(path, '/'));
    return active ? active : Scene::Root().FindNode(path);
}

Node& Playthrough::Require(const std::string& path) {
    if (const Ref<Node> node = Find(path)) return *node;
    throw std::runtime_error("there is no node at " + path);
}

fs::path Playthrough::PicturePath(const std::string& name) const {
    const fs::path path = options.pictures / (name + ".png");
    fs::create_directories(path.parent_path());
    return path;
}

Display& Playthrough::UseDisplay() {
    if (!display)
        display = std::make_shared<Display>(
            DisplayOptions{.isOffscreen = true, .width = options.width, .height = options.height});
    if (Renderer& renderer = Engine::Use<Renderer>(); !renderer.IsAttached()) renderer.Attach(*display);
    return *display;
}

void Playthrough::Screenshot(const std::string& name) {
    // The texts are checked even when no pictures are wanted.
    CheckShownTexts(Scene::Root());
    if (!TakesPictures()) return;
    UseDisplay();
    Engine::Use<Renderer>().Capture().SavePng(PicturePath(name));
}
