#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "game/hub/dialog/Dialog.h"

class DialogScript;
class DialogUI;

// The sets of conversations.
namespace DialogGroup {
inline constexpr int Tutorial = 0;
inline constexpr int Story = 1;
inline constexpr int SelinEvent = 2;
inline constexpr int ExtraChapter = 3;
}  // namespace DialogGroup

// Plays conversations, and does what follows from each: an unlock, a stage's first wave, or the end of a run.
class DialogManager : public Component {
public:
    static void Describe(Schema<DialogManager>& schema);
    static Ref<DialogManager> Instance() { return InstanceOf<DialogManager>(); }

    void TriggerDialog(int group, int list);
    // Plays in the current script.
    void StartDialog(const Dialog& dialog);
    // Completes the line that is being typed, or else goes on to the next.
    void DisplayNextSentence();
    void Skip();
    void EndDialog();

    bool isTyping = false;

private:
    void OnCreate() override;

    void PlaceScript(int group);
    void SetSentence();
    Routine R_TypeSentence();
    void StopTyping();
    DialogUI& SpeakingBox() const;
    void EndSelinEvent() const;
    void EndTutorial() const;

    Ref<Node> CanvasX;
    Ref<DialogScript> cDS;
    std::deque<SentenceData> pending;
    SentenceData current;
    std::string currentSentence;
    int cGroupIndex = -1, cListIndex = -1, cLineIndex = -1;
};
