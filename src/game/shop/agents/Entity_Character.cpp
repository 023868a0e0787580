/*
 * Draws one roster entry from the agent's state in SDB::dbHelper: an unlocked agent gets the
 * picture of its rank and a mark if CheckIsAgentEquip or CheckIsAgentRankup reports something, a
 * locked one gets an unlock button with its price.
 */
#include "game/shop/agents/Entity_Character.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(Entity_Character);

void Entity_Character::Describe(Schema<Entity_Character>& schema) {
    schema.Field("img_ProfileFull", &Entity_Character::img_ProfileFull)
        .Field("text_Name", &Entity_Character::text_Name)
        .Field("Button_Unlock", &Entity_Character::Button_Unlock)
        .Field("imgMark", &Entity_Character::imgMark);
}

void Entity_Character::SetEntity(int agent) {
    DBHelper& data = *SDB::dbHelper;
    const SO_CharacterInfo& info = *data.dicPlayableInfo[agent];
    const bool isUnlocked = data.GetAgentUnlock(agent);
    const CharacterData& row =
        isUnlocked ? info.characterDataList[data.GetAgentRANK(agent)] : info.characterOriginalData;
    img_ProfileFull->SetPicture(row.icon_ProfileFull);
    text_Name->SetText(info.Name);
    Button_Unlock->node->SetShown(!isUnlocked);
    if (isUnlocked) return imgMark->SetShown(data.CheckIsAgentEquip(agent) || data.CheckIsAgentRankup(agent));

    // Only a locked agent gets here, so row is characterOriginalData, whose first resource is
    // taken as the whole unlock price. With 30 of 50 in stock the button is off and its label is
    // given both numbers; at exactly 50 it is on.
    const int price = row.resourcesDatas[0].GetQty();
    const int stock = data.GetInvenQty(row.resourcesDatas[0].index);
    Button_Unlock->SetInteractable(stock >= price);
    Button_Unlock->node->GetInChildren<Text>()->SetText(stock >= price ? SDB::GetLang("ASEL_UNLOCK")
                                                                       : OutOfLabel(stock, price));
    imgMark->SetShown(stock >= price);
}
