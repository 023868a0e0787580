/*
 * Plays one conversation at a time in a script created under CanvasX. TriggerDialog notes the
 * group and list and calls the script, which calls back StartDialog to queue the speakers in
 * pending. DisplayNextSentence then completes the line being typed, takes the next speaker, or
 * ends the conversation once the queue is empty. EndDialog, which Skip also reaches, closes the
 * script and chooses by group what follows.
 */
#include "game/hub/dialog/DialogManager.h"

#include "engine/ui/Text.h"
#include "game/combat/player/Player.h"
#include "game/core/Platform.h"
#include "game/core/hub/Ids.h"
#include "game/core/hub/MissionIds.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/TimeScaler.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/DialogScript.h"
#include "game/hub/dialog/DialogUI.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/hub/widgets/HelpPanel.h"
#include "game/hub/widgets/InputWording.h"
#include "game/run/GameManager.h"
#include "game/run/RunPreferences.h"
#include "game/run/Showdown.h"

REGISTER_CLASS(DialogManager);

namespace {

// What follows each conversation of the tutorial: the buttons that it unlocks, and the one that it points at.
struct TutorialOutcome {
    List<std::string> unlocked;
    std::string pointedAt;
};

// Looked up by the conversation's index in the tutorial, so the order here must match the script's
// dialogList. Entry 2 unlocks AGENT and points at it; entry 10 unlocks INVEN and SHOP and points
// at nothing.
const List<TutorialOutcome> TutorialOutcomes{{{"MISSION"}},  {{"BATTLE"}},   {{"AGENT"}, "AGENT"}, {{}, "AGENT"},
                                             {{}, "AGENT"},  {{}, "AGENT"},  {{}, "AGENT"},        {{}, "AGENT"},
                                             {{}, "BATTLE"}, {{}, "BATTLE"}, {{"INVEN", "SHOP"}},  {{}, "BATTLE"}};

}  // namespace

void DialogManager::Describe(Schema<DialogManager>& schema) {
    schema.Field("CanvasX", &DialogManager::CanvasX).Operation("TriggerDialog", &DialogManager::TriggerDialog);
}

void DialogManager::OnCreate() {
    // In the hub a script is placed at once, so that StartDialog has one to play in before any
    // TriggerDialog.
    if (SDB::dbHelper && SDB::GetActiveSceneIndex() == SceneIndex::Hub) PlaceScript(DialogGroup::Tutorial);
}

void DialogManager::PlaceScript(int group) {
    if (cDS) {
        cDS->node->Hide();
        cDS->node->Destroy();
    }
    cDS = SDB::dbHelper->DSList[group].CreateHidden(CanvasX)->Get<DialogScript>();
    // The script calls back through DM as soon as it is triggered, so this must be set first. It
    // stays hidden until StartDialog shows it.
    cDS->DM = this;
}

void DialogManager::TriggerDialog(int group, int list) {
    if (!SDB::dbHelper) return;
    PlaceScript(group);
    cGroupIndex = group;
    cListIndex = list;
    // SetSentence increments before use, so -1 makes the first line number 0. All three indexes
    // must be set before the script is triggered, because that call already shows the first line.
    cLineIndex = -1;
    cDS->TriggerDialog(list);
}

void DialogManager::StartDialog(const Dialog& dialog) {
    // If isTyping were left on from an earlier line, DisplayNextSentence would complete that line
    // instead of showing the first new one.
    StopTyping();
    cDS->node->Show();
    pending.assign(dialog.sentenceData.begin(), dialog.sentenceData.end());
    DisplayNextSentence();
}

void DialogManager::DisplayNextSentence() {
    if (isTyping) {
        StopTyping();
        SpeakingBox().text_Script->SetText(currentSentence);
    } else if (pending.empty()) {
        // The last line stays on screen until one more call arrives here.
        EndDialog();
    } else {
        SetSentence();
    }
}

