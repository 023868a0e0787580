/*
 * Lets the player assign an unlocked agent to one map of a team mode. Opening the panel stores the
 * mode, the map and a callback, then builds one toggle for each unlocked agent in a shared group.
 * The stored assignments decide which toggle starts on and which are disabled because another of
 * the week's maps has that agent. Nothing is saved until OnOK, which writes the choice and runs
 * the callback; cancelling only hides the panel.
 */
#include "game/hub/team/AgentSelectPanel.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/actor/Damage.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(AgentSelectPanel);
REGISTER_CLASS(Entity_ToggleAgent);

void AgentSelectPanel::Describe(Schema<AgentSelectPanel>& schema) {
    schema.Field("parent", &AgentSelectPanel::parent)
        .Field("entity_ToggleAgent", &AgentSelectPanel::entity_ToggleAgent)
        .Operation("OnOK", &AgentSelectPanel::OnOK)
        .Operation("OnCancel", &AgentSelectPanel::OnCancel);
}

Picture AgentSelectPanel::ProfileOf(int agent) {
    // A negative index stands for no agent and must not reach the list.
    if (agent < 0) return {};
    return SDB::dbHelper->soPlayableInfo[agent]->characterDataList[SDB::dbHelper->GetAgentRANK(agent)].icon_Profile;
}

void AgentSelectPanel::ShowAngentSelectPanel(const std::string& key, int map, std::function<void()> onChosen) {
    stageKey = key;
    indexMap = map;
    actionCB = std::move(onChosen);
    node->Show();
    // Comes after the mode and map are stored, since every entry is checked against them.
    RefreshPanel();
}

void AgentSelectPanel::RefreshPanel() {
    // The group is cleared before its entries are destroyed, so that no old choice carries over to
    // the new list.
    parent->Get<ToggleGroup>()->SwitchAllOff();
    parent->DestroyChildren();
    for (int agent = 0; agent < SDB::dbHelper->soPlayableInfo.Count(); ++agent) {
        if (!SDB::dbHelper->GetAgentUnlock(agent)) continue;
        const Ref<Toggle> entry = entity_ToggleAgent.Create(parent)->Get<Toggle>();
        entry->SetGroup(parent->Get<ToggleGroup>());
        // CheckSelecableAgent is true when the agent is taken by another map, so its answer is
        // negated here.
        entry->SetInteractable(!CheckSelecableAgent(agent));
        entry->SetOn(agent == AgentOnMap(indexMap));
        entry->Get<Entity_ToggleAgent>()->SetEntity_ToggleAgent(agent, indexMap);
    }
}

int AgentSelectPanel::AgentOnMap(int map) const {
    // The modes keep separate assignments. Every key other than "CW" uses those of the tracks, and
    // OnOK must split them in the same way.
    return stageKey == "CW" ? SDB::dbHelper->PPLoadTeamWheelAgent(map) : SDB::dbHelper->PPLoadTeamTrackAgent(map);
}

bool AgentSelectPanel::CheckSelecableAgent(int agent) const {
    const List<int>& maps = SDB::dbHelper->chartWeekMapList[SDB::dbHelper->GetModifiedWeekIndex(stageKey)];
    // The panel's own map is skipped, so its present agent can still be chosen. With maps 2 and 5
    // this week and the panel open for 5, the agent on 2 is refused; assignments on maps outside
    // the week do not count.
    return std::ranges::any_of(maps, [&](int map) { return map != indexMap && AgentOnMap(map) == agent; });
}

void AgentSelectPanel::OnOK() {
    // With no toggle on, the stored assignment is kept, yet the callback still runs and the panel
    // closes.
    if (const Ref<Toggle> chosen = parent->Get<ToggleGroup>()->Current()) {
        const int agent = chosen->Get<Entity_ToggleAgent>()->GetEntity_SelectedAgentIndex();
        if (stageKey == "CW")
            SDB::dbHelper->PPSaveTeamWheelAgent(indexMap, agent);
        else
            SDB::dbHelper->PPSaveTeamTrackAgent(indexMap, agent);
    }
    actionCB();
    node->Hide();
}

void Entity_ToggleAgent::Describe(Schema<Entity_ToggleAgent>& schema) {
    using E = Entity_ToggleAgent;
    schema.Field("img_AgentProfile", &E::img_AgentProfile)
        .Field("text_Name", &E::text_Name)
        .Field("ElementUp", &E::ElementUp)
        .Field("ElementDown", &E::ElementDown);
}

void Entity_ToggleAgent::SetEntity_ToggleAgent(int agent, int map) {
    const std::string& name = SDB::dbHelper->soPlayableInfo[agent]->Name;
    // Set before CheckElementSW, which looks up the element by this index. OnOK later reads the
    // same index back from the chosen toggle.
    indexAgent = agent;
    node->SetName(name);
    text_Name->SetText(name);
    img_AgentProfile->SetPicture(AgentSelectPanel::ProfileOf(agent));
    CheckElementSW(map);
}

void Entity_ToggleAgent::CheckElementSW(int map) {
    const int own = SDB::dbHelper->soPlayableInfo[indexAgent]->characterOriginalData.ELEMENT_INDEX;
    const Matchup matchup = MatchupOf(own, DBHelper::ConvertMapToElementIndex(map));
    // At most one mark is shown, and a matchup that is neither Weak nor Resist shows none.
    ElementUp->SetShown(matchup == Matchup::Weak);
    ElementDown->SetShown(matchup == Matchup::Resist);
}
