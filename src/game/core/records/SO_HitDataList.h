/*
 * Declares the catalog record that groups single hits into a combo.
 */
#pragma once

#include "game/core/records/HitData.h"
#include "game/core/records/Record.h"

// The blows of a combo.
struct SO_HitDataList {
    static constexpr const char* Folder = "records/hits";
    static void Describe(Schema<SO_HitDataList>& schema);

    // Set by Records::Load from the entry's name, not by a field in data.
    std::string name;
    List<HitData> HitDataList;
};
