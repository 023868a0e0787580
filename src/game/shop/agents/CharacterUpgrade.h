#pragma once

#include "engine/scene/Component.h"

class Anim_FX;
class Button;
class Entity_Resource;
class Image;
class Text;
struct CharacterData;

// Raises the selected agent's rank, showing the current one beside the next.
class CharacterUpgrade : public Component {
public:
    static void Describe(Schema<CharacterUpgrade>& schema);

    void SetCharacterUpgrade();
    Task<> OnUpgrade();

private:
    // The texts that describe one rank.
    struct Column {
        static void Describe(Schema<Column>& schema);
        void SetRankText(int rank) const;
        void SetStatsText(const CharacterData& base, const CharacterData& row) const;

        Ref<Text> text_RANK, text_ATK, text_DEF, text_CRI, text_VITAL, text_REGEN, text_ASPEED;
    };

    void OnShow() override;
    void OnHide() override;
    void DelayRefreshUI();

    Column current, next;
    Ref<Image> img_ProfileRankCurrent, img_ProfileRankCurrentFrame;
    Ref<Anim_FX> anim_FX_Current;
    List<Picture> rankFrameList;
    Ref<Button> button_Upgrade;
    Ref<Node> img_Mark;
    Ref<Node> img_Short;  // over the button while the price is out of reach, which a press would only be told
    List<Ref<Entity_Resource>> ResourceList;
    int Rank = -1;
};
