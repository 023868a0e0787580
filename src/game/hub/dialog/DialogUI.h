#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct SO_CharacterInfo;

// A speaker's box: a portrait that blinks and bobs, a name and a line.
class DialogUI : public Component {
public:
    static void Describe(Schema<DialogUI>& schema);

    void SetDialogUI(bool isAnimated, int speaker);
    // The box that listens is dimmed.
    void SetSpeaking(bool isSpeaking);

    Ref<Text> text_Script;

private:
    void OnStart() override;

    Picture GetTargetProfile(int frame) const;
    Routine R_BlinkProfile();
    Routine R_AnimProfile();

    Ref<Image> img_Profile;
    Ref<Text> text_Name;
    bool isBlink = false;
    const SO_CharacterInfo* so_Info = nullptr;  // of the agent who spoke here last
    int currentIndex = 0;
};
