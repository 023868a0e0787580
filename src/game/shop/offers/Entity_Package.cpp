/*
 * Shows a package, lists its contents and sells it for in-game currency. SetEntityPackage keeps a
 * copy of the row, and both the detail pop-up and the purchase work from that copy, so it has to
 * be called before either. ContentsOf reads the goods for both of them, which keeps the list that
 * the player sees equal to what is granted.
 */
#include "game/shop/offers/Entity_Package.h"

#include "base/Format.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/items/Entity_Reward.h"
#include "game/shop/store/Goods.h"

REGISTER_CLASS(UIPopPackage);
REGISTER_CLASS(Entity_Package);

void UIPopPackage::Describe(Schema<UIPopPackage>& schema) {
    schema.Field("scrollRect", &UIPopPackage::scrollRect)
        .Field("tr_Parent", &UIPopPackage::tr_Parent)
        .Field("entity_Reward", &UIPopPackage::entity_Reward);
}

void UIPopPackage::ShowPopPackage(const Row& package) {
    node->Show();
    // The rows of the package shown before are removed, or the new ones would be added below them.
    tr_Parent->DestroyChildren();
    for (const auto [index, qty] : Entity_Package::ContentsOf(package))
        entity_Reward.Create(tr_Parent)->Get<Entity_Reward>()->SetEntity(index, qty, qty, false);
    scrollRect->SetPosition(0);
}

void Entity_Package::Describe(Schema<Entity_Package>& schema) {
    schema.Field("popPackage", &Entity_Package::popPackage)
        .Field("packageIcon", &Entity_Package::packageIcon)
        .Field("packageBG", &Entity_Package::packageBG)
        .Field("packageImage", &Entity_Package::packageImage)
        .Field("text_Special", &Entity_Package::text_Special)
        .Field("text_Name", &Entity_Package::text_Name)
        .Field("text_Price", &Entity_Package::text_Price)
        .Field("text_Rank", &Entity_Package::text_Rank)
        .Field("text_Title", &Entity_Package::text_Title)
        .Field("text_Desc", &Entity_Package::text_Desc)
        .Field("text_Info", &Entity_Package::text_Info)
        .Operation("PopDetail", &Entity_Package::PopDetail)
        .Operation("CheckPurchase", &Entity_Package::CheckPurchase);
}

List<KVPair> Entity_Package::ContentsOf(const Row& package) {
    const List<std::string> keys = Split(package.At("REWARDLIST_KEY"), ',');
    const List<std::string> amounts = Split(package.At("REWARDLIST_QTY"), ',');
    // The two lists are matched by position: keys "3,8" with amounts "100,5" give 100 of item 3
    // and 5 of item 8. A difference in length would leave a key without its amount, so it is
    // refused.
    if (keys.size() != amounts.size()) throw std::runtime_error("a package's goods and amounts differ in number");
    List<KVPair> contents;
    for (int index = 0; index < keys.Count(); ++index) contents.push_back({ToInt(keys[index]), ToInt(amounts[index])});
    return contents;
}

std::string Entity_Package::GetRankString(int index) {
    constexpr std::string_view Letters = "FEDCB";
    // Index 0 is the lowest rank, F, and 4 the highest, B. An index outside 0 to 4 gives "RANK ?"
    // and never reads past the letters.
    return fmt::format("RANK {}", index >= 0 && index < std::ssize(Letters) ? Letters[index] : '?');
}

void Entity_Package::SetEntityPackage(const Row& package, const Picture& picture, const Picture& background,
                                      const Picture& icon) {
    dicData = package;
    const std::string& info = package.At("INFO");
    if (package.At("TYPE") == "0") {
        text_Name->SetText(SDB::GetLang(info));
        text_Rank->SetText(SDB::GetLang(info));
        text_Title->SetText(SDB::GetLang(info + "0"));
    } else {
        // In this layout INFO itself is the name and also the stem of the language keys: the title
        // uses it as it is, the description adds "0" and the information adds "1". INDEX counts
        // from 1, so an INDEX of 1 becomes rank index 0.
        text_Name->SetText(info);
        text_Rank->SetText(GetRankString(NumberIn(package, "INDEX") - 1));
        text_Title->SetText(SDB::GetLang(info));
        text_Desc->SetText(SDB::GetLang(info + "0"));
        text_Info->SetText(SDB::GetLang(info + "1"));
    }
    text_Special->SetText(package.At("SALE"));
    text_Price->SetText(package.At("PRICE_QTY"));
    packageIcon->SetPicture(icon);
    packageImage->SetPicture(picture);
    packageBG->SetPicture(background);
}

void Entity_Package::CheckPurchase() {
    Goods::Confirm([self = Ref(this)] { self->OnPurchase(); });
}

void Entity_Package::OnPurchase() {
    const KVPair price{NumberIn(dicData, "PRICE_KEY"), NumberIn(dicData, "PRICE_QTY")};
    // The price and contents are copied into the callback, so choosing another package meanwhile
    // can't change this trade. Uneven lists throw while the callback is being built, before any
    // payment.
    SDB::dbHelper->Trade(this, [price, contents = ContentsOf(dicData)](Tables&) {
        if (!Goods::Pay(price)) return false;
        for (const KVPair goods : contents) Goods::Grant(goods);
        return true;
    });
}
