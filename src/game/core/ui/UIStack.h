#pragma once

#include "engine/scene/Component.h"

class UIStackManager;
class Widget;

// A panel that UIStackManager opens: it fades in and out, and slides to the slot of its depth. Its routines run on
// steps, which stop with the game's time, so it resumes time to appear and a pause menu pauses only once it is there.
class UIStack : public Component {
public:
    static void Describe(Schema<UIStack>& schema);

    void ShowStackUI();
    void HideStackUI();
    void MoveStackUI() { RestartRoutine("R_Move", R_Move()); }
    // The panel's slot: 0 in front.
    int GetConvertedIndex() const;

    bool IsOpaque() const;
    // Spares the drawing of what another panel covers.
    void SetCovered(bool isCovered);

    int indexStack = -1;  // the position in the stack at the last push

private:
    void StartFade(Routine fade);
    Routine R_Show();
    Routine R_Hide();
    Routine R_Move();

    bool isPauseMenu = false;
    Ref<Widget> body;
    Ref<UIStackManager> UISM;
    Ref<Widget> stackCG;
};
