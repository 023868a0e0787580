#pragma once

#include <memory>

#include "engine/scene/Component.h"

class BackendManager;
class Camera;
class SceneLoad;
class Slider;
class Text;
class UIAgree;

// Runs the title screen. While the opening plays, the gateway signs the player in and the hub loads behind it; once
// both are done, a touch opens the hub.
class IntroManager : public Component {
public:
    static void Describe(Schema<IntroManager>& schema);

    // Skips the opening, or starts the game when it is ready.
    void OnTouch();
    bool IsReady() const { return isReady; }

private:
    void OnCreate() override;
    void OnStart() override;
    void StartInitialize();
    void CheckCurrentStatus();
    void SkipIntro();
    void DelayStart();
    void SetGrey(float value);
    Routine LoadAsync();
    Routine R_StartIntro();
    Routine R_WhiteScale();

    Ref<UIAgree> uiAgree;
    Ref<Node> Panel;
    Ref<Node> DigitalRain0, DigitalRain1;  // before and after the flash
    Ref<Slider> slider_Progress;
    Ref<Text> text_Progress;
    Ref<Text> text_OnStart;
    Color introColor = Color::FromBytes(29, 30, 43);
    Event onReady;

    Ref<Camera> mainCam;
    Ref<BackendManager> BM;
    std::shared_ptr<SceneLoad> operation;
    bool isLoaded = false;
    bool isReady = false;
    bool isSkip = false;  // the flash has begun
};
