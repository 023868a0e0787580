#pragma once

#include "engine/scene/Component.h"
#include "game/core/records/KVPair.h"

class Animator;
class Entity_Shop;
class FXTwinkle;
class Image;
class Text;

// One card of a draw.
class Entity_CodexResult : public Component {
public:
    static void Describe(Schema<Entity_CodexResult>& schema);

    void ShowEntity(KVPair goods);

private:
    Ref<Image> icon;
    Ref<Text> text_Qty, text_Name;
    Ref<FXTwinkle> fx;
};

// The closed codex, which a touch opens: the entry that drew then deals its cards one by one.
class CodexPanel : public Component {
public:
    static void Describe(Schema<CodexPanel>& schema);

    void ShowCodexPanel(Ref<Entity_Shop> entry);
    void ShowCodexEntity(KVPair goods, int index) { entityList[index]->ShowEntity(goods); }
    void ShowCloseButton() { CloseButton->Show(); }

private:
    void OnFrame() override;
    void OnHide() override;
    void OpenCodexAnim();
    void HidePanel() { node->Hide(); }

    Ref<Animator> anim;
    List<Ref<Entity_CodexResult>> entityList;
    Ref<Node> CloseButton;
    Ref<Entity_Shop> ES;
    bool isSkip = false;  // the reveal has begun
};
