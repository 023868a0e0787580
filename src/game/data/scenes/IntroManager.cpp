/*
 * Drives the title screen along two tracks that run side by side: the opening with its flash, and
 * the start-up, in which the hub scene loads while the gateway signs in. CheckCurrentStatus polls
 * the start-up until both of its halves are done and then sets isReady. A touch first cuts the
 * opening short; once isReady is set, a touch releases the hub, which has been held until then.
 */
#include "game/data/scenes/IntroManager.h"

#include "engine/render/Camera.h"
#include "game/core/Platform.h"
#include "game/core/services/TimeScaler.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/scenes/LoadProgress.h"
#include "game/hub/account/UIAgree.h"

namespace {

constexpr float statusPeriod = 0.5f;
constexpr float openingSeconds = 7.6f;
constexpr float flashSpeed = 5;  // from black to white, per second
constexpr float flashEnd = 0.13f;
constexpr float startDelay = 0.3f;
constexpr int korean = 1;  // the one language whose players are asked to agree to the terms

}  // namespace

REGISTER_CLASS(IntroManager);

void IntroManager::Describe(Schema<IntroManager>& schema) {
    schema.Field("uiAgree", &IntroManager::uiAgree)
        .Field("Panel", &IntroManager::Panel)
        .Field("DigitalRain0", &IntroManager::DigitalRain0)
        .Field("DigitalRain1", &IntroManager::DigitalRain1)
        .Field("slider_Progress", &IntroManager::slider_Progress)
        .Field("text_Progress", &IntroManager::text_Progress)
        .Field("text_OnStart", &IntroManager::text_OnStart)
        .Field("introColor", &IntroManager::introColor)
        .Field("onReady", &IntroManager::onReady)
        .Operation("OnStart", &IntroManager::OnTouch);
}

void IntroManager::OnCreate() {
    SDB::InitSingleton();
    mainCam = Camera::Main();
    SetGrey(0);
    BM = BackendManager::Instance();

    // A restart can come out of the middle of a paused run, and must not carry any of it into the hub.
    Time::SetScale(1);
    Time::SetStep(TimeScaler::NormalStep);
    SDB::isCombat = false;
    SDB::dbHelper->isTalking = false;
    SDB::dbHelper->LoadInitStageInfo();
}

// Without a network nothing is started, and the retry runs this method again from the top.
// Returning before StartInitialize keeps the loading and the polling from being started twice.
void IntroManager::OnStart() {
    if (!Platform::Get().IsReachable())
        return BM->RetryManager(SDB::GetLang("NETWORK_ERROR"), [self = Ref(this)] { self->OnStart(); });
    StartInitialize();
    CallRepeating("CheckCurrentStatus", statusPeriod, statusPeriod, [this] { CheckCurrentStatus(); });
    BM->StartUp();
}

void IntroManager::StartInitialize() {
    StartRoutine(LoadAsync());
    // The flash may already have been started by a touch before a retry got through, and the
    // opening must not play over it.
    if (!isSkip) StartRoutine("R_StartIntro", R_StartIntro());
}

Routine IntroManager::LoadAsync() {
    text_OnStart->SetText(SDB::GetLangWithUIText("LOADING", text_OnStart));
    co_await Seconds(0.3f);
    // The scene loads but stays held, so the title screen remains until DelayStart releases it.
    operation = Scene::LoadHeld(SceneIndex::Hub);
    while (!ShowLoadProgress(*operation, *slider_Progress, *text_Progress)) co_await NextStep();
    isLoaded = true;
}

Routine IntroManager::R_StartIntro() {
    co_await Seconds(0.1f);
    DigitalRain0->Show();
    co_await Seconds(openingSeconds);
    StartRoutine("R_WhiteScale", R_WhiteScale());
}

// Fades the background from black to white, swaps the rain behind the white, and fades back before
// the panel appears. At 5 per second the rise takes about 0.2 seconds.
Routine IntroManager::R_WhiteScale() {
    // Set at the start and not at the end, so a touch during the flash does not begin it again.
    isSkip = true;
    float value = 0;
    do {
        SetGrey(value += flashSpeed * Time::Step());
        co_await NextStep();
    } while (value < 1);
    DigitalRain0->Hide();
    DigitalRain1->Show();
    while (value > flashEnd) {
        SetGrey(value -= flashSpeed * Time::Step());
        co_await NextStep();
    }
    // The fade stops at a grey of about 0.13, near the final colour, so this last change hardly
    // shows.
    mainCam->background = introColor;
    Panel->Show();
}

void IntroManager::SetGrey(float value) {
    mainCam->background = {value, value, value, 1};
}

void IntroManager::CheckCurrentStatus() {
    text_OnStart->SetText(BM->GetLog());
    // Sign-in and loading finish in either order, so both are checked. Until then each call only
    // refreshes the status text.
    if (!BM->CheckIntroStatus(IntroStatus::READY) || !isLoaded) return;
    SDB::isErr = false;
    isReady = true;
    text_OnStart->SetText(SDB::GetLangWithUIText("TOUCH_START", text_OnStart));
    // The poll ends itself here, so the settings below are applied and onReady fires only once.
    CancelCall("CheckCurrentStatus");
    SDB::dbHelper->SetFPS(ToText(SDB::dbHelper->GetFPS()));
    SDB::dbHelper->SetGraphic(ToText(SDB::dbHelper->GetGraphic()));
    SDB::dbHelper->InitSound();
    onReady.Fire();
}

// The first touch skips the opening if the flash has not begun, even when the game is ready. Later
// touches do nothing until isReady is set.
void IntroManager::OnTouch() {
    if (!isSkip) return SkipIntro();
    if (!isReady) return;
    // Players who have agreed before, or who use another language, go on after a short delay; the
    // others go on only through the agreement's callback.
    if (Platform::Get().preferences.Has(UIAgree::Key) || SDB::dbHelper->GetLanguage() != korean)
        CallLater("DelayStart", startDelay, [this] { DelayStart(); });
    else
        uiAgree->ShowAgree([this] { DelayStart(); });
}

void IntroManager::SkipIntro() {
    // Stopped first, because the opening would otherwise start the flash a second time when its
    // 7.6 seconds are over.
    StopRoutine("R_StartIntro");
    RestartRoutine("R_WhiteScale", R_WhiteScale());
}

// Needs the operation that LoadAsync creates, which holds because OnTouch gets here only after
// isReady, and that requires isLoaded.
void IntroManager::DelayStart() {
    operation->Release();
}
