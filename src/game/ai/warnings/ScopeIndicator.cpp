/*
 * Sizes a ground marker, shows it, and runs two timers of equal length: a routine that swells the
 * fill and a delayed call that hides the marker.
 */
#include "game/ai/warnings/ScopeIndicator.h"

REGISTER_CLASS(ScopeIndicator);

namespace {

constexpr Vec3 full{1, 0.1f, 1}, emptyRound{0, 0.1f, 0};
constexpr Vec3 emptyRect{1, 0.1f, 0};

}  // namespace

void ScopeIndicator::Describe(Schema<ScopeIndicator>& schema) {
    schema.Field("scopeBase", &ScopeIndicator::scopeBase).Field("scopeAdd", &ScopeIndicator::scopeAdd);
}

void ScopeIndicator::OnShow() {
    scopeAdd->SetLocalScale(emptyRound);
}

void ScopeIndicator::ShowScopeRound(const ScopeData& scopeData) {
    ShowScope(scopeData, emptyRound);
}

void ScopeIndicator::ShowScopeRect(const ScopeData& scopeData) {
    ShowScope(scopeData, emptyRect);
}

void ScopeIndicator::ShowScope(const ScopeData& scopeData, Vec3 emptyScale) {
    // A hide still pending from an earlier warning would cut the new one short.
    CancelCall("HideScope");
    node->SetPosition(scopeData.pos);
    node->SetLocalScale({scopeData.scaleXZ.x, node->LocalScale().y, scopeData.scaleXZ.y});
    node->Show();
    RestartRoutine("R_Fill", R_Fill(emptyScale, scopeData.time));
    CallLater("HideScope", scopeData.time, [this] { HideScope(); });
}

Routine ScopeIndicator::R_Fill(Vec3 emptyScale, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        scopeAdd->SetLocalScale(Lerp(emptyScale, full, elapsed / seconds));
        co_await EndOfFrame();
    }
    // Sets the exact full size, which the last frame may miss; with zero seconds the loop is
    // skipped and nothing divides by zero.
    scopeAdd->SetLocalScale(full);
}
