#pragma once

#include "game/ai/warnings/ScopeIndicator.h"

// Shows one enemy's ground warnings. Each request replaces the earlier markers of its shape.
class ScopeManager : public Component {
public:
    using Markers = List<Ref<ScopeIndicator>>;

    static void Describe(Schema<ScopeManager>& schema);

    void ShowRound(const ScopeData& scopeData) { ShowRoundList({scopeData}); }
    void ShowRoundList(const List<ScopeData>& list);
    // Scatters markers around the world's origin, reusing those that there are if they are enough.
    void ShowRoundList(ScopeData& scopeData, int qty, float radius);
    void ClearRoundList() { Clear(roundList); }

    void ShowRect(const ScopeData& scopeData) { ShowRectList({scopeData}); }
    void ShowRectList(const List<ScopeData>& list);
    void ShowRectList(ScopeData& scopeData, int qty, float radius);
    void ClearRectList() { Clear(rectList); }

    Markers roundList;
    Markers rectList;

private:
    void OnStart() override;
    void OnDestroy() override;

    void Make(Markers& markers, const Template& source, int count) const;
    void Reuse(Markers& markers, const Template& source, int count) const;
    static void Clear(Markers& markers);
    static const ScopeData& Scatter(ScopeData& scopeData, float radius);

    Template roundMarker;
    Template rectMarker;
    Ref<Node> tr_Parent;
};
