#include "game/hub/dialog/Frame_Guide.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/hub/Ids.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/SoundManager.h"

REGISTER_CLASS(Frame_Guide);

namespace {

constexpr float HighlightDelay = 0.3f;
constexpr float HighlightMargin = 6;
constexpr float TextGap = 48;

// The place nearest to `center` at which something of this size lies wholly on the canvas.
Vec2 KeptInside(const Rect& canvas, Vec2 center, Vec2 size) {
    return glm::min(glm::max(center, canvas.corner + size / 2.0f), canvas.End() - size / 2.0f);
}

}  // namespace

void Frame_Guide::Describe(Schema<Frame_Guide>& schema) {
    schema.Field("Frmae_GuideText", &Frame_Guide::Frmae_GuideText)
        .Field("text_Guide", &Frame_Guide::text_Guide)
        .Field("rtr_FX", &Frame_Guide::rtr_FX)
        .Field("spotlight", &Frame_Guide::spotlight)
        .Operation("OnPointerDown", &Frame_Guide::OnPointerDown);
}

void Frame_Guide::OnShow() {
    if (SDB::SM) SDB::SM->PlaySFX(Sfx::Toast);
}

void Frame_Guide::OnShow(int indexGuide, Ref<Node> target) {
    actionObject = target;
    rtr_FX->node->Hide();
    node->Show();
    const std::string words = SDB::GetLang("GUIDE" + ToText(indexGuide));
    text_Guide->SetText(words);
    Frmae_GuideText->node->SetShown(!words.empty());
    CancelCall("DelayShowFX");
    CallLater("DelayShowFX", HighlightDelay, [this] { DelayShowFX(); });
}

void Frame_Guide::DelayShowFX() {
    rtr_FX->node->Show();
}

// Screens slide in and the window can change its size, so the highlight follows its control. It stays within reach
// whatever the control does, since nothing else can be touched.
void Frame_Guide::OnLateFrame() {
    if (!actionObject || !actionObject->IsActive()) {
        if (rtr_FX->node->IsShown()) node->Hide();
        return;
    }
    const Rect canvas = Get<Widget>()->Bounds();
    const Rect control = actionObject->GetInChildren<Widget>()->Bounds().Grown(HighlightMargin);
    const Vec2 center = KeptInside(canvas, control.Center(), control.size);
    for (const Ref<Widget>& frame : {rtr_FX, spotlight}) {
        frame->SetSize(control.size);
        frame->CenterOn(center);
    }

    const Vec2 textSize = Frmae_GuideText->Bounds().size;
    const float side = center.y > canvas.Center().y ? -1 : 1;
    const float distance = (control.size.y + textSize.y) / 2 + TextGap;
    Frmae_GuideText->CenterOn(KeptInside(canvas, center + Vec2(0, side * distance), textSize + TextGap));
}

void Frame_Guide::OnPointerDown() {
    node->Hide();
    const Ref<Node> target = actionObject;  // pressing it may point at the next
    if (const Ref<Button> button = target->GetInChildren<Button>(); button && !target->Get<Toggle>())
        return button->Click();
    const Ref<Toggle> toggle = target->GetInChildren<Toggle>();
    toggle->SetOn(false);
    toggle->SetOn(true);
}
