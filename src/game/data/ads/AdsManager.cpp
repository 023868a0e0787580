/*
 * Runs a rewarded advert from the tap to the payment. ShowAdsWithIndex notes the kind, ShowAds
 * reads the server's time, starts the advert and mutes the sound, and the listener's result leads
 * to OnAdFinished, which restores the sound and pays for a finished advert. indexReward and dt
 * carry the kind and the time across that wait, so they must not change while isShowing is set.
 * Two routines then count down from the stored time of the last advert.
 */
#include "game/data/ads/AdsManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/WorldText.h"
#include "game/core/Platform.h"
#include "game/core/hub/DateText.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/Feedback.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/camera/CenterControl.h"
#include "game/run/ui/ResultPanel.h"

REGISTER_CLASS(AdsManager);

namespace {

constexpr const char* myPlacementId = "rewardedVideo";
constexpr int RewardCredits = 30;
constexpr int CoinsPerWaveAndEnergy = 50;

// An hour never shows 60 minutes.
std::string HoursAndMinutes(int seconds) {
    constexpr int LastMinute = 59;
    // The hours are cut down and the remainder gives the minutes: 7300 seconds hold 2 hours, and
    // the other 100 seconds go to StartedMinutes.
    const int minutes = std::min(StartedMinutes(seconds % DateTime::SecondsPerHour), LastMinute);
    return fmt::format("{:02} : {:02}", seconds / DateTime::SecondsPerHour, minutes);
}

}  // namespace

void AdsManager::Describe(Schema<AdsManager>& schema) {
    schema.Operation("UserOptToWatchAd", &AdsManager::UserOptToWatchAd)
        .Operation("ShowAdsWithIndex", &AdsManager::ShowAdsWithIndex);
}

void AdsManager::OnStart() {
    Platform& platform = Platform::Get();
    // The listener holds this component's bare pointer, so OnDestroy has to take it out again.
    platform.adverts.SetListener(
        [this](const std::string&, device::Adverts::Result result) { Guard([&] { OnAdFinished(result); }); });
    platform.adverts.Initialise(platform.settings.Get("advertGameId"));
    if (SDB::GetActiveSceneIndex() == SceneIndex::Hub) InitTime();
}

void AdsManager::OnDestroy() {
    Platform::Get().adverts.SetListener({});
    // The mute is written into the player's settings, so a scene that ends during an advert must
    // put them back.
    if (SDB::dbHelper && SDB::SM) RestoreSound();
}

Task<> AdsManager::InitTime() {
    totalSec = co_await SDB::dbHelper->GetTotalSeconds();
    // A failed read leaves the last server time that was read, and the check does nothing until there is one.
    SDB::dbHelper->CheckToday();
    CountTime(AdKind::Credits);
    CountTime(AdKind::DrawKey);
}

void AdsManager::UserOptToWatchAd(int kind) {
    Feedback::Pop({.str_Title = SDB::GetLang("NOTI_TITLE"),
                   .str_Desc = SDB::GetLang(fmt::format("REWARD_AD{}", kind)),
                   .UA_OK = [this, kind] { ShowAdsWithIndex(kind); },
                   .UA_CANCEL = PopControl::Empty});
}

void AdsManager::ShowAdsWithIndex(int kind) {
    // A second tap would change the reward, and remember the muted sound as the player's setting.
    if (isShowing) return;
    indexReward = kind;
    ShowAds();
}

Task<> AdsManager::ShowAds() {
    // Returns before isShowing is set, so that the player can try again.
    if (!Platform::Get().adverts.IsReady()) co_return Feedback::Notice("잠시 후 다시 시도해주세요!");
    // Set before the first wait, because another tap can arrive while the server's time is being
    // read.
    isShowing = true;
    DBHelper& db = *SDB::dbHelper;
    co_await db.GetServerUTCAsync();
    dt = db.utcDate;
    SDB::POP->HidePop();
    Platform::Get().adverts.Show(myPlacementId);
    // Both settings are read before the mute overwrites them; read later, they would be off and
    // stay off.
    isBGM = db.GetBGM();
    isSFX = db.GetSFX();
    db.SetSFX("0");
    db.SetBGM("0");
}

