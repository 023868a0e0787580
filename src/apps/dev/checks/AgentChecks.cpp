// The records of resources, and of the agents with their equipment and skills.
#include "apps/dev/Registry.h"
#include "apps/dev/checks/RecordAudit.h"

namespace {

// The cost slots of the screens.
constexpr int RankCosts = 3, EquipmentCosts = 3, SkillCosts = 2;
// Tiers 0 to 2 are real pieces; 3 and 4 are closing entries, which CheckEquipment holds to other
// rules.
constexpr int RealTiers = 3, ListedTiers = 5, HighestGrade = 5;
// Indexes from Item::AgentPiece up to this one are kept for shards, though there are fewer agents
// than that.
constexpr int LastShardIndex = 1100;

// The ranks at which the rules read a value of each skill line.
const List<List<int>> PerkRanks{{0, 2, 4}, {1, 3}, {1, 2, 4}, {2, 3, 4}, {0, 1, 3, 4}};

// Works in two passes: first the indexes that code names must exist, then every record of the
// registry must be complete, whether code names it or not.
void CheckResources(Playthrough&) {
    const RecordAudit all("resources");
    for (const int index : {Item::Coin, Item::Credit, Item::PremiumCoin, Item::Experience, Item::Energy})
        all.RequireResource(index);
    for (int index = Item::DrawKey; index <= Item::Catnip; ++index) all.RequireResource(index);
    // maxRANK is itself a rank, so this loop includes it, while the agents' loop stops before
    // Agent::Count.
    for (int rank = 0; rank <= SDB::maxRANK; ++rank) all.RequireResource(Item::EquipmentVoucher + rank);
    for (int agent = 0; agent < Agent::Count; ++agent) all.RequireResource(Item::AgentPiece + agent);

    for (const SO_Resources* item : RecordAudit::Registry().soResources) {
        const RecordAudit audit(item->name);
        // Relies on the currencies having adjoining indexes from Coin to PremiumCoin.
        const bool isCurrency = item->index >= Item::Coin && item->index <= Item::PremiumCoin;
        audit.Require(item->name == item->Title, "its name must be the key of its title");
        audit.Require(!item->icon.empty() && !item->Desc.empty() && !item->Info_Use.empty() && !item->Info_Get.empty(),
                      "it needs an icon and all its texts");
        audit.Require(isCurrency ? item->type < 0 : item->type > 0,
                      "a currency's type must be negative, and an item's a tab from 1 on");
        audit.Require(item->Grade >= 0 && item->Grade <= HighestGrade, "its grade must be 0 to 5");
        // Only items in the shard range go on from here. One past the last agent's shards but
        // still within the range is an error.
        if (item->index < Item::AgentPiece || item->index > LastShardIndex) continue;
        audit.Require(item->index < Item::AgentPiece + Agent::Count, "its index would be read as an agent's shards");
        audit.Require(item->Piece_Disassemble > 0, "shards must break down into something");
    }
}

// Checks the price of unlocking the agent, which stands in its original data, apart from the
// prices of its ranks, which stand in the rows of its list.
void CheckAgent(const SO_CharacterInfo& agent) {
    const RecordAudit audit(agent.name);
    const CharacterData& base = agent.characterOriginalData;
    audit.Require(base.ELEMENT_INDEX >= Element::Fire && base.ELEMENT_INDEX <= Element::Water,
                  "its element must be 8 to 12");
    // The ranks 0 to maxRANK take maxRANK + 1 rows, and one more row follows them.
    audit.Require(agent.characterDataList.Count() == SDB::maxRANK + 2, "it needs the rank rows 0 to 5");
    audit.RequirePrice(base.resourcesDatas);
    // The test for an empty price comes first, since the first cost is read right after it.
    audit.Require(!base.resourcesDatas.empty() && base.resourcesDatas[0].index == Item::AgentPiece + agent.index,
                  "unlocking it must first cost its own shards");
    for (const ResourcesData& cost : base.resourcesDatas)
        audit.Require(cost.index != Item::Coin && cost.index != Item::Credit,
                      "unlocking saves no currency, so it may cost only items");
    for (const CharacterData& rank : agent.characterDataList) {
        audit.RequirePrice(rank.resourcesDatas);
        audit.Require(rank.resourcesDatas.Count() == RankCosts, "each rank's price must fill the cost slots");
        audit.Require(rank.ASPEED > 0, "a rank's ASPEED multiplies, so it must be above 0");
    }
}

// Slot and tier come from the key under which the piece was found, so the record is held against
// its place. Prices are checked for every tier, but the template, the grades and the values only
// for real ones.
void CheckEquipment(const SO_Equipment& piece, int slot, int tier) {
    const RecordAudit audit(piece.name);
    const auto requirePrice = [&](const List<ResourcesData>& price) {
        audit.RequirePrice(price);
        audit.Require(price.Count() == EquipmentCosts, "each price must fill the cost slots");
    };
    audit.Require(static_cast<int>(piece.equipmentType) == slot, "its type must be the slot of its key");
    requirePrice(piece.ResourcesDev);
    // Checks at least the price from grade 0, even for a piece whose highest grade is 0. With a
    // highest grade of 3 it checks the grades 0, 1 and 2, as nothing is paid at the last.
    for (int grade = 0; grade < std::max(piece.indexMaxGrade, 1); ++grade) requirePrice(piece.GetResourcesUp(grade));
    if (tier >= RealTiers) {
        // A lowest rank above maxRANK is what keeps the piece from ever being reached.
        audit.Require(piece.valueList.empty() && piece.indexMinRank > SDB::maxRANK,
                      "a closing tier must have no values and be out of every rank's reach");
        return;
    }
    audit.Require(bool(piece.Prefab3D), "it needs a template");
    // Tier 0 may end at grade 1 to 5, but tier 2 only at 3 to 5.
    audit.Require(piece.indexMaxGrade > tier && piece.indexMaxGrade <= HighestGrade,
                  "its highest grade must be above its tier and at most 5");
    // Grades count from 0, so a highest grade of 3 needs four values.
    audit.Require(piece.valueList.Count() == piece.indexMaxGrade + 1, "it needs a value for every grade");
}

// Collects the ranks of the perks on the way and compares them as a whole at the end.
void CheckSkill(const SO_Skill& skill) {
    const RecordAudit audit(skill.name);
    audit.RequirePrice(skill.resourcesDatas);
    audit.Require(skill.resourcesDatas.Count() == SkillCosts, "its price must fill the cost slots");
    List<int> ranks;
    for (const SkillData& perk : skill.skillRankList) {
        ranks.push_back(perk.indexRank);
        // Level 0 has a value too, which makes eleven for the levels 0 to 10.
        audit.Require(perk.SkillValue.Count() == MaxSkillLevel + 1, "each perk needs a value for the levels 0 to 10");
        audit.Require(!perk.Title.empty() && !perk.Desc.empty() && !perk.icon_SkillRank.empty(),
                      "each perk needs its texts and an icon");
    }
    audit.Require(ranks == PerkRanks[skill.indexType], "it must have a perk at exactly the ranks that its line reads");
    if (skill.indexType == static_cast<int>(SkillLine::Evade))
        audit.Require(!skill.HitDataList.empty(), "an evade needs a hit");
    for (const HitData& hit : skill.HitDataList)
        audit.Require(hit.indexHitPower >= 0 && hit.indexHitPower <= 3, "a hit's power must be 0 to 3");
}

void CheckAgents(Playthrough&) {
    const DBHelper& db = RecordAudit::Registry();
    // The loops below look up only the keys they expect, so a surplus record would show nowhere
    // but in these counts.
    RecordAudit("agents").Require(
        db.soPlayableInfo.Count() == Agent::Count && db.soSkill.Count() == Agent::Count * SkillLineCount,
        "there must be eight agents with five skills each, and no more");
    for (int agent = 0; agent < Agent::Count; ++agent) {
        CheckAgent(*db.dicPlayableInfo[agent]);
        for (int type = 0; type < SkillLineCount; ++type)
            CheckSkill(*db.listDicSkill[DBHelper::MakeSkillKey(agent, type)]);
        // Each agent has its own pieces, one for every slot and listed tier, closing tiers
        // included.
        for (int slot = 0; slot < EquipSlot::Count; ++slot)
            for (int tier = 0; tier < ListedTiers; ++tier)
                CheckEquipment(*db.dicEquipment[DBHelper::MakeEquipmentKey(agent, slot, tier)], slot, tier);
    }
}

const Check resources("records.resources", "The currencies and items that code names exist, and are complete.",
                      CheckResources);
const Check agents("records.agents", "Every agent's ranks, equipment and skills, with their prices.", CheckAgents);

}  // namespace
