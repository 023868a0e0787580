#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"

class Entity_Status;
class LivingEntity;
struct SO_Skill;

// The strip of the player's timed stat modifiers. An icon applies its modifier and takes it away when its time is up.
class UIStatus : public Component {
public:
    static void Describe(Schema<UIStatus>& schema);

    // Adds a status, or restarts the time of the one with this stat and key. The skill, which may be null, lends its
    // icon to a stat that has none.
    void AddStatus(Ref<LivingEntity> obj, const SO_Skill* skill, const std::string& stat, const std::string& group,
                   const std::string& key, float fValue, float duration);
    void ChangeDuration(const std::string& stat, const std::string& key, float duration);
    // Ends a status now.
    void StopCount(const std::string& stat, const std::string& key);
    // Empties the strip and leaves the modifiers alone.
    void ClearStatus();

private:
    void OnCreate() override;

    Template entityPrefab;
    std::optional<Pool> icons;
    OrderedMap<std::string, Ref<Entity_Status>> dic_Entity;
};
