#pragma once

#include "engine/scene/Component.h"

class InputField;
class ScrollView;
class Text;

// One line of the chat.
class Entity_Chat : public Component {
public:
    static void Describe(Schema<Entity_Chat>& schema);

    void SetLine(const std::string& nick, const std::string& chat);

private:
    Ref<Text> text_Nick;  // the player's own lines have none
    Ref<Text> text_Chat;
};

// The window on the public chat channels. It keeps its lines while it is closed.
class Frame_Chat : public Component {
public:
    static constexpr int maxCount = 50;

    static void Describe(Schema<Frame_Chat>& schema);

    void AddChat(const std::string& nick, const std::string& chat);
    // Shows the channel that was joined, and opens the fields.
    void SetChannelText();
    // Sends what was typed.
    void EnterChat();
    void ChangeChannel();

private:
    void OnShow() override;
    void SetFieldsOpen(bool isOpen);

    Template entity0, entity1;  // the player's own lines, and the others'
    Ref<InputField> IF_Chat, IF_Channel;
    Ref<ScrollView> scrollRect;
    List<Ref<Node>> entityList;
};
