// The one transaction behind every purchase, sale, draw and voucher: price and goods move together, or not at all.
#include "game/core/services/SoundManager.h"
#include "game/core/ui/PopControl.h"
#include "game/data/facade/DBHelper.h"

Task<DBHelper::Traded> DBHelper::Trade(Ref<Component> customer, std::function<bool(Tables&)> exchange,
                                       bool isSurprise) {
    if (std::exchange(isTrading, true)) co_return Traded::No;
    // Whichever way the trade ends, also by an exception.
    const std::shared_ptr<void> finish(nullptr, [self = Ref(this)](void*) {
        if (self) self->isTrading = false;
    });

    Tables tables{Table::MONEY, Table::INVEN};
    if (!co_await LoadOrReport(tables)) co_return Traded::No;
    if (!customer || !exchange(tables)) co_return Traded::No;

    const bool isSaved = co_await SaveOrReport(tables);
    if (isSaved) SDB::POP->HidePop();
    // A draw keeps its outcome for its own show, and its own sounds.
    if (isSaved && !isSurprise && SDB::SM) SDB::SM->PlaySFX(Sfx::Purchase);
    if (!isSurprise) delegateRefreshUI.Fire();
    co_return isSaved ? Traded::Saved : Traded::Unsaved;
}
