/*
 * Runs a slot machine's roll from payment to winnings, and also serves as an item's info panel.
 * ShowSlots gets the symbols, counts them into ResultList and has PayRoll settle everything in one
 * trade before it starts the animation. From there the operations called by the clips stop the
 * reels and show the win, using re_SlotList by reel and ResultList by symbol. Played out, skipped
 * or unsaved, a roll ends in OnShowFrameReward, which resets the machine and lists the winnings.
 */
#include "game/hub/items/UIProb.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/records/SO_Resources.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/Entity_Reward.h"
#include "game/hub/items/Frame_Next.h"
#include "game/hub/top/UITOP.h"
#include "game/shop/store/Goods.h"
#include "game/shop/store/ShopScreens.h"

REGISTER_CLASS(UIProb);

namespace {

constexpr float WinSeconds = 1.5f, RewardRowSeconds = 0.2f;

// What a symbol pays by how often it came up: credits, or so many of the item.
constexpr std::array CreditPayouts{0, 50, 200, 1000};
// Indexed by the count, so place 0 is a filler. Both tables have the same length, as GetResultQty
// refers to either by one array type.
constexpr std::array ItemPayouts{0, 1, 5, 40};

// Sits on a reel, and hands the event of its clip to the machine.
class Slots : public Component {
public:
    static void Describe(Schema<Slots>& schema) {
        schema.Operation("ShowSlotsResultFinish", &Slots::ShowSlotsResultFinish);
    }

private:
    void ShowSlotsResultFinish(int reel) { node->GetInParents<UIProb>()->ShowSlotsResultFinish(reel); }
};
REGISTER_CLASS(Slots);

}  // namespace

void UIProb::Describe(Schema<UIProb>& schema) {
    schema.Field("isEvent", &UIProb::isEvent)
        .Field("B_Roll", &UIProb::B_Roll)
        .Field("B_Close", &UIProb::B_Close)
        .Field("B_Skip", &UIProb::B_Skip)
        .Field("iconList", &UIProb::iconList)
        .Field("animList", &UIProb::animList)
        .Field("RewardList", &UIProb::RewardList)
        .Field("frame_Next", &UIProb::frame_Next)
        .Field("anim", &UIProb::anim)
        .Field("AS", &UIProb::AS)
        .Field("Frame_Reward", &UIProb::Frame_Reward)
        .Field("C_Reward", &UIProb::C_Reward)
        .Field("entity_Reward", &UIProb::entity_Reward)
        .Field("img_Icon", &UIProb::img_Icon)
        .Field("text_ResourceTitle", &UIProb::text_ResourceTitle)
        .Field("text_ResourceInfo", &UIProb::text_ResourceInfo)
        .Operation("ShowSlots", &UIProb::ShowSlots)
        .Operation("OnStartRoll", &UIProb::OnStartRoll)
        .Operation("OnFinishRoll", &UIProb::OnFinishRoll)
        .Operation("ShowSlotsResult", &UIProb::ShowSlotsResult)
        .Operation("ShowWinEffect", &UIProb::ShowWinEffect)
        .Operation("SkipSlots", &UIProb::SkipSlots)
        .Operation("OnHideFrameReward", &UIProb::OnHideFrameReward);
}

void UIProb::ShowResourcesInfo(int index) {
    const SO_Resources& item = *SDB::dbHelper->dicResources.At(index);
    node->Show();
    img_Icon->SetPicture(item.icon);
    text_ResourceTitle->SetText(SDB::GetLang(item.Desc));
    text_ResourceInfo->SetText(fmt::format("{}\r\n{}\r\n\r\n{}\r\n{}", SDB::GetLang("ITEM_USEINFO"),
                                           SDB::GetLang(item.Info_Use), SDB::GetLang("ITEM_GETINFO"),
                                           SDB::GetLang(item.Info_Get)));
}

// ---- The roll

void UIProb::OnShow() {
    if (B_Roll) OnInitRoll();
}

void UIProb::OnInitRoll() {
    SetButtonsOn(true);
    // A visible skip button is also the sign of a roll being played out, which OnHide reads.
    B_Skip->node->Hide();
    Frame_Reward->Hide();
    anim->Rebind();
    for (const Ref<Animator>& reel : animList) reel->Rebind();
    for (const Ref<Image>& symbol : iconList) symbol->node->Hide();
}

void UIProb::SetButtonsOn(bool isOn) {
    B_Roll->SetInteractable(isOn);
    B_Close->SetInteractable(isOn);
}

Task<> UIProb::ShowSlots() {
    DBHelper& db = *SDB::dbHelper;
    // Both buttons go off before the first wait, so that no second tap on either gets through
    // while the roll is fetched and paid.
    SetButtonsOn(false);
    const std::optional<List<KVPair>> symbols = co_await db.Slots(isEvent);
    if (!symbols) {
        db.ShowSyncManagerLoadFail();
        co_return SetButtonsOn(true);
    }
    re_SlotList = *symbols;
    // PayRoll reads ResultList, so it must be filled before the trade.
    ResultList = CheckSlotsResult(re_SlotList);
    const DBHelper::Traded traded = co_await db.Trade(this, [this](Tables&) { return PayRoll(); }, /*isSurprise=*/true);
    if (traded == DBHelper::Traded::No) co_return SetButtonsOn(true);

    if (frame_Next) frame_Next->SetFrameNext();
    SDB::UM->uiShopSlot->CheckEventStack();
    // The winnings wait behind the pop-up that offers to save them again.
    if (traded == DBHelper::Traded::Unsaved) co_return OnShowFrameReward();
    B_Skip->node->Show();
    anim->SetTrigger("START");
    AS->Play();
}

