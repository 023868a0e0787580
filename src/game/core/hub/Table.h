// The names of the server's tables. A player has one row of text columns in each.
#pragma once

#include <string>

#include "base/List.h"

// The private tables in loading order; a member's name is the table's.
// clang-format off
enum class TableList {
    MONEY, USER, SETTING, SC, AGENT,
    AGENT0_INFO, AGENT1_INFO, AGENT2_INFO, AGENT3_INFO, AGENT4_INFO, AGENT5_INFO, AGENT6_INFO, AGENT7_INFO,
    AGENT0_EQUIP, AGENT1_EQUIP, AGENT2_EQUIP, AGENT3_EQUIP, AGENT4_EQUIP, AGENT5_EQUIP, AGENT6_EQUIP, AGENT7_EQUIP,
    DIALOG, INVEN, STAGE, TIME,
    SUBMISSION0, SUBMISSION1, SUBMISSION2, SUBMISSION3, SUBMISSION4, SUBMISSION5, SUBMISSION1000,
    MISSION0, MISSION1, MISSION2, MISSION3, MISSION4,
    EVENT, R_TOWER, WEEKRANKING
};
// clang-format on

using Tables = List<std::string>;

namespace Table {

inline constexpr int MaxPerTransaction = 5;

inline const std::string MONEY = "MONEY", USER = "USER", SETTING = "SETTING", SC = "SC", AGENT = "AGENT",
                         INVEN = "INVEN", STAGE = "STAGE", TIME = "TIME", MISSION0 = "MISSION0", MISSION1 = "MISSION1",
                         MISSION2 = "MISSION2", MISSION3 = "MISSION3", EVENT = "EVENT", R_TOWER = "R_TOWER",
                         WEEKRANKING = "WEEKRANKING";

inline std::string AgentInfo(int agent) {
    return "AGENT" + std::to_string(agent) + "_INFO";
}
inline std::string AgentEquip(int agent) {
    return "AGENT" + std::to_string(agent) + "_EQUIP";
}
inline std::string SubMission(int chapter) {
    return "SUBMISSION" + std::to_string(chapter);
}

}  // namespace Table
