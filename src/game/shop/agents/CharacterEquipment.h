#pragma once

#include "game/core/records/ResourcesData.h"
#include "game/core/ui/UI.h"

class Button;
class Entity_Resource;
class Image;
class Text;
class Toggle;
struct SO_Equipment;

// The selected agent's five slots: which tier of each it wears, developing the next tier and upgrading a tier's grade.
// The two paid steps (CharacterEquipmentSteps.cpp) are saved at once; a change of what is worn when the screen is left.
class CharacterEquipment : public UI {
public:
    static void Describe(Schema<CharacterEquipment>& schema);

    // A slot's toggle or a tier's has changed. Each carries its number as its tag.
    void Equipment(Toggle& toggle);
    void EquipmentList(Toggle& toggle);
    Task<> Development();
    Task<> Upgrade();

private:
    // A toggle that pictures a piece of equipment.
    struct Cell {
        static void Describe(Schema<Cell>& schema);

        Ref<Toggle> toggle;
        Ref<Image> icon, star;
        Ref<Node> mark;
    };

    // The price and the button of one of the two paid steps.
    struct Offer {
        static void Describe(Schema<Offer>& schema);
        void Show(const List<ResourcesData>& price) const;

        Ref<Node> panel;
        List<Ref<Entity_Resource>> slots;
        Ref<Button> button;
        Ref<Node> mark;
    };

    enum class GuideStep { None, ChooseSlot, Upgrade, ChooseTier };

    static const SO_Equipment& RecordOf(int key);

    void OnShow() override;
    void OnHide() override;

    void InitCharacterEquipment();
    void CheckEquipSlotMark(int slot);
    void SetEquipmentList(int slot);
    void ShowInCell(const Cell& cell, int slot, int tier) const;
    const Picture& GetStarFrame(int slot, int tier) const;
    void CheckEquipmentStatus(int key);
    void SetDetail();
    void DressFigure() const;
    void AdvanceGuide(GuideStep from, GuideStep to, int indexGuide, Ref<Node> target);

    int SelectedKey() const;
    std::string CheckDevelopment() const;
    std::string CheckUpgrade() const;
    Task<bool> LoadTables();
    Task<> SaveAndRefresh(int indexTwinkle);

    List<Cell> slotCells, tierCells;
    List<List<Picture>> starLists;  // by tier, then by status
    Ref<Image> img_Profile, img_Figure;
    Ref<Text> text_Name, text_Grade, label_Value, text_Value, text_NextGrade, label_NextValue, text_NextValue;
    Offer development, upgrade;

    int agent = 0;
    int characterRank = 0;
    int slotEquippedIndex = 0;   // the slot that is shown
    int slotEquipListIndex = 0;  // the tier that is selected in it
    int indexDirty = 0;          // unsaved changes of the equipment table
    GuideStep guideStep = GuideStep::None;
};
