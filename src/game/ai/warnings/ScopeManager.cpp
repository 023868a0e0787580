/*
 * Creates, reuses and destroys the markers for round and rectangular warnings, each shape with its
 * own list. The overloads that take a list rebuild the markers on every call, while the scattering
 * ones go through Reuse and rebuild only when too few are left. Markers hang under the arena's
 * node when there is one, not under the manager, so they can vanish with the arena, and OnDestroy
 * has to clear those that remain.
 */
#include "game/ai/warnings/ScopeManager.h"

#include "base/Random.h"
#include "game/run/arena/MapGenerator.h"

REGISTER_CLASS(ScopeManager);

void ScopeManager::Describe(Schema<ScopeManager>& schema) {
    schema.Field("roundMarker", &ScopeManager::roundMarker).Field("rectMarker", &ScopeManager::rectMarker);
}

void ScopeManager::OnStart() {
    if (const Ref<MapGenerator> generator = MapGenerator::Instance()) tr_Parent = generator->node;
}

void ScopeManager::OnDestroy() {
    ClearRoundList();
    ClearRectList();
}

void ScopeManager::ShowRoundList(const List<ScopeData>& list) {
    Make(roundList, roundMarker, list.Count());
    for (int index = 0; index < list.Count(); ++index) roundList[index]->ShowScopeRound(list[index]);
}

// The caller's scopeData is overwritten: afterwards its pos holds the last marker's spot.
void ScopeManager::ShowRoundList(ScopeData& scopeData, int qty, float radius) {
    Reuse(roundList, roundMarker, qty);
    for (int index = 0; index < qty; ++index) roundList[index]->ShowScopeRound(Scatter(scopeData, radius));
}

void ScopeManager::ShowRectList(const List<ScopeData>& list) {
    Make(rectList, rectMarker, list.Count());
    for (int index = 0; index < list.Count(); ++index) rectList[index]->ShowScopeRect(list[index]);
}

void ScopeManager::ShowRectList(ScopeData& scopeData, int qty, float radius) {
    Reuse(rectList, rectMarker, qty);
    for (int index = 0; index < qty; ++index) rectList[index]->ShowScopeRect(Scatter(scopeData, radius));
}

void ScopeManager::Make(Markers& markers, const Template& source, int count) const {
    Clear(markers);
    while (markers.Count() < count) markers.push_back(source.CreateHidden(tr_Parent)->Get<ScopeIndicator>());
}

void ScopeManager::Reuse(Markers& markers, const Template& source, int count) const {
    std::erase(markers, Ref<ScopeIndicator>());  // they go with the arena
    // With 3 live markers and 5 wanted, all 3 are destroyed and 5 made; with 5 live and 3 wanted,
    // the first 3 are used and the rest are left alone.
    if (markers.Count() < count) Make(markers, source, count);
}

void ScopeManager::Clear(Markers& markers) {
    for (const Ref<ScopeIndicator>& marker : std::exchange(markers, {})) {
        if (!marker) continue;
        marker->HideScope();
        marker->node->Destroy();
    }
}

const ScopeData& ScopeManager::Scatter(ScopeData& scopeData, float radius) {
    const Vec2 spot = Random::InCircle() * radius;
    scopeData.pos = {spot.x, scopeData.pos.y, spot.y};
    return scopeData;
}
