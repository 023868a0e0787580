#pragma once

#include "game/core/records/Record.h"

// A map as the menus show it.
struct SO_Map {
    static constexpr const char* Folder = "records/maps";
    static void Describe(Schema<SO_Map>& schema);

    std::string name;
    int indexWorld = 0;
    int indexMap = 0;
    std::string Title, Desc;
    Picture icon;
};
