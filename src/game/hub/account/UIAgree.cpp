/*
 * Counts the toggles that are on; at the second it stores the count, runs the action from
 * ShowAgree and hides the screen.
 */
#include "game/hub/account/UIAgree.h"

#include "engine/ui/Toggle.h"
#include "game/core/Platform.h"

REGISTER_CLASS(UIAgree);

namespace {

constexpr int AgreementCount = 2;  // the terms of use and the privacy policy

}  // namespace

void UIAgree::Describe(Schema<UIAgree>& schema) {
    schema.Operation("OnToggle", &UIAgree::OnToggle);
}

void UIAgree::ShowAgree(std::function<void()> action) {
    UA = std::move(action);
    node->Show();
}

void UIAgree::OnToggle(Toggle& toggle) {
    // Turning one off takes it back, so on, off, on counts 1.
    index += toggle.IsOn() ? 1 : -1;
    if (index < AgreementCount) return;
    Platform::Get().preferences.SetInt(Key, index);
    Platform::Get().preferences.Save();
    if (UA) UA();
    node->Hide();
}
