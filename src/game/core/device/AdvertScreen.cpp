/*
 * Plays the slides against a clock that starts again at each showing. Each frame advances the
 * clock and derives the slide, slider, countdown and visible controls from it, and Close reads the
 * same clock to choose the result.
 */
#include "game/core/device/AdvertScreen.h"

#include "base/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Platform.h"

REGISTER_CLASS(AdvertScreen);

void AdvertScreen::Describe(Schema<AdvertScreen>& schema) {
    schema.Field("slideList", &AdvertScreen::slideList)
        .Field("slider_Time", &AdvertScreen::slider_Time)
        .Field("text_Time", &AdvertScreen::text_Time)
        .Field("whilePlaying", &AdvertScreen::whilePlaying)
        .Field("whenFinished", &AdvertScreen::whenFinished)
        .Field("secondsPerSlide", &AdvertScreen::secondsPerSlide)
        .Operation("Close", &AdvertScreen::Close);
}

void AdvertScreen::OnShow() {
    elapsed = 0;
    // Draws the first state at once, so nothing from an earlier showing remains visible.
    OnFrame();
}

void AdvertScreen::OnFrame() {
    elapsed = std::min(elapsed + Time::RealDelta(), Duration());
    // With three slides of 2 seconds, 4.5 seconds gives index 2. At 6 seconds the division gives
    // 3, which the limit brings back to 2.
    const int current = std::min(FloorToInt(elapsed / secondsPerSlide), slideList.Count() - 1);
    for (int i = 0; i < slideList.Count(); ++i) slideList[i]->SetShown(i == current);
    slider_Time->SetValue(elapsed / Duration());
    text_Time->SetText(ToText(CeilToInt(Duration() - elapsed)));
    whilePlaying->SetShown(elapsed < Duration());
    whenFinished->SetShown(elapsed >= Duration());
}

void AdvertScreen::Close() {
    using Result = device::Adverts::Result;
    Platform::Get().adverts.Close(elapsed >= Duration() ? Result::Finished : Result::Skipped);
}
