#include "game/data/facade/Feedback.h"

#include "game/core/hub/SDB.h"
#include "game/core/ui/StackPanel.h"
#include "game/hub/UIManager.h"
#include "game/hub/lobby/UIBOTTOM.h"

void Feedback::Notice(const std::string& text) {
    if (SDB::SP) SDB::SP->AddSPanel(text);
}

Task<> Feedback::Pop(PopInfo request) {
    while (!SDB::POP) co_await NextFrame();
    SDB::POP->Pop(request);
}

void Feedback::MarkBottomButton(const std::string& button) {
    if (SDB::UM && SDB::UM->UIBottom) SDB::UM->UIBottom->SetMarkButton(button, true);
}
