#pragma once

#include "game/core/records/Record.h"

// A currency or an item. Its record is named by the key of its title.
struct SO_Resources {
    static constexpr const char* Folder = "records/resources";
    static void Describe(Schema<SO_Resources>& schema);

    std::string name;
    int index = 0;
    int type = 0;  // the inventory tab; negative for a currency
    TextKey Title;
    int Grade = 0;
    TextKey Desc;
    Picture icon;
    int value_Coin = 0;  // it sells for a tenth of this
    int value_Credit = 0;
    int Piece_Buy = 0;
    int Piece_Disassemble = 0;  // data pieces that one breaks down into
    int maxLimit = 0;
    TextKey Info_Use, Info_Get;
};
