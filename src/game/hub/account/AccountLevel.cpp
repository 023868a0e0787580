/*
 * Copies the account's level and experience to two labels and a bar whenever a screen calls
 * Refresh; nothing here updates by itself.
 */
#include "game/hub/account/AccountLevel.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(AccountLevel);

void AccountLevel::Describe(Schema<AccountLevel>& schema) {
    schema.Field("text_LV", &AccountLevel::text_LV)
        .Field("text_EXP", &AccountLevel::text_EXP)
        .Field("slider_EXP", &AccountLevel::slider_EXP);
}

void AccountLevel::Refresh() {
    DBHelper& db = *SDB::dbHelper;
    const int required = DBHelper::GetRequireAccountEXP(db.GetAccountLV());
    text_LV->SetText(LevelLabel(db.GetAccountLV()));
    slider_EXP->SetValue(static_cast<float>(db.GetAccountEXP()) / static_cast<float>(required));
    // Multiplying first keeps the whole-number division useful: 50 of 300 gives 16%, the fraction
    // dropped.
    text_EXP->SetText(fmt::format("{}%", db.GetAccountEXP() * 100 / required));
}
