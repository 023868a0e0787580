/*
 * Lets the player pick one perk of the selected agent's skills, see what its levels give and pay
 * for the next one. Turning a toggle on makes its entry entity_cSkill, and that selection drives
 * the texts, the price and what OnUpgrade buys. Turning a toggle off only blanks the details;
 * Deselect is what forgets the entry, so SetSkill can switch the toggles off and then restore the
 * same choice. guideStep runs alongside, from tab to entry to upgrade button, and a handler
 * advances it only from the step it expects.
 */
#include "game/shop/agents/UISkill.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/hub/MissionIds.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/widgets/FXTwinkle.h"
#include "game/shop/agents/Entity_Resource.h"
#include "game/shop/agents/Entity_Skill.h"
#include "game/shop/agents/Prices.h"

REGISTER_CLASS(UISkill);

namespace {

// SkillList is one flat list with a block of seven ranks for each type, so type 2 at rank 3 is
// entry 2 * 7 + 3 = 17.
constexpr int RanksPerType = 7;
constexpr Color NotReached{0.5f, 0.5f, 0.5f};

// The tutorial takes this perk up to half.
constexpr int GuideType = static_cast<int>(SkillLine::Skill1), GuideRank = 2;

const SO_Skill& SkillOfType(int type) {
    return *SDB::dbHelper->listDicSkill[SDB::dbHelper->GetSkillKey(type)];
}

Color ColorOfLevel(int level) {
    return level == MaxSkillLevel             ? Entity_Skill::FullColor
           : level == Entity_Skill::HalfLevel ? Entity_Skill::HalfColor
                                              : Color();
}

}  // namespace

void UISkill::Describe(Schema<UISkill>& schema) {
    schema.Field("SkillFrameList", &UISkill::SkillFrameList)
        .Field("image_Profile", &UISkill::image_Profile)
        .Field("img_Skill", &UISkill::img_Skill)
        .Field("hint", &UISkill::hint)
        .Field("text_SkillTitle", &UISkill::text_SkillTitle)
        .Field("text_SkillDesc", &UISkill::text_SkillDesc)
        .Field("text_Stat", &UISkill::text_Stat)
        .Field("button_Upgrade", &UISkill::button_Upgrade)
        .Field("text_List", &UISkill::text_List)
        .Field("text_ValueList", &UISkill::text_ValueList)
        .Field("levelMarks", &UISkill::levelMarks)
        .Field("imgSkillTitleList", &UISkill::imgSkillTitleList)
        .Field("SkillTapList", &UISkill::SkillTapList)
        .Field("SkillList", &UISkill::SkillList)
        .Field("ResourceList", &UISkill::ResourceList)
        .Operation("TabControl", &UISkill::TabControl)
        .Operation("ToggleSkill", &UISkill::ToggleSkill)
        .Operation("OnUpgrade", &UISkill::OnUpgrade);
}

// Prices the step from level to level + 1 on a copy of the skill's base price. The division is a
// whole one, so the factor moves in jumps: going from 3 to 4 costs 1 + 4 / 5 * 2 = 1 times the
// base, from 4 to 5 costs 3 times, and from 9 to 10 costs 5 times.
List<ResourcesData> UISkill::PriceOfNextLevel(const SO_Skill& skill, int level) {
    List<ResourcesData> price = skill.resourcesDatas;
    for (ResourcesData& entry : price) entry.SetQty(entry.GetQty() * (1 + (level + 1) / Entity_Skill::HalfLevel * 2));
    return price;
}

void UISkill::OnShow() {
    guideStep = GuideStep::None;
    SetSkill();
    if (SDB::dbHelper->GetSelectedAgentSkillLV(GuideType, GuideRank) < Entity_Skill::HalfLevel &&
        PointIfDue({GuideMission::Skill}, Pointer::SkillTab, SkillTapList[GuideType]->node))
        guideStep = GuideStep::ChooseTab;
}

void UISkill::OnHide() {
    guideStep = GuideStep::None;
    SkillTapList[0]->SetOn(true);
    Deselect();
}

void UISkill::SetSkill() {
    image_Profile->SetPicture(SDB::dbHelper->GetCurrentProfile());
    for (int type = 0; type < SkillLineCount; ++type) {
        imgSkillTitleList[type]->SetPicture(SkillOfType(type).icon_Skill);
        for (int rank = 0; rank < RanksPerType; ++rank) {
            Entity_Skill& entry = *SkillList[type * RanksPerType + rank];
            entry.SetSkill(type, rank);
            entry.toggle_Skill->SetOn(false);
        }
    }
    (entity_cSkill ? entity_cSkill : SkillList[0])->toggle_Skill->SetOn(true);
}

void UISkill::TabControl(Toggle& toggle) {
    SkillFrameList[ToInt(toggle.node->Tag())]->SetShown(toggle.IsOn());
    if (!toggle.IsOn()) return Deselect();
    if (guideStep != GuideStep::ChooseTab) return;
    guideStep = GuideStep::ChooseEntry;
    SDB::UM->ShowGuideFX(Pointer::SkillEntry, SkillList[GuideType * RanksPerType + GuideRank]->toggle_Skill->node);
}

