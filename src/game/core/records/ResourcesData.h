#pragma once

#include "engine/scene/Schema.h"

// An amount of one resource, as a cost or a reward.
struct ResourcesData {
    static void Describe(Schema<ResourcesData>& schema);

    // Drawn anew on every call when the bounds differ.
    int GetQty() const;
    // Data may write "qty" for equal bounds.
    void SetQty(int qty) { qty_Min = qty_Max = qty; }

    int index = 0;
    int qty_Min = 0, qty_Max = 0;
};