void AdsManager::OnAdFinished(device::Adverts::Result result) {
    // The lock and the sound are undone whatever the result, and payment depends on Finished
    // alone.
    isShowing = false;
    RestoreSound();
    if (result == device::Adverts::Result::Failed) Log::Debug("The ad did not finish due to an error.");
    if (result != device::Adverts::Result::Finished) return;
    GrantReward();
    // Comes after the grant, because the countdown starts from the advert time that the grant has
    // just stored.
    ReCountTime(indexReward);
}

// Turns on only what was on before the advert. The exchange clears each flag, so a second call
// changes nothing.
void AdsManager::RestoreSound() {
    if (std::exchange(isSFX, false)) SDB::dbHelper->SetSFX("1");
    if (std::exchange(isBGM, false)) SDB::dbHelper->SetBGM("1");
}

void AdsManager::GrantReward() {
    DBHelper& db = *SDB::dbHelper;
    db.SetDailyMissionCompleted(MissionGroup::Daily, DailyMission::AnyAdvert, 1);
    db.SetStackMissionCompleted(MissionGroup::Achievement, Achievement::Adverts, 1);
    switch (indexReward) {
        case AdKind::Credits:
            db.SetAdsTime(AdKind::Credits, ToDateText(dt));
            db.UpdateCreditMissionSync(RewardCredits);
            break;
        case AdKind::RunCoins:
            SDB::UM->resultPanel->B_ADS->SetInteractable(false);
            // For example, wave 4 at an energy cost of 5 pays 4 x 5 x 50 = 1000 coins.
            db.UpdateCoinMissionSync(SDB::GM->LM->rewardWave * SDB::cStageInfo->energyCost * CoinsPerWaveAndEnergy);
            break;
        case AdKind::DrawKey:
            db.SetAdsTime(AdKind::DrawKey, ToDateText(dt));
            db.SetDailyMissionCompleted(MissionGroup::Daily, DailyMission::DrawAdvert, 1);
            db.UpdateItemTimeSync(Item::DrawKey, 1, true);
            break;
        case AdKind::CatnipRefresh:
            db.ResetCatnipStore();
            db.MissionTableSync(MissionGroup::Achievement);
            db.delegateRefreshUI.Fire();
            break;
        default: Log::Debug("DEFAULT REWARD");
    }
}

Task<> AdsManager::ReCountTime(int kind) {
    totalSec = co_await SDB::dbHelper->GetTotalSeconds();
    CountTime(kind);
}

void AdsManager::CountTime(int kind) {
    // This countdown writes to the centre's text, so it needs the centre to exist; the one for the
    // draw key fills a string and does not.
    if (kind == AdKind::Credits && SDB::GM && SDB::GM->CC) RestartRoutine("R_CountAdsTime0", R_CountAdsTime0());
    if (kind == AdKind::DrawKey) RestartRoutine("R_CountAdsTime2", R_CountAdsTime2());
}

Routine AdsManager::R_CountAdsTime0() {
    const Ref<CenterControl> centre = SDB::GM->CC;
    centre->textMesh_AdsTime->SetText(SDB::GetLang("ADS_LOADING"));
    centre->HideAdsObject();
    // Watched at second 10000, the target is 11800; at 10600 there are 1200 seconds left. A target
    // already reached skips the loop and shows the offer at once.
    const int target = DBHelper::GetTotalSecondsFrom(SDB::dbHelper->GetAdsTime(AdKind::Credits)) + adsPeriod0;
    for (int now = totalSec; now < target; ++now) {
        const int left = target - now;
        // More than a full period left means that the server's time is earlier than the last
        // advert, as when the read failed and gave NoServerTime.
        centre->textMesh_AdsTime->SetText(left > adsPeriod0 ? "NETWORK : ERROR" : DBHelper::ConvertTimeToString(left));
        co_await RealSeconds(1);
    }
    centre->ShowAdsObject();
}

Routine AdsManager::R_CountAdsTime2() {
    constexpr int Minute = 60;
    const int target = DBHelper::GetTotalSecondsFrom(SDB::dbHelper->GetAdsTime(AdKind::DrawKey)) + adsPeriod2;
    // Counts in whole minutes, so 90 seconds left take two waits before the text is cleared.
    for (int now = totalSec; now < target; now += Minute) {
        str_AdsTime2 = HoursAndMinutes(target - now);
        co_await RealSeconds(Minute);
    }
    str_AdsTime2.clear();
}
