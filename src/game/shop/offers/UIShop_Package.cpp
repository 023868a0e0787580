/*
 * Builds the page on which a package is chosen, and covers store packages that have reached their
 * limit. The page creates its cells once, when first shown, and ToggleCell then passes the chosen
 * row and its pictures to one of two detail layouts. A cell's node name holds its position in
 * dicList, which is also the position in all four picture lists.
 */
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/facade/DBHelper.h"
#include "game/shop/offers/Entity_Package.h"
#include "game/shop/store/Goods.h"
#include "game/shop/store/UIShop.h"

namespace {

// A package in the list to choose from.
class Cell_Package : public Component {
public:
    static void Describe(Schema<Cell_Package>& schema) {
        schema.Field("img_Package", &Cell_Package::img_Package).Field("text_Name", &Cell_Package::text_Name);
    }

    void SetCellPackage(const Row& package, const Picture& picture) {
        text_Name->SetText(SDB::GetLang(package.At("INFO")));
        img_Package->SetPicture(picture);
    }

private:
    Ref<Image> img_Package;
    Ref<Text> text_Name;
};
REGISTER_CLASS(Cell_Package);

// The page of the packages: a list of them, and the chosen one. Its lists of pictures go by the list's order.
class UIShop_Package : public UIShop {
public:
    static void Describe(Schema<UIShop_Package>& schema) {
        schema.Field("tr_Parent", &UIShop_Package::tr_Parent)
            .Field("cellPrefab", &UIShop_Package::cellPrefab)
            .Field("packEntityA", &UIShop_Package::packEntityA)
            .Field("packEntityB", &UIShop_Package::packEntityB)
            .Field("packCellList", &UIShop_Package::packCellList)
            .Field("packList", &UIShop_Package::packList)
            .Field("packBackList", &UIShop_Package::packBackList)
            .Field("packIconList", &UIShop_Package::packIconList)
            .Operation("ToggleCell", &UIShop_Package::ToggleCell);
    }

private:
    void OnShow() override {
        if (dicList.empty()) InitDicList();
    }

    void InitDicList() {
        for (const Row& package : SDB::dbHelper->chartPackageList) {
            // Rows of other groups are skipped before the index is taken, so positions count only
            // the listed packages. With groups 1, 2, 1 the third row gets index 1, and the picture
            // lists need an entry for each listed package, not for each chart row.
            if (package.At("GROUP") != "1") continue;
            const int index = dicList.Count();
            dicList.push_back(package);
            const Ref<Node> cell = cellPrefab.Create(tr_Parent);
            cell->SetName(ToText(index));
            cell->Get<Cell_Package>()->SetCellPackage(package, packCellList[index]);
            cell->Get<Toggle>()->SetGroup(tr_Parent->Get<ToggleGroup>());
            // Switching on comes last, because ToggleCell needs the cell's name and its row in
            // dicList. The first cell starts out chosen.
            cell->Get<Toggle>()->SetOn(index == 0);
        }
    }

    void ToggleCell(Toggle& cell) {
        // The cell that loses the selection is ignored; only the newly chosen one fills the
        // details.
        if (!cell.IsOn()) return;
        const int index = ToInt(cell.node->Name());
        // This choice has to agree with SetEntityPackage, which fills the description and
        // information for every TYPE but "0"; only the second layout has those texts.
        const bool isRanked = NumberIn(dicList[index], "TYPE") != 0;
        packEntityA->node->SetShown(!isRanked);
        packEntityB->node->SetShown(isRanked);
        (isRanked ? packEntityB : packEntityA)
            ->SetEntityPackage(dicList[index], packList[index], packBackList[index], packIconList[index]);
    }

    List<Row> dicList;
    Ref<Node> tr_Parent;  // has the cells' toggle group
    Template cellPrefab;
    Ref<Entity_Package> packEntityA, packEntityB;
    List<Picture> packCellList, packList, packBackList, packIconList;
};
REGISTER_CLASS(UIShop_Package);

// Covers a package of the store once it was bought as often as it may be.
class Entity_IAPPackage : public Component {
public:
    static void Describe(Schema<Entity_IAPPackage>& schema) {
        schema.Field("indexPackage", &Entity_IAPPackage::indexPackage)
            .Field("limitPackage", &Entity_IAPPackage::limitPackage)
            .Field("Cover_Soldout", &Entity_IAPPackage::Cover_Soldout);
    }

private:
    void OnShow() override {
        // The cover is also worked out anew at each refresh of the interface, so it can appear
        // while the entry stays on screen.
        SDB::dbHelper->delegateRefreshUI.Add(this, [this] { SetIAPPackageEntity(); });
        SetIAPPackageEntity();
    }

    // Reaching the limit is enough: with a limit of 3, counts 0 to 2 leave the package open and 3
    // covers it. The default limit of 1 covers it after a single purchase.
    void SetIAPPackageEntity() { Cover_Soldout->SetShown(SDB::dbHelper->GetEventTS(indexPackage) >= limitPackage); }

    int indexPackage = 0;
    int limitPackage = 1;
    Ref<Node> Cover_Soldout;
};
REGISTER_CLASS(Entity_IAPPackage);

}  // namespace
