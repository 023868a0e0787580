#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;

// One day of an attendance reward.
class Entity_Days : public Component {
public:
    enum class Status { Coming, Claimed, Today };

    static void Describe(Schema<Entity_Days>& schema);

    void SetEntityDays(int indexReward, int indexQty, Status status);
    // For a day that the chart lacks.
    void SetBlank();

private:
    Ref<Image> img_icon;
    Ref<Node> Check0, Check1;  // the marks of a claimed day and of today
    Ref<Text> text_Name, text_Qty;
    Ref<Animator> anim;
};

// The seven days of an attendance reward.
class DaysPanel : public Component {
public:
    static void Describe(Schema<DaysPanel>& schema);

    void ShowDaysPanel();

private:
    bool isNewUserEvent = false;
    List<Ref<Entity_Days>> daysList;
};
