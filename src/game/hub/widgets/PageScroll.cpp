/*
 * Moves a scroll view between whole pages, by itself or after a drag. Settle starts two routines:
 * R_Auto waits and picks the next page, and R_Snap glides there and lights its dot. A drag stops
 * both through Hold, and its end calls Settle again, so the wait starts afresh.
 */
#include "game/hub/widgets/PageScroll.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

REGISTER_CLASS(PageScroll);

namespace {

constexpr float PageSeconds = 5;

}  // namespace

void PageScroll::Describe(Schema<PageScroll>& schema) {
    schema.Field("scrollRect", &PageScroll::scrollRect)
        .Field("pageList", &PageScroll::pageList)
        .Field("speed", &PageScroll::speed)
        .Field("Grid_PageDot", &PageScroll::Grid_PageDot)
        .Field("toggle_PageDot", &PageScroll::toggle_PageDot);
}

void PageScroll::OnStart() {
    std::erase_if(pageList, [](const Ref<Node>& page) { return !page->IsShown(); });
    if (pageList.empty()) return node->Hide();
    while (pageDotList.Count() < pageList.Count()) {
        pageDotList.push_back(toggle_PageDot.Create(Grid_PageDot)->Get<Toggle>());
        pageDotList.back()->SetGroup(Grid_PageDot->Get<ToggleGroup>());
    }
    scrollRect->onDragStart.Add(this, [this] { Hold(); });
    scrollRect->onDragEnd.Add(this, [this] { Settle(); });
    Settle();
}

int PageScroll::CurrentPage() {
    // With five pages, position 0.6 gives 0.6 * 4 = 2.4, so page 2, which rests at 0.5.
    return RoundToInt(scrollRect->Position() * static_cast<float>(pageList.Count() - 1));
}

float PageScroll::PositionOf(int page) const {
    // Page 0 is handled apart because a single page would divide 0 by 0.
    return page == 0 ? 0 : static_cast<float>(page) / static_cast<float>(pageList.Count() - 1);
}

void PageScroll::Hold() {
    StopAllRoutines();
}

void PageScroll::Settle() {
    // OnShow can call this while there are no dots; R_Snap needs one for its page.
    if (pageDotList.empty()) return;
    RestartRoutine("R_Auto", R_Auto());
    RestartRoutine("R_Snap", R_Snap(CurrentPage()));
}

Routine PageScroll::R_Auto() {
    while (true) {
        co_await Seconds(PageSeconds);
        // The remainder wraps the last page of five round to the first: (4 + 1) % 5 = 0.
        RestartRoutine("R_Snap", R_Snap((CurrentPage() + 1) % pageList.Count()));
    }
}

Routine PageScroll::R_Snap(int page) {
    const float start = scrollRect->Position(), target = PositionOf(page);
    const float duration = std::abs(target - start) / speed;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // smoothstep stops at 1, so a long last frame still lands exactly on the target.
        scrollRect->SetPosition(Lerp(start, target, glm::smoothstep(0.0f, duration, elapsed)));
    }
    pageDotList[page]->SetOn(true);
}
