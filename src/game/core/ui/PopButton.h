// Two small components through which buttons open and close fixed windows.
#pragma once

#include "engine/scene/Component.h"

class PopButton : public Component {
public:
    static void Describe(Schema<PopButton>& schema);

    void OnPop() { PopObject->Show(); }
    void OnClose() { PopObject->Hide(); }

private:
    Ref<Node> PopObject;
};

// Closes the window that carries it. Its operation OnHide is not the engine's callback of that name.
class FuncPopUp : public Component {
public:
    static void Describe(Schema<FuncPopUp>& schema);

    void Close() { node->Hide(); }
};
