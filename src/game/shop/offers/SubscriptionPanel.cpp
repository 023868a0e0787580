/*
 * Shows for the 7-day and the 30-day subscription whether it is running and how many days it has
 * left. ShowDaysPanel passes each expiry date with its own frames, mark and text to ShowTerm,
 * which treats both alike. OpenShopCredit closes the panel and leads to the credit shop.
 */
#include "game/shop/offers/SubscriptionPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/hub/DateText.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/shop/store/ShopScreens.h"

REGISTER_CLASS(Entity_Subs);
REGISTER_CLASS(SubscriptionPanel);

void Entity_Subs::Describe(Schema<Entity_Subs>& schema) {
    schema.Field("anim", &Entity_Subs::anim);
}

void Entity_Subs::SetEntitySubs(bool isClaim) {
    if (isClaim) anim->SetTrigger("CLAIM");
}

void SubscriptionPanel::Describe(Schema<SubscriptionPanel>& schema) {
    schema.Field("Frame_7Days0", &SubscriptionPanel::Frame_7Days0)
        .Field("Frame_7Days1", &SubscriptionPanel::Frame_7Days1)
        .Field("Frame_30Days0", &SubscriptionPanel::Frame_30Days0)
        .Field("Frame_30Days1", &SubscriptionPanel::Frame_30Days1)
        .Field("text_LeftDay7", &SubscriptionPanel::text_LeftDay7)
        .Field("text_LeftDay30", &SubscriptionPanel::text_LeftDay30)
        .Field("entity7", &SubscriptionPanel::entity7)
        .Field("entity30", &SubscriptionPanel::entity30)
        .Operation("OpenShopCredit", &SubscriptionPanel::OpenShopCredit);
}

void SubscriptionPanel::ShowDaysPanel() {
    // A second call while the panel is open does nothing, so the claim animations aren't triggered
    // again.
    if (node->IsShown()) return;
    node->Show();
    ShowTerm(SDB::dbHelper->GetDay7(), *Frame_7Days0, *Frame_7Days1, *entity7, *text_LeftDay7);
    ShowTerm(SDB::dbHelper->GetDay30(), *Frame_30Days0, *Frame_30Days1, *entity30, *text_LeftDay30);
}

void SubscriptionPanel::ShowTerm(const std::string& expiry, Node& expired, Node& running, Entity_Subs& mark,
                                 Text& daysLeft) {
    const bool isExpired = SDB::dbHelper->CheckExpireSubscription(expiry);
    expired.SetShown(isExpired);
    running.SetShown(!isExpired);
    if (isExpired) return;
    mark.SetEntitySubs(true);
    // The cast drops the started day: 60 hours left show as 2 days, and anything under 24 hours as
    // 0, although the subscription is still running.
    const int days =
        static_cast<int>(FromDateText(expiry).SecondsSince(SDB::dbHelper->utcDate) / DateTime::SecondsPerDay);
    daysLeft.SetText(fmt::format("{} {}", days, SDB::GetLangCount("DAY", days)));
}

void SubscriptionPanel::OpenShopCredit() {
    node->Hide();
    SDB::UM->uiShopCredit->OpenShopCredit();
}
