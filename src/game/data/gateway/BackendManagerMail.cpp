// The mailbox and coupons.

#include "base/Format.h"
#include "base/Log.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/Feedback.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/gateway/Wire.h"
#include "game/hub/UIManager.h"
#include "game/hub/top/UITOP.h"

using backend::Answer;
using backend::Json;
using backend::Requests::Mailbox;
namespace Requests = backend::Requests;

namespace {

void Notify(const std::string& key) {
    Feedback::Notice(SDB::GetLang(key));
}

// An answer may arrive in a scene that has no top bar.
Ref<UITOP> TopBar() {
    return SDB::UM ? SDB::UM->UITop : nullptr;
}

std::string ItemKey(const Json& goods) {
    return ColumnText(goods.at("item").at("M").at("key"));
}

int ItemCount(const Json& goods) {
    return ToInt(ColumnText(goods.at("itemCount")));
}

// Empty from a server that made the claim as it answered, as servers did before claims waited for their saves.
std::string ClaimOf(const Answer& answer) {
    return answer.value.contains("claim") ? answer.value.at("claim").dump() : "";
}

PostInfo ReadPost(const Json& post, int group) {
    const Row row = JsonDataToDic(post);
    PostInfo info{group,         row.At("inDate"), row.At("title"), row.At("content"), row.At("expirationDate"),
                  ItemKey(post), ItemCount(post)};
    if (group == PostInfo::RankingReward) {  // the service writes these with text keys
        info.title = SDB::GetLang(info.title);
        info.desc = Replaced(SDB::GetLang(info.desc), "{0}", row.At("rank"));
    }
    return info;
}

// A post that is claimed, while the save that makes the claim is still owed, has left the mailbox already.
void AddPost(PostInfo post) {
    if (!SDB::dbHelper->IsClaimHeld("post", post.indate)) SDB::dbHelper->postList.push_back(std::move(post));
}

// The post is claimed by the save of its goods, so a save that fails for good leaves it in the mailbox.
Task<> Claim(PostInfo post) {
    DBHelper& data = *SDB::dbHelper;
    const Tables tables = {Table::INVEN, Table::MONEY};
    if (!co_await data.LoadOrReport(tables)) co_return;

    const Mailbox mailbox = post.group == PostInfo::RankingReward ? Mailbox::RankingRewards : Mailbox::Operators;
    const Answer answer = co_await data.WithSyncPanel(Ask(Requests::ClaimPost(mailbox, post.indate)));
    if (!answer.IsSuccess()) co_return Notify("NETWORK_TITLE");
    Log::Debug("{}", answer.value.dump());
    const int index = ToInt(ItemKey(answer.value));
    if (data.HoldClaim(ClaimOf(answer), DBHelper::TableOf(index))) {
        data.UpdateResource(index, ItemCount(answer.value));
        co_await data.SaveOrReport(tables);
    }

    std::erase_if(data.postList, [&](const PostInfo& other) { return other.indate == post.indate; });
    data.delegateRefreshPost.Fire();
    if (TopBar()) TopBar()->SetMoney();
}

}  // namespace

Task<> BackendManager::GetAdminPost() {
    const Answer answer = co_await Ask(Requests::ListPosts(Mailbox::Operators));
    if (!answer.IsSuccess()) co_return Notify("NETWORK_TITLE");
    if (TopBar()) TopBar()->SetMarkMessage(false);
    SDB::dbHelper->postList.clear();
    for (const Json& post : AnsweredRows(answer)) AddPost(ReadPost(post, PostInfo::FromOperators));
    co_await GetRankingRewardList();
}

Task<> BackendManager::GetRankingRewardList() {
    const Answer answer = co_await Ask(Requests::ListPosts(Mailbox::RankingRewards));
    if (!answer.IsSuccess()) co_return Notify("NETWORK_TITLE");
    List<PostInfo>& posts = SDB::dbHelper->postList;
    std::erase_if(posts, [](const PostInfo& post) { return post.group == PostInfo::RankingReward; });
    for (const Json& post : AnsweredRows(answer)) AddPost(ReadPost(post, PostInfo::RankingReward));
    if (TopBar()) TopBar()->SetMarkMessage(!posts.empty());
}

Task<> BackendManager::ClaimPost(int position) {
    if (isClaiming || !SDB::dbHelper->postList.HasIndex(position)) co_return;
    isClaiming = true;
    co_await Claim(SDB::dbHelper->postList[position]);
    isClaiming = false;
}

Task<> BackendManager::CheckCoupon(std::string code) {
    const Answer answer =
        co_await SDB::dbHelper->WithSyncPanel(Ask(Requests::RedeemCoupon(std::string(Trimmed(code)))));
    Log::Debug("{} : {}", answer.status, answer.message);
    if (answer.IsSuccess())
        SDB::dbHelper->RedeemCreditSync(answer.value.at("itemsCount"), ClaimOf(answer));
    else
        Notify("COUPON");
}
