#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/hub/Table.h"

class Toggle;

// The base of the panels that spend a voucher on something that the player picks. A toggle's name is its choice.
class VoucherPanel : public Component {
public:
    static void Describe(Schema<VoucherPanel>& schema);

protected:
    virtual int Voucher() const = 0;
    virtual std::string ChoiceText() const = 0;
    virtual void GrantChoice(Tables& tables) const = 0;

    int choice = 0;

private:
    void ToggleChoice(Toggle& toggle);
    void OnSelect();
    Task<> UseVoucher();
};

// The materials for one step of the equipment of an element's agent.
class UIEquipVoucherPanel : public VoucherPanel {
public:
    // By resource.
    static OrderedMap<int, int> MakeDicReward(int indexRank, int indexElement);

    void ShowEquipVoucherPanel(int rank);

private:
    int Voucher() const override;
    std::string ChoiceText() const override;
    void GrantChoice(Tables& tables) const override;

    int indexRank = 0;
};

// The shards of an agent.
class UIAgentVoucherPanel : public VoucherPanel {
private:
    int Shards() const;
    int Voucher() const override;
    std::string ChoiceText() const override;
    void GrantChoice(Tables& tables) const override;
};
