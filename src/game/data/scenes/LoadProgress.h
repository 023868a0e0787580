#pragma once

#include "base/Format.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Shows how far a scene's load has come, and tells whether it is complete.
inline bool ShowLoadProgress(const SceneLoad& load, Slider& slider, Text& text) {
    // In whole percent, so that the number does not flicker through its decimals.
    const int percent = FloorToInt(Clamp01(load.Progress()) * 100);
    slider.SetValue(percent / 100.0f);
    text.SetText(ToText(percent) + "%");
    return load.IsReady();
}
