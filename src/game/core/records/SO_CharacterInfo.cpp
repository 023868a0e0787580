/*
 * Reads fighters from data and finds their stats by name. The base row and the rank rows share one
 * type and one schema, and so one lookup. Which rank row is read depends on the agent selected in
 * the DBHelper at the moment of the call, not on the record that is asked.
 */
#include "game/core/records/SO_CharacterInfo.h"

#include "game/data/facade/DBHelper.h"

void CharacterData::Describe(Schema<CharacterData>& schema) {
    schema.Field("IndexRank", &CharacterData::IndexRank)
        .Field("icon_Profile", &CharacterData::icon_Profile)
        .Field("icon_ProfileFull", &CharacterData::icon_ProfileFull)
        .Field("resourcesDatas", &CharacterData::resourcesDatas)
        .Field("ATK", &CharacterData::ATK)
        .Field("DEF", &CharacterData::DEF)
        .Field("CRI", &CharacterData::CRI)
        .Field("VITAL", &CharacterData::VITAL)
        .Field("VITALREGEN", &CharacterData::VITALREGEN)
        .Field("ASPEED", &CharacterData::ASPEED)
        .Field("MSPEED", &CharacterData::MSPEED)
        .Field("MASS", &CharacterData::MASS)
        .Field("ELEMENT_INDEX", &CharacterData::ELEMENT_INDEX)
        .Field("ELEMENT_VALUE", &CharacterData::ELEMENT_VALUE)
        .Field("ELEMENT_DURATION", &CharacterData::ELEMENT_DURATION)
        .Field("ELEMENT_VALUE_RATIO", &CharacterData::ELEMENT_VALUE_RATIO);
}

// The record's own name is absent because Records::Load fills it from the catalog entry. The order
// of characterDataList in data matters: rows are picked by position, and IndexRank is not
// consulted.
void SO_CharacterInfo::Describe(Schema<SO_CharacterInfo>& schema) {
    schema.Field("Prefab3D", &SO_CharacterInfo::Prefab3D)
        .Field("index", &SO_CharacterInfo::index)
        .Field("Name", &SO_CharacterInfo::Name)
        .Field("Desc", &SO_CharacterInfo::Desc)
        .Field("Class", &SO_CharacterInfo::Class)
        .Field("characterType", &SO_CharacterInfo::characterType)
        .Field("characterOriginalData", &SO_CharacterInfo::characterOriginalData)
        .Field("characterDataList", &SO_CharacterInfo::characterDataList);
}

// Maps the names used by callers to the members. A name outside the table gives 0, just like a
// stat that is 0, so a misspelt key raises no error; ELEMENT_VALUE, ELEMENT_DURATION and
// ELEMENT_VALUE_RATIO are not in it and have to be read as members.
float CharacterData::GetStat(std::string_view key) const {
    const std::pair<std::string_view, float> stats[] = {{"ATK", ATK},
                                                        {"DEF", DEF},
                                                        {"CRI", CRI},
                                                        {"VITAL", VITAL},
                                                        {"VITALREGEN", VITALREGEN},
                                                        {"ASPEED", ASPEED},
                                                        {"MSPEED", MSPEED},
                                                        {"MASS", MASS},
                                                        {"ELEMENT_INDEX", static_cast<float>(ELEMENT_INDEX)}};
    for (const auto& [name, value] : stats)
        if (name == key) return value;
    return 0;
}

// An agent at rank 2 reads row 2, counted from 0, so the list needs a row for each rank that can
// be selected.
float SO_CharacterInfo::GetCStats(std::string_view key) const {
    return characterDataList[SDB::dbHelper->GetSelectedAgentRANK()].GetStat(key);
}

// At rank 2 this reads row 3. The position is not checked, so ask only while a row follows the
// current rank.
float SO_CharacterInfo::GetNStats(std::string_view key) const {
    return characterDataList[SDB::dbHelper->GetSelectedAgentRANK() + 1].GetStat(key);
}
