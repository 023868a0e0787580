#include "game/hub/dialog/Frame_Guide.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/hub/Ids.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/SoundManager.h"
#include "game/hub/widgets/ClearPlace.h"

REGISTER_CLASS(Frame_Guide);

namespace {

constexpr float HighlightDelay = 0.3f;
constexpr float HighlightMargin = 6;
constexpr float TextGap = 16;
constexpr float GridStep = 24;
constexpr float EdgeMargin = 16;  // as the screens keep from the window's edges
// The pointing hand stands out of the highlight's lower right corner, as Guide_FX draws it.
constexpr Vec2 HandSize{64}, HandOffset{16, 24};
constexpr float LookAgainSeconds = 0.25f;
constexpr float ClearlyBetter = 0.75f;  // of the cost of the words' place, for them to move while nothing else does

using ClearPlace::KeptInside;

}  // namespace

void Frame_Guide::Describe(Schema<Frame_Guide>& schema) {
    schema.Field("Frmae_GuideText", &Frame_Guide::Frmae_GuideText)
        .Field("text_Guide", &Frame_Guide::text_Guide)
        .Field("rtr_FX", &Frame_Guide::rtr_FX)
        .Field("spotlight", &Frame_Guide::spotlight)
        .Field("widestText", &Frame_Guide::widestText)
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
    Frmae_GuideText->width = {};
    if (!words.empty() && Frmae_GuideText->Bounds().size.x > widestText)
        Frmae_GuideText->width = {Extent::Kind::Fixed, widestText};
    placedFor = {};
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

    // Screens settle after the highlight does, as their parts come in, so the words look again from time to time.
    const Rect highlight{center - control.size / 2.0f, control.size};
    sinceLooked += Time::RealDelta();
    if (highlight != placedFor || sinceLooked >= LookAgainSeconds) {
        PlaceWords(canvas.Shrunk({EdgeMargin, EdgeMargin, EdgeMargin, EdgeMargin}), highlight);
        placedFor = highlight;
        sinceLooked = 0;
    }
    Frmae_GuideText->CenterOn(wordsMiddle);
}

// The words go where they hide least of the screen that they speak of, nearest to the highlight, and never over the
// highlight or the hand that points at it. Once placed they move only for a place that is plainly better.
void Frame_Guide::PlaceWords(const Rect& canvas, const Rect& highlight) {
    const Vec2 size = Frmae_GuideText->Bounds().size;
    const Rect hand{highlight.End() + HandOffset - HandSize, HandSize};
    const Rect around{highlight.corner, glm::max(highlight.End(), hand.End()) - highlight.corner};

    // Just beside the highlight, or anywhere else that is freer.
    const float above = around.corner.y - TextGap - size.y / 2, below = around.End().y + TextGap + size.y / 2;
    const float left = around.corner.x - TextGap - size.x / 2, right = around.End().x + TextGap + size.x / 2;
    List<Vec2> middles;
    for (const float y : {above, below})
        for (const float x : {highlight.Center().x, around.End().x - size.x / 2, around.corner.x + size.x / 2})
            middles.push_back({x, y});
    for (const float x : {left, right}) middles.push_back({x, highlight.Center().y});
    for (float y = canvas.corner.y + size.y / 2; y <= canvas.End().y - size.y / 2; y += GridStep)
        for (float x = canvas.corner.x + size.x / 2; x <= canvas.End().x - size.x / 2; x += GridStep)
            middles.push_back({x, y});

    const List<ClearPlace::Content> content = ClearPlace::ShownContent(*node);
    const List<Rect> keepClear{around.Grown(TextGap / 2)};
    const Vec2 best = ClearPlace::LeastCovering(canvas, size, middles, highlight.Center(), content, keepClear);
    const auto cost = [&](Vec2 middle) {
        return ClearPlace::Cost(canvas, size, middle, highlight.Center(), content, keepClear);
    };
    if (highlight != placedFor || cost(best) < cost(wordsMiddle) * ClearlyBetter) wordsMiddle = best;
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
