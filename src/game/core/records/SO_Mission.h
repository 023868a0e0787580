#pragma once

#include "game/core/records/KVPair.h"
#include "game/core/records/Record.h"

enum class MissionType { STORYCLEAR, ONCE, REPEAT, DAILY, WEEKLY, EVENT, SECRET };

// A mission of the hub.
struct Mission {
    static void Describe(Schema<Mission>& schema);

    // The progress that completes it, given its stored value: a repeating mission asks for more with each claim.
    int Target(int storedValue) const;

    int priority = 0;
    bool isStack = false;  // progress adds up; otherwise the best counts
    MissionType missionType = MissionType::ONCE;
    int index = 0;
    int indexStory = 0;      // chapter x 10 + stage
    bool hasParent = false;  // listed only once its parent is claimed
    int indexParent = 0;
    TextKey TITLE;
    int MissionQty = 1;
    List<KVPair> RewardList;
    int group = 0;
    int IndexRewardIcon = 0;  // in DBHelper's GuideRewardIcon
};

// A group of missions.
struct SO_Mission {
    static constexpr const char* Folder = "records/missions";
    static void Describe(Schema<SO_Mission>& schema);

    std::string name;
    int index = 0;
    List<Mission> missionList;
};
