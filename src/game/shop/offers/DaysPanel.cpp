/*
 * Draws an attendance calendar in which each day is claimed, today's or still to come.
 * ShowDaysPanel picks the new-user chart or the ordinary one, works out today's position and hands
 * each entry its reward and status. Entries beyond the end of the chart are blanked.
 */
#include "game/shop/offers/DaysPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/shop/store/Goods.h"

REGISTER_CLASS(Entity_Days);
REGISTER_CLASS(DaysPanel);

void Entity_Days::Describe(Schema<Entity_Days>& schema) {
    schema.Field("img_icon", &Entity_Days::img_icon)
        .Field("Check0", &Entity_Days::Check0)
        .Field("Check1", &Entity_Days::Check1)
        .Field("text_Name", &Entity_Days::text_Name)
        .Field("text_Qty", &Entity_Days::text_Qty)
        .Field("anim", &Entity_Days::anim);
}

void Entity_Days::SetEntityDays(int indexReward, int indexQty, Status status) {
    img_icon->SetPicture(Goods::IconOf(indexReward));
    text_Name->SetText(SDB::GetItemTitle(indexReward));
    text_Qty->SetText(" " + AmountLabel(indexQty));
    Check0->SetShown(status == Status::Claimed);
    Check1->SetShown(status == Status::Today);
    // Only today's entry is animated; the other states differ just by their marks.
    if (status == Status::Today) anim->SetTrigger("TODAY");
}

void Entity_Days::SetBlank() {
    img_icon->SetPicture({});
    text_Name->SetText("");
    text_Qty->SetText("");
    Check0->Hide();
    Check1->Hide();
}

void DaysPanel::Describe(Schema<DaysPanel>& schema) {
    schema.Field("isNewUserEvent", &DaysPanel::isNewUserEvent).Field("daysList", &DaysPanel::daysList);
}

void DaysPanel::ShowDaysPanel() {
    using enum Entity_Days::Status;
    DBHelper& db = *SDB::dbHelper;
    const List<KVPair>& rewards = isNewUserEvent ? db.chartNewUserList : db.chart7DaysList;
    // The day count starts at 1 and positions at 0, and the remainder starts the calendar over.
    // With a cycle of 7, a count of 10 gives 9 % 7 = 2, so entries 0 and 1 are claimed and entry 2
    // is today's.
    const int today = (db.GetDays() - 1) % DBHelper::AttendanceDays;
    node->Show();
    for (int day = 0; day < daysList.Count(); ++day) {
        if (rewards.HasIndex(day))
            daysList[day]->SetEntityDays(rewards[day].key, rewards[day].value,
                                         day < today    ? Claimed
                                         : day == today ? Today
                                                        : Coming);
        else
            daysList[day]->SetBlank();
    }
}
