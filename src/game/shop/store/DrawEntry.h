#pragma once

#include "game/shop/store/Entity_Shop.h"

// The base of the entries that sell draws from the codex. The service draws first, and only then is anything paid.
class DrawEntry : public Entity_Shop {
public:
    void ShowCodexResult() override { RestartRoutine("R_ShowCodexResult", R_ShowCodexResult(re_CodexList)); }

protected:
    // Draws as its row says, for its row's price.
    Task<> OnCodex();
    // One draw for nothing, which counts as the day's free one.
    Task<> OnCodexADS();

    // For an entry that offers an advert for a key: the wait until the next one, or that one is ready.
    void ShowAdvertState();
    static void OfferAdvert();

    bool opensPanel = true;

private:
    // Whether the draw was paid for, and so granted.
    Task<bool> Draw(int count, std::function<bool(Tables&)> pay);
    Routine R_ShowCodexResult(List<KVPair> results);

    List<KVPair> re_CodexList;
    bool isDrawing = false;
};
