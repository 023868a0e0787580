/*
 * Fills the account screen each time it opens and passes the player's changes on. The nickname,
 * the code and the right to rename live in SDB, where other screens read them too, so a new badge
 * or name fires delegateRefreshUI. A badge is stored at each pick, and the last pick is saved once
 * more on closing. A nickname counts only after the awaited answer, and a sign-in starts only
 * after a question.
 */
#include "game/hub/account/UIPopAccount.h"

#include "engine/animation/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/text/Utf8.h"
#include "game/core/ui/PopControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/account/AccountLevel.h"

REGISTER_CLASS(UIPopAccount);

namespace {

constexpr const char* BadgeColumn = "FRAME";
constexpr int ShortestNick = 2, LongestNick = 20;

// In 16-bit units, so that an emoji counts twice.
int NickLength(const std::string& nick) {
    int length = 0;
    // A plain letter adds 1 and a code point above 0xFFFF adds 2, so a single emoji already meets
    // the shortest length.
    for (const char32_t code : Utf8::Decode(nick)) length += code > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace

void UIPopAccount::Describe(Schema<UIPopAccount>& schema) {
    using A = UIPopAccount;
    schema.Field("toggle_Frame", &A::toggle_Frame)
        .Field("icon_Frame", &A::icon_Frame)
        .Field("text_Frame", &A::text_Frame)
        .Field("text_Code", &A::text_Code)
        .Field("toggleList", &A::toggleList)
        .Field("level", &A::level)
        .Field("IF_Nick", &A::IF_Nick)
        .Field("IF_Coupon", &A::IF_Coupon)
        .Field("toggle_Social", &A::toggle_Social)
        .Field("toggle_GameServices", &A::toggle_GameServices)
        .Field("text_Social", &A::text_Social)
        .Field("text_GameServices", &A::text_GameServices)
        .Field("anim", &A::anim)
        .Operation("OnToggleFrame", &A::OnToggleFrame)
        .Operation("OnToggleFrameSelect", &A::OnToggleFrameSelect)
        .Operation("OnNickEditEnd", &A::OnNickEditEnd)
        .Operation("OnToggleSocial", &A::OnToggleSocial)
        .Operation("OnToggleGameServices", &A::OnToggleGameServices)
        .Operation("OnClickCoupon", &A::OnClickCoupon)
        .Operation("OnClickOK", &A::OnClickOK);
}

void UIPopAccount::OnShow() {
    isDirty = false;
    SetAccount();
    ShowLinks();
}

void UIPopAccount::OnHide() {
    // The exchange clears the flag as it reads it, so hiding twice saves once. An unchanged badge
    // sends nothing.
    if (std::exchange(isDirty, false) && SDB::dbHelper)
        SDB::dbHelper->SaveColumnOrReport(Table::USER, BadgeColumn, ToText(indexFrame));
}

void UIPopAccount::SetAccount() {
    DBHelper& db = *SDB::dbHelper;
    toggle_Frame->SetOn(false);
    // Read before the toggles are set: should SetOn below reach OnToggleFrameSelect, the badge
    // equals indexFrame and is not taken for a new choice.
    indexFrame = db.LoadDBtoInt(Table::USER, BadgeColumn, "0");
    for (int badge = 0; badge < toggleList.Count(); ++badge)
        toggleList[badge]->node->FindNode("Icon")->Get<Image>()->SetPicture(db.badgeIcon[badge]);
    toggleList[indexFrame]->SetOn(true);
    ShowBadge();

    text_Code->SetText(SDB::inDate);
    IF_Nick->SetText(SDB::nick);
    // The field is open only until the name has been changed once.
    IF_Nick->SetInteractable(!SDB::isChangeNick);
    IF_Nick->Placeholder()->SetKey("NICK_HINT");
    level->Refresh();
}

void UIPopAccount::ShowBadge() {
    icon_Frame->SetPicture(SDB::dbHelper->badgeIcon[indexFrame]);
    text_Frame->SetKey(SDB::dbHelper->badgeTitle[indexFrame]);
}

void UIPopAccount::OnToggleFrame(bool isOpen) {
    anim->SetTrigger(isOpen ? "SHOW" : "HIDE");
}

void UIPopAccount::OnToggleFrameSelect(Toggle& toggle) {
    // The toggle's node is named after its badge number. The toggle that goes off and the badge
    // already worn are both ignored, so one pick saves once.
    const int badge = ToInt(toggle.node->Name());
    if (!toggle.IsOn() || badge == indexFrame) return;
    indexFrame = badge;
    isDirty = true;
    SDB::dbHelper->SaveDB(Table::USER, BadgeColumn, badge);
    ShowBadge();
    SDB::dbHelper->delegateRefreshUI.Fire();
}

// A name that is too short or unchanged quietly puts the old one back, while one that is too long
// or reserved is refused with a reason. Blanks at the ends do not count: a lone letter between
// spaces has length 1 and is too short. These tests come first, so that such names never reach the
// save.
Task<> UIPopAccount::OnNickEditEnd() {
    const std::string nick(Trimmed(IF_Nick->GetText()));
    if (NickLength(nick) < ShortestNick || nick == SDB::nick) co_return IF_Nick->SetText(SDB::nick);
    if (NickLength(nick) > LongestNick) co_return RefuseNick("NICK_LONG");
    if (nick == "GUEST") co_return RefuseNick("NICK_SAME");

    // The answer is either one of two error marks or the name itself, so both marks must be ruled
    // out before it is stored. On success the field is locked at once.
    const std::string answer = co_await SDB::dbHelper->SaveNickAsync(nick);
    if (answer == SDB::error) co_return RefuseNick("NETWORK_TITLE");
    if (answer == SDB::error_Duplicate) co_return RefuseNick("NICK_SAME");
    SDB::nick = answer;
    IF_Nick->SetText(answer);
    IF_Nick->SetInteractable(false);
    SDB::dbHelper->delegateRefreshUI.Fire();
}

// The reason is shown as the placeholder, which is visible only in an empty field, so the text has
// to go.
void UIPopAccount::RefuseNick(const TextKey& reason) {
    IF_Nick->SetText("");
    IF_Nick->Placeholder()->SetKey(reason);
}

void UIPopAccount::ShowLinks() {
    const int kind = SDB::BM->GetAuthType();
    // Both toggles can be used only while the account is a guest's. Once it is linked they are
    // locked, and only the label of the kind in use reads as connected. Setting a toggle off here
    // offers nothing, because the handlers react to on alone.
    const auto show = [&](Toggle& toggle, Text& label, int ownKind) {
        toggle.SetOn(false);
        toggle.SetInteractable(kind <= AuthType::Guest);
        label.SetText(kind == ownKind ? SDB::GetLang("CONNECTED") : "");
    };
    show(*toggle_Social, *text_Social, AuthType::Social);
    show(*toggle_GameServices, *text_GameServices, AuthType::GameServices);
}

void UIPopAccount::OnToggleSocial(bool isOn) {
    if (isOn) OfferLink([] { SDB::BM->Init_Social(); });
}

void UIPopAccount::OnToggleGameServices(bool isOn) {
    if (isOn) OfferLink([] { SDB::BM->Init_GameServices(); });
}

// An account that is already linked is turned away before the question. The sign-in runs, and the
// screen closes, only when the player agrees.
void UIPopAccount::OfferLink(std::function<void()> signIn) {
    if (SDB::BM->GetAuthType() > AuthType::Guest) return;
    SDB::POP->Ask(SDB::GetLang("AUTH"), [this, signIn] {
        signIn();
        node->Hide();
    });
}

void UIPopAccount::OnClickCoupon() {
    SDB::BM->CheckCoupon(IF_Coupon->GetText());
}
