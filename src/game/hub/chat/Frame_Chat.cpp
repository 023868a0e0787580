/*
 * Shows chat lines in a scrolling list and hands typed text and channel numbers to SDB::BM. On
 * opening, the fields stay closed unless isChat is already set; SetChannelText later fills in the
 * channel and opens them. Lines are created from one of two templates and kept in entityList,
 * oldest first, up to maxCount.
 */
#include "game/hub/chat/Frame_Chat.h"

#include "base/Format.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/hub/SDB.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/UIManager.h"

REGISTER_CLASS(Entity_Chat);
REGISTER_CLASS(Frame_Chat);

namespace {

constexpr float ScrollDelay = 0.3f;
constexpr int NoChannel = -1;

}  // namespace

void Entity_Chat::Describe(Schema<Entity_Chat>& schema) {
    schema.Field("text_Nick", &Entity_Chat::text_Nick).Field("text_Chat", &Entity_Chat::text_Chat);
}

void Entity_Chat::SetLine(const std::string& nick, const std::string& chat) {
    if (text_Nick) text_Nick->SetText(nick);
    text_Chat->SetText(chat);
}

void Frame_Chat::Describe(Schema<Frame_Chat>& schema) {
    schema.Field("entity0", &Frame_Chat::entity0)
        .Field("entity1", &Frame_Chat::entity1)
        .Field("IF_Chat", &Frame_Chat::IF_Chat)
        .Field("IF_Channel", &Frame_Chat::IF_Channel)
        .Field("scrollRect", &Frame_Chat::scrollRect)
        .Operation("AddChat", &Frame_Chat::AddChat)
        .Operation("EnterChat", &Frame_Chat::EnterChat)
        .Operation("ChangeChannel", &Frame_Chat::ChangeChannel);
}

void Frame_Chat::OnShow() {
    if (SDB::UM->ChatMark) SDB::UM->ChatMark->Hide();
    scrollRect->SetPosition(1);
    if (SDB::BM->isChat) return SetChannelText();
    SetFieldsOpen(false);
    SDB::BM->CheckChat();
}

void Frame_Chat::SetFieldsOpen(bool isOpen) {
    IF_Chat->SetInteractable(isOpen);
    IF_Channel->SetInteractable(isOpen);
}

void Frame_Chat::SetChannelText() {
    IF_Channel->SetText(ToText(SDB::BM->channelCurrent));
    SetFieldsOpen(true);
}

void Frame_Chat::AddChat(const std::string& nick, const std::string& chat) {
    // The sender is recognised by nickname alone: a line whose nick equals SDB::nick takes the
    // player's own template.
    entityList.push_back((nick == SDB::nick ? entity0 : entity1).Create(scrollRect->node));
    entityList.back()->Get<Entity_Chat>()->SetLine(nick, chat);
    // The 51st line removes the first, so the list stays at 50. The node is destroyed before its
    // entry goes, while the list can still reach it.
    if (entityList.Count() > maxCount) {
        entityList.front()->Destroy();
        entityList.RemoveAt(0);
    }
    // A line that arrives while the window is closed leaves the mark as it is.
    if (IsActive() && SDB::UM->ChatMark) SDB::UM->ChatMark->Hide();
    CallLater("DelayScroll", ScrollDelay, [this] { scrollRect->SetPosition(1); });
}

void Frame_Chat::EnterChat() {
    // Trimming serves only the test: " hi " is sent with its spaces, while a field of blanks sends
    // nothing and is still emptied.
    if (!Trimmed(IF_Chat->GetText()).empty()) SDB::BM->Chat(IF_Chat->GetText());
    IF_Chat->SetText("");
}

void Frame_Chat::ChangeChannel() {
    // Text that is not a number is passed on as -1, not dropped here.
    SDB::BM->ChangeChannel(TryInt(IF_Channel->GetText()).value_or(NoChannel));
}
