/*
 * Shows queued toasts one at a time with a single routine. AddToastQ starts it when none runs, and
 * a running one picks up later additions by itself.
 */
#include "game/core/ui/ToastControl.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/SoundManager.h"

REGISTER_CLASS(ToastControl);

namespace {

constexpr float ToastSeconds = 2.5f;

}  // namespace

void ToastControl::Describe(Schema<ToastControl>& schema) {
    schema.Extends<UI>()
        .Field("text_Title", &ToastControl::text_Title)
        .Field("text_Desc", &ToastControl::text_Desc)
        .Operation("AddToastQ", &ToastControl::AddToastQ);
}

void ToastControl::AddToastQ(int kind, const std::string& title, const std::string& text) {
    toastQ.push({kind, title, text});
    // Toasts added during a run return here, so only the first of a run makes a sound.
    if (std::exchange(isStarted, true)) return;
    if (SDB::SM) SDB::SM->PlaySFX(Sfx::Toast);
    StartRoutine(R_Toast());
}

Routine ToastControl::R_Toast() {
    // An entry leaves the queue after its 2.5 s, so three toasts take about 7.5 s.
    for (; !toastQ.empty(); toastQ.pop()) {
        text_Title->SetText(toastQ.front().Title);
        text_Desc->SetText(toastQ.front().Desc);
        // Kind 2 sets the trigger "POP2".
        anim->SetTrigger("POP" + ToText(toastQ.front().indexToast));
        co_await RealSeconds(ToastSeconds);
    }
    isStarted = false;
}
