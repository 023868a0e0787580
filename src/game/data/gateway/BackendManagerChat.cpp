// The public chat.

#include "backend/client/Chat.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/Feedback.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/gateway/Wire.h"
#include "game/hub/UIManager.h"
#include "game/hub/chat/Frame_Chat.h"

namespace Requests = backend::Requests;

namespace {

// Lines keep arriving in scenes that have no chat panel.
Ref<Frame_Chat> Panel() {
    // Null without a hub UI, so callers have to test the result before they use it.
    return SDB::UM ? SDB::UM->frame_Chat : nullptr;
}

void RefreshChannelText() {
    if (Panel()) Panel()->SetChannelText();
}

void ShowLine(const backend::Chat::Line& line) {
    Log::Debug("OnChat {}, {}", Clock::LocalNow().ToText(), line.text);
    // The mark does not depend on the panel: it is shown for each line as long as the hub has one.
    if (SDB::UM && SDB::UM->ChatMark) SDB::UM->ChatMark->Show();
    if (Panel()) Panel()->AddChat(line.nickname, line.text);
}

}  // namespace

void BackendManager::ChatHandlers() {
    chat->SetRepeatNotice("도배하면 안돼요.");
    // The join handler captures `this`, which holds because the manager owns the chat and so
    // outlives it.
    chat->SetHandlers({
        .onMembers =
            [](const std::vector<std::string>& nicknames) {
                for (const std::string& nickname : nicknames) Log::Debug("{}", nickname);
            },
        .onJoined =
            [this](const std::string& error) {
                Log::Debug("OnJoinChannel {}", error);
                // An empty error text means that the join worked. Until this answer comes, isChat
                // stays false.
                isChat = error.empty();
                if (isChat)
                    Log::Debug("IN");
                else
                    Feedback::Notice(SDB::GetLang("CHAT_ERROR"));
            },
        .onLeft = [](const std::string& error) { Log::Debug("OnLeaveChannel {}", error); },
        .onLine = ShowLine,
        .onError = [](const std::string& error) { Log::Debug("Chat error: {}", error); },
    });
}

Task<> BackendManager::CheckChat() {
    if ((co_await Ask(Requests::ChatStatus())).IsSuccess()) co_await GetChannelList();
}

Task<> BackendManager::GetChannelList() {
    const backend::Answer answer = co_await Ask(Requests::ChatChannels());
    // Without channels nothing is joined, and an earlier list of channels stays as it was.
    if (AnsweredRows(answer).empty()) co_return;
    Log::Debug("CH : {}", answer.value.dump());
    channelIds.clear();
    for (const auto& channel : AnsweredRows(answer)) channelIds.push_back(channel.at("uuid"));
    // Both are indexes, not counts: with three channels both become 2, and the last channel is the
    // one joined.
    channelMax = channelCurrent = channelIds.Count() - 1;
    RefreshChannelText();
    JoinChannel(channelIds[channelCurrent]);
}

void BackendManager::JoinChannel(const std::string& channelId) {
    chat->Join(channelId);
}

void BackendManager::ChangeChannel(int index) {
    if (!channelIds.HasIndex(index)) {
        // Shows the current channel again after a number that does not exist. The player stays in
        // that channel.
        RefreshChannelText();
        return Feedback::Notice(SDB::GetLang("CHAT_CHANNEL"));
    }
    // Choosing the current channel again would otherwise leave it and join it anew.
    if (index == channelCurrent) return;
    channelCurrent = index;
    RefreshChannelText();
    LeaveChannel();
    JoinChannel(channelIds[index]);
}

void BackendManager::LeaveChannel() {
    // Cleared at once, without waiting for the chat to confirm the leave. In a change of channel
    // it stays false until the new join succeeds.
    isChat = false;
    chat->Leave();
}

void BackendManager::Chat(const std::string& text) {
    chat->Say(text);
}
