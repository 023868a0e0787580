#pragma once

#include "engine/scene/Component.h"
#include "game/hub/dialog/Dialog.h"

class DialogManager;
class DialogUI;
class Text;

// One group's conversations, with the two speakers' boxes, the page counter and the buttons that they are shown in.
class DialogScript : public Component {
public:
    static void Describe(Schema<DialogScript>& schema);

    void TriggerDialog(int list);
    void Next();
    void Skip();
    void Close();

    List<Dialog> dialogList;
    Ref<DialogUI> dialogUI_Top, dialogUI_Bottom;
    Ref<DialogManager> DM;

private:
    void OnFrame() override;
    void ShowPage();

    Ref<Text> text_Page;
    int currentPage = 1, totalPage = 1;
};

// A conversation that is placed in a scene, for a button to start.
class DialogTrigger : public Component {
public:
    static void Describe(Schema<DialogTrigger>& schema);

    void TriggerDialog();

private:
    Dialog dialog;
};
