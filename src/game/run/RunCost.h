// The tickets that a cleared run takes.
#pragma once

#include "game/core/hub/StageKinds.h"

namespace RunCost {

inline constexpr int EventTickets = 1;
constexpr int TrainingTickets(StageType type) {
    return type == StageType::LEGEND ? 2 : 1;
}

}  // namespace RunCost
