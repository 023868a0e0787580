#pragma once

#include "engine/scene/Component.h"

class Entity_Reward;
class Text;

// The mailbox: a row for each entry of DBHelper::postList, and the chosen one's text and reward.
class UIMESSAGE : public Component {
public:
    static void Describe(Schema<UIMESSAGE>& schema);

    void SetMessage();
    void SetDetail(int index);
    void GetReward();

private:
    void OnCreate() override;
    void OnShow() override;

    Ref<Node> tr_Parent;
    Template entity_Post;
    Ref<Node> Panel_Detail, text_NoPost;
    Ref<Node> panel_NoWords;  // stands in for the body of a letter that came without one
    Ref<Entity_Reward> entity_Reward;
    Ref<Text> text_Title, text_Desc;
    int selectedIndex = 0;
};

// One row of the mailbox.
class Entity_Post : public Component {
public:
    static void Describe(Schema<Entity_Post>& schema);

    void SetPostInfo(Ref<UIMESSAGE> mailbox, int position);
    void OnToggle(bool isOn);

private:
    Ref<UIMESSAGE> uiMessage;
    Ref<Text> text_Title, text_Expire;
    int index = 0;
};
