/*
 * Fills one shared dialog from a PopInfo and shows it, replacing what was there. A click on a
 * button first starts the close and then runs the button's action. The close makes the dialog
 * inert at once and hides it after 0.3 s of game time, unless another Pop comes first.
 */
#include "game/core/ui/PopControl.h"

#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/SoundManager.h"

REGISTER_CLASS(PopControl);

namespace {

constexpr float ClosingSeconds = 0.3f;

}  // namespace

void PopControl::Describe(Schema<PopControl>& schema) {
    schema.Field("dialog", &PopControl::dialog)
        .Field("anim", &PopControl::anim)
        .Field("img_Background", &PopControl::img_Background)
        .Field("img_icon", &PopControl::img_icon)
        .Field("text_Title", &PopControl::text_Title)
        .Field("text_Desc", &PopControl::text_Desc)
        .Field("button_OK", &PopControl::button_OK)
        .Field("button_CANCEL", &PopControl::button_CANCEL)
        .Field("button_RETRY", &PopControl::button_RETRY)
        .Field("button_RESTART", &PopControl::button_RESTART)
        .Operation("HidePop", &PopControl::HidePop);
}

void PopControl::Pop(const PopInfo& request) {
    ++count;
    // A close still waiting would otherwise hide the new pop-up and reset its count.
    StopRoutine("R_Hide");
    isClosing = false;
    if (!request.sprite_Background.empty()) img_Background->SetPicture(request.sprite_Background);
    if (!request.sprite_icon.empty()) img_icon->SetPicture(request.sprite_icon);
    text_Title->SetText(request.str_Title);
    text_Desc->SetText(request.str_Desc);
    Bind(*button_OK, request.UA_OK);
    Bind(*button_CANCEL, request.UA_CANCEL);
    Bind(*button_RETRY, request.UA_RETRY);
    Bind(*button_RESTART, request.UA_RESTART);

    // Undoes what R_Hide did, since the dialog is reused.
    dialog->SetInert(false);
    dialog->node->Show();
    anim->SetBool("isOpen", true);
    if (SDB::SM) SDB::SM->PlaySFX(Sfx::PopUp);
}

void PopControl::Ask(const std::string& question, PopInfo::Action onOK, PopInfo::Action onCancel) {
    Pop({.str_Title = SDB::GetLang("NOTI_TITLE"),
         .str_Desc = question,
         .UA_OK = std::move(onOK),
         .UA_CANCEL = std::move(onCancel)});
}

void PopControl::Bind(Button& button, const PopInfo::Action& action) {
    button.node->SetShown(action != nullptr);
    // Otherwise a click would also run the actions of earlier pop-ups.
    button.onClick.RemoveListeners();
    if (!action) return;
    button.onClick.Add(this, [this, action] {
        // The order matters when the action opens another pop-up: its Pop cancels this close. The
        // other way round, HidePop would close the new one.
        HidePop();
        action();
    });
}

void PopControl::HidePop() {
    // A hidden dialog has nothing to close. A second call during the close starts its wait again.
    if (dialog->node->IsActive()) RestartRoutine("R_Hide", R_Hide());
}

void PopControl::Empty() {
    Log::Debug("JUST POP CLOSE");
}

Routine PopControl::R_Hide() {
    isClosing = true;
    dialog->SetInert(true);
    anim->SetBool("isOpen", false);
    co_await Seconds(ClosingSeconds);
    dialog->node->Hide();
    count = 0;
    isClosing = false;
}
