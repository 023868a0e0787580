/*
 * Fades a panel in or out and slides it to its slot. Both fades share one routine name, so a new
 * one replaces the old, while the slide runs beside them under its own name. All of them advance
 * once per step but measure real time, and a pause menu stops time only when its fade-in has
 * ended.
 */
#include "game/core/ui/UIStack.h"

#include "engine/ui/Widget.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/TimeScaler.h"
#include "game/core/ui/UIStackManager.h"

REGISTER_CLASS(UIStack);

namespace {

// A stack deeper than this lies flat.
constexpr int DeepestCascade = 4;

// TimeScaler shrinks the step along with the scale: at scale 0.1 a step is 0.002, and dividing
// gives 0.02 again. Scale 0 is kept out of the division.
float RealStep() {
    return Time::Scale() > 0 ? Time::Step() / Time::Scale() : Time::Step();
}

}  // namespace

void UIStack::Describe(Schema<UIStack>& schema) {
    schema.Field("isPauseMenu", &UIStack::isPauseMenu).Field("body", &UIStack::body);
}

void UIStack::ShowStackUI() {
    SDB::TS->ResumeTime();
    // A panel that is still fading out starts afresh, since it may now be about something else.
    if (IsRoutineRunning("R_Fade")) node->Hide();
    UISM = UIStackManager::Instance();
    stackCG = Get<Widget>();
    stackCG->SetOpacity(0);
    stackCG->SetInert(false);
    StartFade(R_Show());
}

void UIStack::HideStackUI() {
    // The pause menu stopped the steps that its own fade-out needs.
    if (isPauseMenu) SDB::TS->ResumeTime();
    stackCG->SetInert(true);
    StartFade(R_Hide());
}

void UIStack::StartFade(Routine fade) {
    node->Show();
    if (indexStack >= 0) RestartRoutine("R_Fade", std::move(fade));
}

int UIStack::GetConvertedIndex() const {
    const int count = UISM->stackList.Count();
    // Of three panels, index 2 gets slot 0 and index 0 gets slot 2.
    return count <= DeepestCascade && UISM->stackList.HasIndex(indexStack) ? count - 1 - indexStack : 0;
}

bool UIStack::IsOpaque() const {
    return stackCG->Opacity() >= 1;
}

void UIStack::SetCovered(bool isCovered) {
    if (body) body->SetOpacity(isCovered ? 0 : 1);
}

Routine UIStack::R_Show() {
    for (float opacity = 0; opacity < 1; opacity += RealStep() * UISM->animFadeSpeed) {
        stackCG->SetOpacity(opacity);
        co_await NextStep();
    }
    // The loop ends without setting full opacity, which IsOpaque waits for.
    stackCG->SetOpacity(1);
    if (isPauseMenu) SDB::TS->PauseTime();
}

Routine UIStack::R_Hide() {
    for (float opacity = 1; opacity > 0; opacity -= RealStep() * UISM->animFadeSpeed) {
        stackCG->SetOpacity(opacity);
        co_await NextStep();
    }
    stackCG->SetOpacity(0);
    node->Hide();
    if (isPauseMenu) SDB::TS->ResumeTime();
}

Routine UIStack::R_Move() {
    if (indexStack < 0) co_return;
    // A panel deeper than the authored slots waits in the last of them.
    const Vec2 slot = UISM->posList[std::min(GetConvertedIndex(), UISM->posList.Count() - 1)];
    // Starts from the present margins, so a slide restarted halfway does not jump.
    Vec2 insets(stackCG->margin.top, stackCG->margin.bottom);
    for (float left = UISM->animMoveTime; left > 0;) {
        left -= RealStep();
        // Blends from the last position, not from the start, so the panel moves faster than
        // linearly. With five steps the shares are 0.2, 0.4, 0.6, 0.8 and 1, and after the second
        // only 0.48 of the way is left.
        insets = Lerp(insets, slot, 1 - left / UISM->animMoveTime);
        UISM->SetStackPosition(indexStack, insets.x, insets.y);
        co_await NextStep();
    }
    UISM->SetStackPosition(indexStack, slot.x, slot.y);
}
