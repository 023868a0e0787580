/*
 * Maps the data keys of a currency or item to its members in one flat schema. The strings are the
 * data's side of the contract, so a renamed member must keep its string for existing records to
 * match.
 */
#include "game/core/records/SO_Resources.h"

void SO_Resources::Describe(Schema<SO_Resources>& schema) {
    schema.Field("index", &SO_Resources::index)
        .Field("type", &SO_Resources::type)
        .Field("Title", &SO_Resources::Title)
        .Field("Grade", &SO_Resources::Grade)
        .Field("Desc", &SO_Resources::Desc)
        .Field("icon", &SO_Resources::icon)
        .Field("value_Coin", &SO_Resources::value_Coin)
        .Field("value_Credit", &SO_Resources::value_Credit)
        .Field("Piece_Buy", &SO_Resources::Piece_Buy)
        .Field("Piece_Disassemble", &SO_Resources::Piece_Disassemble)
        .Field("maxLimit", &SO_Resources::maxLimit)
        .Field("Info_Use", &SO_Resources::Info_Use)
        .Field("Info_Get", &SO_Resources::Info_Get);
}
