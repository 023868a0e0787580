#pragma once

#include "engine/scene/Component.h"

class Toggle;
class ToggleGroup;
class UIStack;
class Widget;

// Keeps the stack of open panels, hides the hub's world behind them, and answers the back key for the whole scene.
class UIStackManager : public Component {
public:
    static void Describe(Schema<UIStackManager>& schema);
    static Ref<UIStackManager> Instance() { return InstanceOf<UIStackManager>(); }

    void AddStackUI(Ref<UIStack> panel);
    // For a menu toggle with a StackButton: on pushes its panel, off closes them all.
    void ToggleStackUI(Toggle& toggle);
    void BackStackUI();
    void CloseAllStackUI();

    void SetStackPosition(int position, float top, float bottom);
    void ToggleMainObjects(bool isOn);
    static void ApplicationEXIT();

    List<Vec2> posList;  // the top and bottom insets of each slot, from the front
    float animFadeSpeed = 3;
    float animMoveTime = 0.2f;
    List<Ref<UIStack>> stackList;  // bottom first

private:
    void OnStart() override;
    void OnFrame() override;
    void OnBackKey();
    // Takes a panel, or a button whose StackButton names one.
    void AddStackUIFrom(Node& source);
    void BringToFront(Node& panel);
    void PopTop();
    void MoveAll();

    Ref<Node> StackBlur;
    Ref<Node> panels;         // holds them all, directly or in groups
    List<Ref<Widget>> warms;  // panels whose pictures are made while they wait, so that they open at once
    Ref<ToggleGroup> toggleGroup;
};
