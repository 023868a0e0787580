#pragma once

#include "base/DateTime.h"
#include "device/Adverts.h"
#include "engine/scene/Component.h"

// Offers rewarded adverts (AdKind:: in Ids.h), pays for those watched to the end, and counts down the two kinds that
// have a cool-down. In the hub it also starts the daily check, being the first to read the server's time.
class AdsManager : public Component {
public:
    static constexpr int adsPeriod0 = 1800, adsPeriod2 = 14400;

    static void Describe(Schema<AdsManager>& schema);
    static Ref<AdsManager> Instance() { return InstanceOf<AdsManager>(); }

    // The first asks the player, and the second shows the advert at once.
    void UserOptToWatchAd(int kind);
    void ShowAdsWithIndex(int kind);
    // Reads the server's time and restarts that kind's countdown.
    Task<> ReCountTime(int kind);

    // The time until the next free draw; empty when it is available.
    std::string str_AdsTime2;

private:
    void OnStart() override;
    void OnDestroy() override;
    Task<> InitTime();
    Task<> ShowAds();
    void OnAdFinished(device::Adverts::Result result);
    void RestoreSound();
    void GrantReward();

    void CountTime(int kind);
    Routine R_CountAdsTime0();
    Routine R_CountAdsTime2();

    int indexReward = -1;
    int totalSec = 0;
    DateTime dt;  // when the current advert was shown
    bool isShowing = false;
    bool isBGM = false, isSFX = false;  // the settings before the advert
};
