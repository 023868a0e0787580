#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

// The assets under tests/fixtures/ lie beside the game's in every test that includes this.
inline const bool hasFixtures = (Assets::AddRoot(Assets::Root().parent_path() / "tests/fixtures"), true);

inline constexpr float FrameSeconds = 1.0f / 60;

inline void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::Get().RunFrame(FrameSeconds);
}

// Real seconds.
inline void RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

// Whether the condition came true within the limit.
inline bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10) {
    for (int left = RoundToInt(limitSeconds / FrameSeconds); left > 0 && !condition(); --left) RunFrames(1);
    return condition();
}

// A tree of nodes from its XML.
inline Ref<Node> Make(const std::string& xml, Ref<Node> parent = {}) {
    return Template::FromXml(xml).Create(parent);
}

// A bare engine on the virtual clock.
class EngineTest : public testing::Test {
protected:
    Engine engine;
};
