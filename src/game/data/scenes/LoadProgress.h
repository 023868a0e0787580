#pragma once

#include "base/Format.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Shows how far a scene's load has come, and tells whether it is complete.
inline bool ShowLoadProgress(const SceneLoad& load, Slider& slider, Text& text) {
    const float progress = Clamp01(load.Progress() / SceneLoad::Built);
    slider.SetValue(progress);
    text.SetText(ToText(progress * 100) + "%");
    return progress >= 1;
}
