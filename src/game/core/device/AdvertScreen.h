#pragma once

#include "engine/scene/Component.h"

class Slider;
class Text;

// The game's advert for itself: a few slides, in real time. Closing it after the last one earns the reward, and closing
// it before skips it.
class AdvertScreen : public Component {
public:
    static void Describe(Schema<AdvertScreen>& schema);

    void Close();

private:
    void OnShow() override;
    void OnFrame() override;
    float Duration() const { return secondsPerSlide * slideList.Count(); }

    List<Ref<Node>> slideList;
    Ref<Slider> slider_Time;
    Ref<Text> text_Time;
    Ref<Node> whilePlaying, whenFinished;
    float secondsPerSlide = 2;
    float elapsed = 0;
};
