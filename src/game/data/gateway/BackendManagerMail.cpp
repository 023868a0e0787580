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

// The tables come first: once the server has handed the goods out, nothing may keep them from being granted.
Task<> Claim(PostInfo post) {
    DBHelper& data = *SDB::dbHelper;
    const Tables tables = {Table::INVEN, Table::MONEY};
    if (!co_await data.LoadOrReport(tables)) co_return;

    const Mailbox mailbox = post.group == PostInfo::RankingReward ? Mailbox::RankingRewards : Mailbox::Operators;
    const Answer answer = co_await data.WithSyncPanel(Ask(Requests::ClaimPost(mailbox, post.indate)));
    if (!answer.IsSuccess()) co_return Notify("NETWORK_TITLE");
    Log::Debug("{}", answer.value.dump());
    data.UpdateResource(ToInt(ItemKey(answer.value)), ItemCount(answer.value));
    co_await data.SaveOrReport(tables);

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
    for (const Json& post : AnsweredRows(answer))
        SDB::dbHelper->postList.push_back(ReadPost(post, PostInfo::FromOperators));
    co_await GetRankingRewardList();
}

Task<> BackendManager::GetRankingRewardList() {
    const Answer answer = co_await Ask(Requests::ListPosts(Mailbox::RankingRewards));
    if (!answer.IsSuccess()) co_return Notify("NETWORK_TITLE");
    List<PostInfo>& posts = SDB::dbHelper->postList;
    std::erase_if(posts, [](const PostInfo& post) { return post.group == PostInfo::RankingReward; });
    for (const Json& post : AnsweredRows(answer)) posts.push_back(ReadPost(post, PostInfo::RankingReward));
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
        SDB::dbHelper->UpdateCreditSync(answer.value.at("itemsCount"));
    else
        Notify("COUPON");
}
