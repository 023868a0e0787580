#pragma once

#include "engine/scene/Component.h"

class Text;

// The hub's button of a one-time offer, with the time that it has left. The sale starts when it is first shown.
class TimeSale : public Component {
public:
    static void Describe(Schema<TimeSale>& schema);

    Ref<Text> text_Time;

private:
    void OnShow() override { ReCountTime(indexTS); }

    Task<> ReCountTime(int index);
    Routine R_CountTime(int totalSec, int targetSec);
    void OnFinishedCount();

    int indexTS = 0;
    Ref<Node> B_TS;
};
