/*
 * Shows one tab of the special menu at a time, with the ticket that the tab uses. SetIndexTab only
 * records a tab; OnShow then switches its toggle on, and TabControl swaps the visible list, the
 * ticket and the animation. The index persists between visits unless it is set again.
 */
#include "game/hub/lobby/UISpecial.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/dialog/Pointers.h"

REGISTER_CLASS(UISpecial);

namespace {

// Indexed by tab. The team tab, 2, lies past the end and so has no ticket.
const List<int> TicketOfTab{Item::TrainingTicket, Item::EventTicket};
constexpr int CrushBoxButton = 0, TowerButton = 4;

}  // namespace

void UISpecial::Describe(Schema<UISpecial>& schema) {
    schema.Extends<UI>()
        .Field("img_Ticket", &UISpecial::img_Ticket)
        .Field("specialTabList", &UISpecial::specialTabList)
        .Field("specialSVList", &UISpecial::specialSVList)
        .Field("Training_ButtonList", &UISpecial::Training_ButtonList)
        .Operation("SetIndexTab", &UISpecial::SetIndexTab)
        .Operation("TabControl", &UISpecial::TabControl);
}

void UISpecial::OnShow() {
    // The chosen tab may still be on from the last visit; switching it off first makes the next
    // line a real change.
    for (const Ref<Toggle>& tab : specialTabList) tab->SetOn(false);
    specialTabList[indexTab]->SetOn(true);
    PointIfDue({GuideMission::Tower}, Pointer::Tower, Training_ButtonList[TowerButton]);
    PointIfDue({GuideMission::Shop}, Pointer::CrushBox, Training_ButtonList[CrushBoxButton]);
}

void UISpecial::TabControl(Toggle& tab) {
    // The tab being left also reports here, and must not overwrite indexTab.
    if (!tab.IsOn()) return;
    indexTab = specialTabList.IndexOf(&tab);
    for (int index = 0; index < specialSVList.Count(); ++index) specialSVList[index]->SetShown(index == indexTab);
    ShowTicket();
    anim->SetTrigger("SHOW");
}

void UISpecial::ShowTicket() {
    img_Ticket->node->SetShown(TicketOfTab.HasIndex(indexTab));
    // Without this return, a tab that has no ticket would index past the end of TicketOfTab.
    if (!TicketOfTab.HasIndex(indexTab)) return;
    const int ticket = TicketOfTab[indexTab];
    img_Ticket->SetPicture(SDB::dbHelper->dicResources.At(ticket)->icon);
    img_Ticket->node->GetInChildren<Text>()->SetText(AmountLabel(SDB::dbHelper->GetInvenQty(ticket)));
}
