/*
 * Holds a group's conversations and turns the player's presses into calls on DialogManager.
 * TriggerDialog sets the page counter and hands the chosen conversation to DM, which shows this
 * script, fills its boxes and calls Close at the end. DM must be set before any of these calls.
 */
#include "game/hub/dialog/DialogScript.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/hub/dialog/DialogManager.h"
#include "game/hub/dialog/DialogUI.h"

REGISTER_CLASS(DialogScript);
REGISTER_CLASS(DialogTrigger);

void DialogScript::Describe(Schema<DialogScript>& schema) {
    schema.Field("dialogList", &DialogScript::dialogList)
        .Field("text_Page", &DialogScript::text_Page)
        .Field("dialogUI_Top", &DialogScript::dialogUI_Top)
        .Field("dialogUI_Bottom", &DialogScript::dialogUI_Bottom)
        .Operation("Next", &DialogScript::Next)
        .Operation("Skip", &DialogScript::Skip);
}

void DialogScript::TriggerDialog(int list) {
    currentPage = 1;
    totalPage = dialogList[list].sentenceData.Count();
    ShowPage();
    DM->StartDialog(dialogList[list]);
}

void DialogScript::Next() {
    // Read before DisplayNextSentence, which changes isTyping. A press that only completes a line
    // leaves the page number alone.
    if (!DM->isTyping) {
        ++currentPage;
        ShowPage();
    }
    DM->DisplayNextSentence();
}

// A keyboard player goes on without reaching for the mouse.
void DialogScript::OnFrame() {
    if (Input::WasPressed("NEXT")) Next();
}

void DialogScript::Skip() {
    DM->Skip();
}

void DialogScript::Close() {
    for (const Ref<DialogUI>& box : {dialogUI_Top, dialogUI_Bottom}) {
        // Emptied and hidden so that the next conversation starts without old words; each box
        // returns when its speaker first has a line.
        box->text_Script->SetText("");
        box->node->Hide();
    }
    node->Hide();
}

void DialogScript::ShowPage() {
    text_Page->SetText(PageLabel(currentPage, totalPage));
}

void DialogTrigger::Describe(Schema<DialogTrigger>& schema) {
    schema.Field("dialog", &DialogTrigger::dialog).Operation("TriggerDialog", &DialogTrigger::TriggerDialog);
}

void DialogTrigger::TriggerDialog() {
    // This plays in the script that the manager already has, so one must have been placed.
    DialogManager::Instance()->StartDialog(dialog);
}
