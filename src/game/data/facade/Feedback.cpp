/*
 * Puts texts and questions before the player through SDB's panel and pop-up objects, which may be
 * absent. Short texts are dropped when their panel is missing, while Pop waits frame by frame for
 * its window. Insist keeps its question in the engine's OpenQuestion system, which shows it again
 * during input whenever no pop-up is open, until a wrapped answer calls StopInsisting.
 */
#include "game/data/facade/Feedback.h"

#include "base/Format.h"
#include "engine/Engine.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/core/ui/StackPanel.h"
#include "game/hub/UIManager.h"
#include "game/hub/lobby/UIBOTTOM.h"

namespace {

struct OpenQuestion : System {
    void Run(Phase phase) override {
        if (phase == Phase::Input && request && SDB::POP && SDB::POP->count == 0) SDB::POP->Pop(*request);
    }

    std::optional<PopInfo> request;
};

}  // namespace

// A storage failure takes precedence over the network text, and textKey then goes unused.
void Feedback::DescribeFailure(PopInfo& request, const std::string& textKey) {
    const std::filesystem::path file = Platform::Get().StorageFailure();
    request.str_Title = SDB::GetLang(file.empty() ? "NETWORK_TITLE" : "STORAGE_TITLE");
    request.str_Desc =
        file.empty() ? SDB::GetLang(textKey) : Replaced(SDB::GetLang("STORAGE_DESC"), "{0}", file.string());
}

void Feedback::Notice(const std::string& text) {
    if (SDB::SP) SDB::SP->AddSPanel(text);
}

void Feedback::Gain(const std::string& text, bool isMoney) {
    if (SDB::SP) SDB::SP->Add(text, isMoney ? Sfx::Coin : Sfx::Reward);
}

void Feedback::Refuse(const std::string& text) {
    if (SDB::SP) SDB::SP->Add(text, Sfx::Refusal);
}

Task<> Feedback::Pop(PopInfo request) {
    while (!SDB::POP) co_await NextFrame();
    SDB::POP->Pop(request);
}

void Feedback::Insist(PopInfo request) {
    for (PopInfo::Action* answer : {&request.UA_OK, &request.UA_CANCEL, &request.UA_RETRY, &request.UA_RESTART})
        if (*answer)
            *answer = [action = *answer] {
                // Forgotten before the action runs, so that the action can insist on a new
                // question without losing it.
                StopInsisting();
                action();
            };
    // There is one slot: a later question replaces an earlier one.
    Engine::Use<OpenQuestion>().request = request;
    if (SDB::POP) SDB::POP->Pop(request);
}

void Feedback::StopInsisting() {
    Engine::Use<OpenQuestion>().request.reset();
}

void Feedback::MarkBottomButton(const std::string& button) {
    if (SDB::UM && SDB::UM->UIBottom) SDB::UM->UIBottom->SetMarkButton(button, true);
}