void UISkill::Deselect() {
    // The member is emptied before the toggle goes off, so whatever runs from the toggle no longer
    // finds an entry selected.
    if (entity_cSkill) std::exchange(entity_cSkill, {})->toggle_Skill->SetOn(false);
}

void UISkill::ToggleSkill(Toggle& toggle) {
    if (!toggle.IsOn()) {
        RefreshSkillLV(nullptr, 0, 0);
        ClearResources();
        button_Upgrade->SetInteractable(false);
        return;
    }
    entity_cSkill = toggle.node->GetInParents<Entity_Skill>();
    const int rank = entity_cSkill->indexRank;
    const SO_Skill& skill = SkillOfType(entity_cSkill->indexType);
    const int level = SDB::dbHelper->GetSelectedAgentSkillLV(skill.indexType, rank);
    // A perk whose rank the agent hasn't reached can be selected to read about it, but not
    // upgraded.
    button_Upgrade->SetInteractable(SDB::dbHelper->GetSelectedAgentRANK() >= rank && level < MaxSkillLevel);
    RefreshSkillLV(&skill, level, rank);
    ShowPrice(ResourceList, PriceOfNextLevel(skill, level));
    if (guideStep != GuideStep::ChooseEntry) return;
    guideStep = GuideStep::Upgrade;
    SDB::UM->ShowGuideFX(Pointer::UpgradeSkill, button_Upgrade->node);
}

// A null skill blanks the details and shows the hint. Row 0 stands for level 1: at level 5 rows 0
// to 4 count as reached, row 4 has HalfColor, and only levelMarks[4] is shown. text_List and
// levelMarks need at least as many entries as text_ValueList.
void UISkill::RefreshSkillLV(const SO_Skill* skill, int level, int rank) {
    const SkillData none;
    const SkillData& perk = skill ? DBHelper::GetSkillRankData(*skill, rank) : none;
    text_SkillTitle->SetText(SDB::GetLang(perk.Title));
    text_SkillDesc->SetText(SDB::GetLang(perk.Desc));
    text_Stat->SetText(skill ? SDB::GetLang("SKILL_LV") : "");
    img_Skill->SetPicture(perk.icon_SkillRank);
    img_Skill->node->SetShown(skill != nullptr);
    hint->SetShown(!skill);
    for (int row = 0; row < text_ValueList.Count(); ++row) {
        text_ValueList[row]->SetText(skill ? SDB::dbHelper->GetSkillCurrentValueString(row + 1, skill->indexType, rank)
                                           : "");
        for (const Ref<Text>& text : {text_List[row], text_ValueList[row]})
            text->SetColor(row < level ? ColorOfLevel(row + 1) : NotReached);
        // The half and full levels keep their colours once passed, so the frame tells which one the perk is at.
        levelMarks[row]->SetShown(skill && row == level - 1);
    }
}

void UISkill::ClearResources() {
    // A quantity of 0 makes the slot show N/A and turns its button off.
    for (const Ref<Entity_Resource>& slot : ResourceList) slot->SetEntity(0, 0, false);
}

Task<> UISkill::OnUpgrade() {
    DBHelper& data = *SDB::dbHelper;
    const Ref<Entity_Skill> entry = entity_cSkill;
    const Tables tables{Table::MONEY, Table::INVEN, Table::AgentInfo(data.GetSelectedAgentIndex())};
    // The player may have chosen another perk, or none, while the tables loaded, and then the
    // press no longer counts.
    if (!co_await data.LoadOrReport(tables) || !entry || entry != entity_cSkill) co_return;
    const int type = entry->indexType, rank = entry->indexRank;
    // Read after the load, so that the limit and the price follow the level the data holds now.
    // The limit is tested first, so a perk at the top isn't charged.
    const int before = data.GetSelectedAgentSkillLV(type, rank);
    if (before >= MaxSkillLevel || !PayOrRefuse(PriceOfNextLevel(SkillOfType(type), before))) co_return;
    data.UpdateSelectedAgentSkillLV(type, rank);
    data.UpdateSelectedAgentTotalSkillLV();

    const bool isSaved = co_await data.SaveOrReport(tables);
    const int level = before + 1;
    // A failed save gets this refresh too, while the effect and the guide need a success.
    // guideStep is not ChooseEntry here, so selecting the entry again doesn't repeat the first
    // pointer to the button.
    if (entry == entity_cSkill) SetSkill();
    if (isSaved)
        entry->StartFX(level == MaxSkillLevel             ? FXTwinkle::SkillMax
                       : level == Entity_Skill::HalfLevel ? FXTwinkle::SkillHalf
                                                          : FXTwinkle::SkillUp);
    if (isSaved && guideStep == GuideStep::Upgrade) {
        // The guide asks for another press until the perk reaches half: a rise to 4 points again,
        // one to 5 ends it.
        if (level < Entity_Skill::HalfLevel)
            SDB::UM->ShowGuideFX(Pointer::UpgradeSkillAgain, button_Upgrade->node);
        else
            guideStep = GuideStep::None;
    }
    data.delegateRefreshUI.Fire();
}
