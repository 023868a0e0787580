#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// Assigns an agent to one map of a team mode. An agent serves one map of a mode at most.
class AgentSelectPanel : public Component {
public:
    static void Describe(Schema<AgentSelectPanel>& schema);
    // At the agent's rank; empty for no agent.
    static Picture ProfileOf(int agent);

    void ShowAngentSelectPanel(const std::string& key, int map, std::function<void()> onChosen);
    void OnOK();
    void OnCancel() { node->Hide(); }

private:
    void RefreshPanel();
    int AgentOnMap(int map) const;
    // Whether another of the week's maps has the agent.
    bool CheckSelecableAgent(int agent) const;

    Ref<Node> parent;  // of the entries, and their toggle group
    Template entity_ToggleAgent;
    std::string stageKey;
    int indexMap = 0;
    std::function<void()> actionCB;
};

// One agent of the picker, marked when its element beats the map's or is beaten by it.
class Entity_ToggleAgent : public Component {
public:
    static void Describe(Schema<Entity_ToggleAgent>& schema);

    void SetEntity_ToggleAgent(int agent, int map);
    int GetEntity_SelectedAgentIndex() const { return indexAgent; }

private:
    void CheckElementSW(int map);

    Ref<Image> img_AgentProfile;
    Ref<Text> text_Name;
    Ref<Node> ElementUp, ElementDown;
    int indexAgent = 0;
};
