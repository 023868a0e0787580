#pragma once

#include "engine/scene/Component.h"

class Animator;
class Text;

// The mark of a subscription's daily reward.
class Entity_Subs : public Component {
public:
    static void Describe(Schema<Entity_Subs>& schema);

    void SetEntitySubs(bool isClaim);

private:
    Ref<Animator> anim;
};

// The days that are left of the two subscriptions.
class SubscriptionPanel : public Component {
public:
    static void Describe(Schema<SubscriptionPanel>& schema);

    void ShowDaysPanel();

private:
    static void ShowTerm(const std::string& expiry, Node& expired, Node& running, Entity_Subs& mark, Text& daysLeft);
    void OpenShopCredit();

    // 0 shows while a subscription has run out, and 1 while it runs.
    Ref<Node> Frame_7Days0, Frame_7Days1, Frame_30Days0, Frame_30Days1;
    Ref<Text> text_LeftDay7, text_LeftDay30;
    Ref<Entity_Subs> entity7, entity30;
};
