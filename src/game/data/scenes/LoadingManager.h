#pragma once

#include "engine/scene/Component.h"

class Slider;
class Text;

// Runs the scene that stands between the hub and a stage: it loads the scene of SDB::LoadSceneIndex and shows how far
// that has come.
class LoadingManager : public Component {
public:
    static void Describe(Schema<LoadingManager>& schema);

private:
    void OnStart() override { StartRoutine(LoadAsync()); }
    Routine LoadAsync();

    Ref<Slider> slider_Progress;
    Ref<Text> text_Progress;
};
