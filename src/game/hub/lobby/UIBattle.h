#pragma once

#include "engine/scene/Component.h"

class StackButton;

// The battle menu: an entry for each way to play, with the tutorial's locks, marks and pointers.
class UIBattle : public Component {
public:
    static void Describe(Schema<UIBattle>& schema);

    // The tab that the special menu opens on.
    void SetSpecialTabIndex(int index);

private:
    enum Entry { StoryEntry, ExtraEntry, SimulationEntry, TrainingEntry, EventEntry, TeamEntry };

    void OnShow() override;
    void SetLocks();
    void ShowPointers();
    void PointAt(Entry entry, int pointer);

    List<Ref<StackButton>> menuList;  // by Entry
};
