/*
 * Asks the backend for a ranking and builds a row for each entry when the answer comes.
 * ShowPopRanking stores the key, and MakeRankList later reads it together with rankTowerList.
 */
#include "game/hub/ranking/UIPopRanking.h"

#include "engine/ui/ScrollView.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/ranking/Entity_Ranking.h"

REGISTER_CLASS(UIPopRanking);

void UIPopRanking::Describe(Schema<UIPopRanking>& schema) {
    schema.Field("scrollRect", &UIPopRanking::scrollRect)
        .Field("entity_Ranking", &UIPopRanking::entity_Ranking)
        .Field("text_Error", &UIPopRanking::text_Error)
        .Field("text_Empty", &UIPopRanking::text_Empty)
        .Field("rankingiconList", &UIPopRanking::rankingiconList)
        .Operation("ShowPopRanking", &UIPopRanking::ShowPopRanking);
}

void UIPopRanking::ShowPopRanking(const std::string& key) {
    node->Show();
    stageKey = key;
    text_Error->Show();
    text_Empty->Hide();
    // The answer may come after the pop-up was closed or destroyed, so the callback holds a Ref
    // and tests it before it builds anything.
    SDB::BM->GetRankList(
        [self = Ref(this)] {
            if (self && self->IsActive()) self->MakeRankList();
        },
        key);
}

void UIPopRanking::MakeRankList() {
    const List<KVPairs>& entries = SDB::dbHelper->rankTowerList;
    text_Error->Hide();
    text_Empty->SetShown(entries.empty());
    scrollRect->node->DestroyChildren();
    for (int place = 0; place < entries.Count(); ++place) {
        // With four pictures, places 0 to 2 have their own and all from 3 on share the last. The
        // list needs at least one.
        const Picture& icon = rankingiconList[std::min(place, rankingiconList.Count() - 1)];
        entity_Ranking.Create(scrollRect->node)->Get<Entity_Ranking>()->SetEntity(stageKey, entries[place], icon);
    }
    scrollRect->SetPosition(0);
}

void UIPopRanking::OnHide() {
    if (scrollRect) scrollRect->node->DestroyChildren();
}
