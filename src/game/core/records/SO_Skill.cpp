/*
 * Describes a skill and the perks nested in it as two schemas, joined by skillRankList.
 */
#include "game/core/records/SO_Skill.h"

void SkillData::Describe(Schema<SkillData>& schema) {
    schema.Field("Title", &SkillData::Title)
        .Field("Desc", &SkillData::Desc)
        .Field("icon_SkillRank", &SkillData::icon_SkillRank)
        .Field("indexRank", &SkillData::indexRank)
        .Field("stringRank", &SkillData::stringRank)
        .Field("stringStat", &SkillData::stringStat)
        .Field("isPercent", &SkillData::isPercent)
        .Field("SkillValue", &SkillData::SkillValue);
}

// indexCharacter and indexType also make up the skill's key, so changing either in data changes
// what GetSkillKey returns: 3 and 1 give S3_1, and rank 2 of that skill is S3_1_2. The name has no
// field here and takes no part in the key.
void SO_Skill::Describe(Schema<SO_Skill>& schema) {
    schema.Field("skillType", &SO_Skill::skillType)
        .Field("MeleeRadius", &SO_Skill::MeleeRadius)
        .Field("icon_Skill", &SO_Skill::icon_Skill)
        .Field("indexCharacter", &SO_Skill::indexCharacter)
        .Field("indexType", &SO_Skill::indexType)
        .Field("layerMask", &SO_Skill::layerMask)
        .Field("initialValue", &SO_Skill::initialValue)
        .Field("Cooldown", &SO_Skill::Cooldown)
        .Field("Recoil", &SO_Skill::Recoil)
        .Field("HitDataList", &SO_Skill::HitDataList)
        .Field("resourcesDatas", &SO_Skill::resourcesDatas)
        .Field("skillRankList", &SO_Skill::skillRankList);
}