void DialogManager::SetSentence() {
    current = pending.front();
    pending.pop_front();
    // The third line of list 4 in the Story group has the key "DS1_4_2".
    currentSentence = WordedForInput(DialogLineKey(cGroupIndex, cListIndex, ++cLineIndex));
    DialogUI& speaking = SpeakingBox();
    speaking.node->Show();
    speaking.SetDialogUI(current.isPlayable, std::abs(current.index));
    for (const Ref<DialogUI>& box : {cDS->dialogUI_Top, cDS->dialogUI_Bottom}) box->SetSpeaking(box == &speaking);
    // Started by name so that StopTyping can stop it when the player hurries the line or skips.
    StartRoutine("R_TypeSentence", R_TypeSentence());
}

DialogUI& DialogManager::SpeakingBox() const {
    return current.index < 0 ? *cDS->dialogUI_Top : *cDS->dialogUI_Bottom;
}

Routine DialogManager::R_TypeSentence() {
    const Ref<Text> line = SpeakingBox().text_Script;
    line->SetText("");
    isTyping = CharacterCount(currentSentence) >= 2;
    // The position is in bytes but moves on by whole characters, one a frame, so the cut does not
    // fall inside a multi-byte character.
    for (std::size_t typed = 0; isTyping && typed < currentSentence.size(); co_await NextFrame()) {
        typed = AfterCharacter(currentSentence, typed);
        line->SetText(currentSentence.substr(0, typed));
    }
    // From here on, the next call to DisplayNextSentence goes on instead of completing the line.
    isTyping = false;
}

void DialogManager::StopTyping() {
    StopRoutine("R_TypeSentence");
    isTyping = false;
}

void DialogManager::Skip() {
    StopTyping();
    pending.clear();
    EndDialog();
}

void DialogManager::EndDialog() {
    DBHelper& data = *SDB::dbHelper;
    data.isTalking = false;
    cDS->Close();
    // The event ends the fight one way or the other, so it returns before the lessons and the
    // first wave below.
    if (cGroupIndex == DialogGroup::SelinEvent) return EndSelinEvent();
    if (cGroupIndex == DialogGroup::Tutorial) EndTutorial();

    const bool opensAStage = cGroupIndex == DialogGroup::Story || cGroupIndex == DialogGroup::ExtraChapter;
    // The controls are taught until the first stage is cleared, which is this mission's task, or until they have been
    // read to the end once: a retry should not keep a player from the fight.
    const bool isNewPlayer =
        data.GetMissionStatus(MissionGroup::Guide, GuideMission::FirstRankUp) == MissionState::Running &&
        Platform::Get().preferences.GetInt(RunPreference::LessonsRead) != 1;
    if (opensAStage && isNewPlayer && SDB::UM->helpPanel) {
        SDB::TS->PauseTime();
        SDB::UM->helpPanel->node->Show();
    }
    // Only normal mode asks for its enemies here, and it does so even when the help panel has just
    // opened.
    if (opensAStage && SDB::SavedStoryMode == Story::NormalMode) SDB::GM->SpawnWithDelay(SDB::GetEnemyQty());
}

void DialogManager::EndSelinEvent() const {
    // Every list but Lost counts as cleared, and the flag tells whether NIX won.
    if (cListIndex == Showdown::Lost)
        SDB::GM->currentPlayer->FailSelinEvent();
    else
        SDB::GM->ClearSelinEvent(cListIndex == Showdown::WonByNix);
}

void DialogManager::EndTutorial() const {
    // The briefing's list index is also its mission's index: hearing it to the end, or skipping
    // it, completes the mission.
    if (cListIndex == GuideMission::Briefing) {
        SDB::dbHelper->SetMissionCompleted(MissionGroup::Guide, GuideMission::Briefing);
        SDB::dbHelper->MissionTableSync(MissionGroup::Guide);
    }
    const auto& [unlocked, pointedAt] = TutorialOutcomes[cListIndex];
    for (const std::string& button : unlocked) SDB::UM->UIBottom->SetUnlockButton(button);
    if (!pointedAt.empty()) SDB::UM->UIBottom->ShowBottomGuideFX(pointedAt);
}