bool UIProb::PayRoll() {
    DBHelper& db = *SDB::dbHelper;
    if (!Goods::Pay({Item::Credit, RollPrice})) return false;
    // Reached only once the price is paid. The stack reward comes when the count is a multiple of
    // 70, such as 70 or 140.
    if (db.SetEvent(isEvent) % RollsPerStack == 0) ClaimStackReward(isEvent);
    for (const auto [key, count] : ResultList) {
        if (key == Item::Credit)
            db.RewardCredit(GetResultQty(key, count));
        else
            Goods::Grant({key, GetResultQty(key, count)}, false);
    }
    return true;
}

void UIProb::ClaimStackReward(int stack) {
    const List<KVPair>& rewards = SDB::dbHelper->chartEventSlotList;
    if (rewards.HasIndex(stack)) Goods::Grant(rewards[stack]);
}

List<KVPair> UIProb::CheckSlotsResult(const List<KVPair>& symbols) {
    List<KVPair> result;
    // Symbols A, B, B first give A once; then B twice goes in front of it, and the second B finds
    // its entry there already, which leaves B 2, A 1. ShowWinEffect relies on a repeated symbol
    // being the first entry.
    for (const KVPair& symbol : symbols) {
        const KVPair entry{symbol.key, static_cast<int>(std::ranges::count(symbols, symbol.key, &KVPair::key))};
        if (!result.Contains(entry)) result.insert(entry.value > 1 ? result.begin() : result.end(), entry);
    }
    return result;
}

int UIProb::GetResultQty(int key, int count) {
    const std::array<int, 4>& payouts = key == Item::Credit ? CreditPayouts : ItemPayouts;
    // A count outside the table pays nothing: an item seen 3 times pays 40, seen 4 times 0.
    return count >= 0 && count < std::ssize(payouts) ? payouts[count] : 0;
}

// ---- The reels

void UIProb::OnStartRoll() {
    SDB::ShuffleList(randList);
    anim->SetTrigger("ROLL");
}

void UIProb::OnFinishRoll() {
    anim->SetTrigger("FINISH");
}

void UIProb::ShowSlotsResult(int turn) {
    // The turn is a place in the order drawn by OnStartRoll, not a reel: with 2, 0, 1 the first
    // turn triggers reel 2.
    animList[randList[turn]]->SetTrigger("FX");
}

void UIProb::ShowSlotsResultFinish(int reel) {
    // Shards take the picture at their distance from the first shard; an index beyond the list, as
    // the credit's has to be, takes the last picture.
    iconList[reel]->SetPicture(RewardList[std::min(re_SlotList[reel].key - Item::AgentPiece, RewardList.Count() - 1)]);
    iconList[reel]->node->Show();
}

void UIProb::ShowWinEffect() {
    const auto [key, indexWin] = ResultList[0];
    // Here `indexWin` is how often the first symbol came up. At 1 no win is played, but the
    // winnings still follow, as a single symbol pays too.
    if (indexWin > 1) {
        anim->SetTrigger(indexWin == 2 ? "WIN2" : "WIN3");
        for (int reel = 0; reel < animList.Count(); ++reel)
            if (re_SlotList[reel].key == key) animList[reel]->SetTrigger("WIN");
    }
    CallLater("OnShowFrameReward", WinSeconds, [this] { OnShowFrameReward(); });
}

void UIProb::SkipSlots() {
    AS->Stop();
    // A call still pending from ShowWinEffect would show the winnings a second time.
    CancelCall("OnShowFrameReward");
    OnShowFrameReward();
}

// ---- The winnings

void UIProb::OnShowFrameReward() {
    // The reset has to come first, as it hides the reward frame that is shown next.
    OnInitRoll();
    Frame_Reward->Show();
    RestartRoutine("R_AnimRewardList", R_AnimRewardList());
    SDB::dbHelper->delegateRefreshUI.Fire();
}

// A machine that is closed in mid-roll never comes to its winnings, which are paid all the same.
void UIProb::OnHide() {
    if (B_Skip && B_Skip->node->IsShown()) SDB::UM->UITop->SetMoney();
}

Routine UIProb::R_AnimRewardList() {
    // Goes through a copy, since a new roll may replace ResultList while this waits between rows.
    for (const auto [key, count] : List<KVPair>(ResultList)) {
        const int qty = GetResultQty(key, count);
        entity_Reward.Create(C_Reward)->Get<Entity_Reward>()->SetEntity(key, qty, qty, false);
        co_await RealSeconds(RewardRowSeconds);
    }
}

void UIProb::OnHideFrameReward() {
    // Stopped first, or the routine could go on adding rows after they are cleared.
    StopRoutine("R_AnimRewardList");
    C_Reward->DestroyChildren();
    Frame_Reward->Hide();
}
