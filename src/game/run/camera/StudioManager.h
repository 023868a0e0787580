#pragma once

#include "engine/scene/Component.h"

// The viewer scene, in which the player leafs through the arenas and the agents that are unlocked.
class StudioManager : public Component {
public:
    static void Describe(Schema<StudioManager>& schema);

    void ChageMap();
    // The agent that is shown becomes the selected one.
    Task<> ChageCharacter();
    void BackToMain();

    int indexChar = 0;

private:
    void OnStart() override;
    void ShowArena(int indexMap);

    bool isChanging = false;
};
