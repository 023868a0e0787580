/*
 * Keeps one pooled icon for each running stat modifier, filed under its stat and key joined
 * together. AddStatus takes an icon, files it and starts its count, while ChangeDuration and
 * StopCount find it again through the same joined key. OnCreate has to run first, because it
 * builds the pool that AddStatus draws from.
 */
#include "game/run/ui/UIStatus.h"

#include "game/combat/player/Player.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/ui/Entity_Status.h"

REGISTER_CLASS(UIStatus);

namespace {

constexpr int PoolSize = 10;
constexpr int BuffGlow = 0;  // among a fighter's static effects

// Stat "ATK" with key "7" gives "ATK_7", so one stat can run several times at once under different
// keys.
std::string EntryKey(const std::string& stat, const std::string& key) {
    return fmt::format("{}_{}", stat, key);
}

}  // namespace

void UIStatus::Describe(Schema<UIStatus>& schema) {
    schema.Field("entityPrefab", &UIStatus::entityPrefab);
}

void UIStatus::OnCreate() {
    icons.emplace(entityPrefab, PoolSize, node);
}

void UIStatus::AddStatus(Ref<LivingEntity> obj, const SO_Skill* skill, const std::string& stat,
                         const std::string& group, const std::string& key, float fValue, float duration) {
    // A repeat call changes only the time; its value, group and skill are dropped.
    if (dic_Entity.Contains(EntryKey(stat, key))) return ChangeDuration(stat, key, duration);

    Picture picture = SDB::dbHelper->GetStatsIcon(stat, group);
    if (picture.empty() && skill) picture = skill->icon_Skill;
    const Ref<Node> icon = icons->Take(node->Position());
    icon->SetSiblingIndex(node->ChildCount() - 1);
    icon->Show();
    const Ref<Entity_Status> entry = icon->Get<Entity_Status>();
    dic_Entity[EntryKey(stat, key)] = entry;
    entry->CountDuration(obj, picture, {stat, group, key, fValue}, duration);
}

void UIStatus::ChangeDuration(const std::string& stat, const std::string& key, float duration) {
    if (const auto* entry = dic_Entity.Find(EntryKey(stat, key))) (*entry)->ChangeDuration(duration);
}

void UIStatus::StopCount(const std::string& stat, const std::string& key) {
    const auto* entry = dic_Entity.Find(EntryKey(stat, key));
    if (!entry) return;
    (*entry)->StopCount();
    // If the entry stayed, the next AddStatus with this key would only change the time of an ended
    // icon.
    dic_Entity.Remove(EntryKey(stat, key));
    SDB::GM->currentPlayer->ToggleStaticFX(BuffGlow, false);
}

void UIStatus::ClearStatus() {
    for (const auto& [key, entry] : dic_Entity) entry->ClearCount();
    dic_Entity.clear();
}
