#pragma once

#include "engine/scene/Component.h"
#include "game/core/records/KVPair.h"
#include "game/data/records/Row.h"

class Image;
class ScrollView;
class Text;

// Lists what a package holds.
class UIPopPackage : public Component {
public:
    static void Describe(Schema<UIPopPackage>& schema);

    void ShowPopPackage(const Row& package);

private:
    Ref<ScrollView> scrollRect;
    Ref<Node> tr_Parent;
    Template entity_Reward;
};

// Shows the chosen package in one of the two layouts, and sells it.
class Entity_Package : public Component {
public:
    static void Describe(Schema<Entity_Package>& schema);

    // Throws when the row's two lists differ in length.
    static List<KVPair> ContentsOf(const Row& package);
    static std::string GetRankString(int index);

    void SetEntityPackage(const Row& package, const Picture& picture, const Picture& background, const Picture& icon);

private:
    void PopDetail() { popPackage->ShowPopPackage(dicData); }
    void CheckPurchase();
    void OnPurchase();

    Ref<UIPopPackage> popPackage;
    Ref<Image> packageIcon, packageBG, packageImage;
    Ref<Text> text_Special, text_Name, text_Price, text_Rank, text_Title;
    Ref<Text> text_Desc, text_Info;  // only in the second layout
    Row dicData;
};
