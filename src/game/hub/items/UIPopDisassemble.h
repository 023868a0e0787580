#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
class UIItem;

// Breaks an agent's shards down into data pieces.
class UIPopDisassemble : public Component {
public:
    static void Describe(Schema<UIPopDisassemble>& schema);

    // The screen is listed anew once the pieces are broken down.
    void ShowPopDisassemble(int index, UIItem& screen);

private:
    int InStock() const;
    void Choose(int qty);
    void OnDownPlusEXP();
    void OnUpPlusEXP() { StopRoutine("R_Plus"); }
    void OnMax() { Choose(InStock()); }
    Task<> OnApplay();
    void OnClose() { node->Hide(); }

    Ref<Image> Img_InvenIcon, Img_ResultIcon;
    Ref<Text> text_InvenQty, text_ResultQty;
    Ref<UIItem> uiItem;

    int itemIndex = 0;
    int resultItemIndex = 0;
    int exRate = 0;
    int tempUseQty = 0;
};
