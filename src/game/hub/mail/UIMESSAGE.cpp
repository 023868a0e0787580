/*
 * Lists the letters in DBHelper::postList and claims the reward of the chosen one. Rows and
 * selection are known by their position in that list, not by a letter's identity, so SetMessage
 * rebuilds the rows whenever the list is refreshed. A row that is switched on calls SetDetail,
 * which records the position that GetReward later uses.
 */
#include "game/hub/mail/UIMESSAGE.h"

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/Entity_Reward.h"
#include "game/hub/top/UITOP.h"

REGISTER_CLASS(UIMESSAGE);
REGISTER_CLASS(Entity_Post);

void UIMESSAGE::Describe(Schema<UIMESSAGE>& schema) {
    schema.Field("tr_Parent", &UIMESSAGE::tr_Parent)
        .Field("entity_Post", &UIMESSAGE::entity_Post)
        .Field("Panel_Detail", &UIMESSAGE::Panel_Detail)
        .Field("text_NoPost", &UIMESSAGE::text_NoPost)
        .Field("entity_Reward", &UIMESSAGE::entity_Reward)
        .Field("text_Title", &UIMESSAGE::text_Title)
        .Field("text_Desc", &UIMESSAGE::text_Desc)
        .Field("panel_NoWords", &UIMESSAGE::panel_NoWords)
        .Operation("GetReward", &UIMESSAGE::GetReward);
}

void UIMESSAGE::OnCreate() {
    SDB::dbHelper->delegateRefreshPost.Add(this, [this] { SetMessage(); });
}

void UIMESSAGE::OnShow() {
    SDB::UM->UITop->SetMarkMessage(false);
    SetMessage();
}

void UIMESSAGE::SetMessage() {
    const int count = SDB::dbHelper->postList.Count();
    // The open detail belongs to the old list, where its position may have meant another letter,
    // so it closes until a row is chosen again.
    Panel_Detail->Hide();
    tr_Parent->DestroyChildren();
    text_NoPost->SetShown(count == 0);
    for (int index = 0; index < count; ++index)
        entity_Post.Create(tr_Parent)->Get<Entity_Post>()->SetPostInfo(this, index);
}

void UIMESSAGE::SetDetail(int index) {
    const PostInfo& post = SDB::dbHelper->postList[index];
    selectedIndex = index;
    text_Title->SetText(post.title);
    text_Desc->SetText(post.desc);
    const bool hasWords = post.desc.find_first_not_of(" \t\r\n") != std::string::npos;
    text_Desc->node->SetShown(hasWords);
    panel_NoWords->SetShown(!hasWords);
    // The key arrives as text and has to hold a resource number. The quantity is fixed, so it
    // serves as both minimum and maximum.
    entity_Reward->SetEntity(ToInt(post.reward_Key), post.reward_Qty, post.reward_Qty, false);
    Panel_Detail->Show();
}

void UIMESSAGE::GetReward() {
    // The letter's group decides which backend call claims it. Both take the position in postList,
    // so the selection has to match the current list.
    if (SDB::dbHelper->postList[selectedIndex].group == PostInfo::FromOperators)
        SDB::BM->ClaimAdminPost(selectedIndex);
    else
        SDB::BM->ClaimRankingReward(selectedIndex);
}

void Entity_Post::Describe(Schema<Entity_Post>& schema) {
    schema.Field("text_Title", &Entity_Post::text_Title)
        .Field("text_Expire", &Entity_Post::text_Expire)
        .Operation("OnToggle", &Entity_Post::OnToggle);
}

void Entity_Post::SetPostInfo(Ref<UIMESSAGE> mailbox, int position) {
    const PostInfo& post = SDB::dbHelper->postList[position];
    uiMessage = mailbox;
    index = position;
    node->SetName(ToText(position));
    // The group is searched for among the parents, which works because SetMessage creates the row
    // under tr_Parent before calling this.
    Get<Toggle>()->SetGroup(node->GetInParents<ToggleGroup>());
    text_Title->SetText(post.title);
    text_Expire->SetText(Replaced(SDB::GetLang("MAIL_EXPIRES"), "{0}", post.expire));
}

void Entity_Post::OnToggle(bool isOn) {
    // Choosing another row also switches the old one off, and that report must not reopen the old
    // letter.
    if (isOn) uiMessage->SetDetail(index);
}
