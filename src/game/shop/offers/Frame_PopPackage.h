#pragma once

#include "engine/scene/Component.h"

class Text;

// The pop-up that offers the package of a time sale.
class Frame_PopPackage : public Component {
public:
    static void Describe(Schema<Frame_PopPackage>& schema);

    void ShowPackage(int index);
    void HidePackage();

private:
    // Copies the time sale's count once a second.
    Routine R_CopyTime();

    int indexPackage = 0;
    Ref<Text> text_Time;
};
