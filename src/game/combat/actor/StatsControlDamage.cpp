// The damage rules: what an attacker's stats make of a hit, and what the target shows for it.
#include "base/Format.h"
#include "base/Random.h"
#include "game/combat/actor/FloatingText.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/actor/StatsControl.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/hub/UIManager.h"
#include "game/run/ui/UICOMBAT.h"

namespace {

constexpr float PerPercent = 0.01f;  // "DEF" is a percentage
constexpr float ResistFactor = 0.3f;
constexpr float WeakFactor = 1.2f;
constexpr float NegligibleElementDamage = 0.6f;

// An overkill is a hit many times the little that was left.
constexpr float OverkillFactor = 6;
constexpr float OverkillVitalShare = 0.2f;

// Of the floating texts.
constexpr int ElementSize = 20, PlainSize = 25, CrushSize = 30, FeatSize = 33, InvincibleSize = 35;
constexpr Color CriticalColor{1, 0.9215686f, 0.01568627f};

std::string AmountText(int amount, Matchup indexSW) {
    const char* prefix = indexSW == Matchup::Weak ? "WEAK " : indexSW == Matchup::Resist ? "RESIST " : "";
    return prefix + ToText(amount);
}

}  // namespace

// A "DEF" of 25 takes a quarter off, so 200 becomes 150. Above 100 the result would be negative
// and heal the target, so it becomes 1. The target's stat is worked out and stored anew, which is
// why the target is not const.
float StatsControl::GetFinalDMG(float amount, LivingEntity& target) const {
    const float damage = amount - target.SC->GetFinalCharacterStats("DEF") * PerPercent * amount;
    return damage < 0 ? 1 : damage;
}

// "CRI" is a percentage, so 25 means about one hit in four. Each call rolls again and may play the
// player's effect, so roll once for a hit and keep the answer.
bool StatsControl::GetCritical() {
    const bool isCritical = Random::Uniform(0, 100) < GetFinalCharacterStats("CRI");
    if (isCritical && Owner->FC->isPlayer) SDB::UM->UICombat->Restart_MainFX(MainFX::CRITICAL);
    return isCritical;
}

// This chance is a fraction of 1, unlike "CRI".
bool StatsControl::GetElement() const {
    return Random::Fraction() < Owner->SkillValue(SkillLine::Element, ElementValue::Chance, "TRIGGER");
}

// With a ratio of 0.5, a hit of 40 gives 20 in a neutral matchup, 24 against the weak and 6
// against the resistant.
float StatsControl::GetFinalElementDMG(float trueDMG, Matchup indexSW) const {
    const float ratio = Owner->FC->IsAgent()
                            ? Owner->SkillValue(SkillLine::Element, ElementValue::DamageRatio, "ELEMENT0")
                            : Owner->soCharacterInfo->characterOriginalData.ELEMENT_VALUE;
    float damage = ratio * trueDMG;
    if (indexSW == Matchup::Resist) damage *= ResistFactor;
    if (indexSW == Matchup::Weak) damage *= WeakFactor;
    // Whatever falls below 1 comes out as the same small amount, even 0.
    return damage < 1 ? NegligibleElementDamage : damage;
}

// Read from the record, from which InitCharacterStats also takes `indexElement`.
Matchup StatsControl::GetIndexSW(int element, const LivingEntity& target) const {
    return MatchupOf(element, target.soCharacterInfo->characterOriginalData.ELEMENT_INDEX);
}

// The text comes first, because an INVINCIBLE hit shows one but costs no vital and does not
// disturb the regeneration.
void StatsControl::UpdateCurrentVital(int amount, DamagedType type, bool isCritical, Matchup indexSW) {
    ShowDamagedText(amount, type, isCritical, indexSW);
    if (type == DamagedType::INVINCIBLE) return;

    // The overkill test needs what was left before the hit, which the next line overwrites.
    const auto before = static_cast<float>(cVitalPoint);
    cVitalPoint = std::max(cVitalPoint - amount, 0);
    RefreshVitalBar();
    if (cVitalPoint > 0) return RegenVital();

    // The routine's loop does not look for death, so left running it would heal the fallen.
    StopRoutine("R_RegenVital");
    // With a maximum of 1000 and 100 left, a hit must exceed 600. With 200 or more left, no hit
    // counts as an overkill.
    if (float(amount) > OverkillFactor * before && before < OverkillVitalShare * float(oVitalPoint))
        SDB::UM->UICombat->Restart_MainFX(MainFX::OVERKILL);
}

void StatsControl::ShowDamagedText(int amount, DamagedType type, bool isCritical, Matchup indexSW) const {
    using enum DamagedType;
    // INVINCIBLE shows no number, so its amount does not matter. For the rest, an amount below 1
    // suppresses the "CRITICAL" text too.
    if (amount < 1 && type != INVINCIBLE) return;

    // Every type but NORMAL appears lower, which keeps an element's number clear of the plain
    // hit's.
    const Vec3 position = Owner->Position() - (type == NORMAL ? Vec3{} : Axis::Up);
    const auto show = [&](const std::string& text, Color color, int size) {
        FloatingText::Show(position, text, color, size);
    };
    const std::string number = AmountText(amount, indexSW);
    switch (type) {
        case HEAL: show(" + " + ToText(amount), color_Heal, PlainSize); break;
        case NORMAL: show(number, color_Normal, PlainSize); break;
        case FIRE: show(number, color_Fire, ElementSize); break;
        case NATURE: show(number, color_Nature, ElementSize); break;
        case MATERIAL: show(number, color_Material, ElementSize); break;
        case LIGHTNING: show(number, color_Lightning, ElementSize); break;
        case WATER: show(number, color_Water, ElementSize); break;
        case CRUSH: show(number, color_Crush, CrushSize); break;
        case INVINCIBLE: show("INVINCIBLE", color_Invincible, InvincibleSize); break;
        case INSTANT_DEATH: show("INSTANT KILL!!!", color_InstanceDeath, FeatSize); break;
        case PERCENT_DMG: show("FATAL " + ToText(amount), color_Percent, FeatSize); break;
    }
    if (isCritical) FloatingText::Show(Owner->Position() + Axis::Up, "CRITICAL", CriticalColor, FeatSize);
}
