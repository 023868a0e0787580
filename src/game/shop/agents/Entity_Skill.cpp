/*
 * Shows one perk of the selected agent with its name, picture and level, or as locked while the
 * agent's rank is too low. The entry keeps no level of its own: UISkill calls SetSkill again after
 * an upgrade, and ShowLevel turns the level into text, bars and colours.
 */
#include "game/shop/agents/Entity_Skill.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/widgets/FXTwinkle.h"

REGISTER_CLASS(Entity_Skill);

void Entity_Skill::Describe(Schema<Entity_Skill>& schema) {
    schema.Field("indexType", &Entity_Skill::indexType)
        .Field("indexRank", &Entity_Skill::indexRank)
        .Field("toggle_Skill", &Entity_Skill::toggle_Skill)
        .Field("text_SkillRank", &Entity_Skill::text_SkillRank)
        .Field("text_SkillLV", &Entity_Skill::text_SkillLV)
        .Field("text_SkillName", &Entity_Skill::text_SkillName)
        .Field("img_icon", &Entity_Skill::img_icon)
        .Field("img_UP_Fulfill", &Entity_Skill::img_UP_Fulfill)
        .Field("img_UP_Fulfill_Sub", &Entity_Skill::img_UP_Fulfill_Sub)
        .Field("sprite_UP_Fulfill", &Entity_Skill::sprite_UP_Fulfill)
        .Field("img_UP_Half", &Entity_Skill::img_UP_Half)
        .Field("img_UP_Full", &Entity_Skill::img_UP_Full)
        .Field("lock_icon", &Entity_Skill::lock_icon);
}

void Entity_Skill::SetSkill(int type, int rank) {
    text_SkillRank->SetText(DBHelper::GetRANKString(indexRank));
    if (indexType < 0) return;
    DBHelper& data = *SDB::dbHelper;
    toggle_Skill->SetInteractable(rank <= SDB::maxRANK);
    if (rank > data.GetSelectedAgentRANK()) {
        // Level 0 resets the bars but also writes LV0, so the level text has to be cleared after
        // this call and not before it.
        ShowLevel(0);
        text_SkillName->SetText("LOCK");
        text_SkillLV->SetText("");
        img_icon->SetPicture(lock_icon);
        return;
    }
    const SkillData& perk = DBHelper::GetSkillRankData(*data.listDicSkill[data.GetSkillKey(type)], rank);
    const std::string title = SDB::GetLang(perk.Title);
    // A title such as "Group:Name" shows only the part after the colon, and one without a colon is
    // shown whole.
    const List<std::string> groupAndName = Split(title, ':');
    text_SkillName->SetText(groupAndName.HasIndex(1) ? groupAndName[1] : title);
    img_icon->SetPicture(perk.icon_SkillRank);
    ShowLevel(data.GetSelectedAgentSkillLV(type, rank));
}

// Levels up to 5 fill the first bar and the ones above it the second: 3 gives the first 3 / 5 =
// 0.6, and 7 gives the second 2 / 5 = 0.4. The picture is picked by whole division, so level 4
// takes sprite_UP_Fulfill[0] and level 5 takes sprite_UP_Fulfill[1].
void Entity_Skill::ShowLevel(int level) {
    const bool isMax = level >= MaxSkillLevel;
    text_SkillLV->SetText(isMax ? "MAX" : "LV" + ToText(level));
    img_UP_Half->SetFill(static_cast<float>(level) / HalfLevel);
    img_UP_Full->SetFill(static_cast<float>(level - HalfLevel) / HalfLevel);
    img_UP_Full->SetColor(isMax ? FullColor : HalfColor);
    img_UP_Fulfill->SetPicture(sprite_UP_Fulfill[level / HalfLevel]);
    img_UP_Fulfill_Sub->SetShown(isMax);
}

void Entity_Skill::StartFX(int index) {
    node->GetInChildren<FXTwinkle>(Hidden::Include)->StartTwinkle(index);
}
