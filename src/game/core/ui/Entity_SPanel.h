#pragma once

#include "engine/scene/Component.h"

class Text;

// One notice of the StackPanel, which removes itself after a few real seconds.
class Entity_SPanel : public Component {
public:
    static void Describe(Schema<Entity_SPanel>& schema);

    void ShowSPanel(const std::string& text);
    // Keeps it up for the full time again, for a notice that was asked for twice.
    void Refresh();
    const std::string& Message() const { return message; }

private:
    Routine R_Live();

    Ref<Text> text_Message;
    std::string message;
};
