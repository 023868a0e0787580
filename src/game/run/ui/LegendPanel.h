#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;

// The tower's perk cards, shown before the first floor and after every boss floor. Each showing takes one pick.
class LegendPanel : public Component {
public:
    static void Describe(Schema<LegendPanel>& schema);

    void ShowLengendPanel();
    void ContinueLegendMode(int index);
    // Leaves the tower with what was earned.
    void EndLegendMode();

private:
    static int GetLegendIndexFromString(const std::string& perk);
    void SetCard(int index, const std::string& perk);
    void Delay_ContinueLegendMode();

    Ref<Animator> anim;
    List<Picture> iconList;
    List<Ref<Node>> cardList;
    List<Ref<Image>> imgList;
    List<Ref<Text>> textList0, textList1, textList2;  // name, level, description
    bool isPicked = false;
};
