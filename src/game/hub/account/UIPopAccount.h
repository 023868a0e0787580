#pragma once

#include "engine/scene/Component.h"

class AccountLevel;
class Animator;
class Image;
class InputField;
class Text;
class Toggle;

// The account screen: the badge, the nickname, the account's code, linking a guest to a sign-in, and coupons.
class UIPopAccount : public Component {
public:
    static void Describe(Schema<UIPopAccount>& schema);

    void SetAccount();
    void OnToggleFrame(bool isOpen);
    void OnToggleFrameSelect(Toggle& toggle);
    Task<> OnNickEditEnd();
    void OnToggleSocial(bool isOn);
    void OnToggleGameServices(bool isOn);
    void OnClickCoupon();
    void OnClickOK() { node->Hide(); }

private:
    void OnShow() override;
    void OnHide() override;
    void ShowBadge();
    void ShowLinks();
    void RefuseNick(const TextKey& reason);
    void OfferLink(std::function<void()> signIn);

    Ref<Toggle> toggle_Frame;
    Ref<Image> icon_Frame;
    Ref<Text> text_Frame, text_Code;
    List<Ref<Toggle>> toggleList;  // by badge
    Ref<AccountLevel> level;
    Ref<InputField> IF_Nick, IF_Coupon;
    Ref<Toggle> toggle_Social, toggle_GameServices;
    Ref<Text> text_Social, text_GameServices;
    Ref<Animator> anim;
    int indexFrame = 0;
    bool isDirty = false;  // the badge has changed
};
