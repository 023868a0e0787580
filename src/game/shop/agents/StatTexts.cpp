/*
 * Turns an attack interval or another stat into the text shown for it.
 */
#include "game/shop/agents/StatTexts.h"

#include "game/combat/actor/EquipmentControl.h"
#include "game/combat/player/Player.h"
#include "game/combat/weapons/Weapon.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"

std::string AttackSpeedText(float interval) {
    // Without melee an interval of 0.456 reads "0.46 s"; with it the interval is ignored.
    if (!SDB::GM->CheckCurrentPlayerisMelee()) return fmt::format("{:.2f} s", interval);
    return SDB::GetLang(std::string(EnumName(SDB::GM->currentPlayer->EC->currentWeapon->so_Weapon->weaponSpeed)));
}

// Rounds up, so 12.1 reads 13.
std::string CeilingText(float value) {
    return ToText(CeilToInt(value));
}
