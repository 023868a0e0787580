#include "game/combat/actor/LivingEntity.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Line.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Trail.h"
#include "engine/render/WeaponTrail.h"
#include "game/ai/AI.h"
#include "game/combat/actor/Dissolve.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/actor/VitalQuad.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/props/TargetIndicator.h"
#include "game/combat/skills/PSHelper.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/services/OPControl.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/LegendData.h"
#include "game/run/arena/MapGenerator.h"

REGISTER_CLASS(LivingEntity);

namespace {

// The first effects of a fighter's list are the ones that it uses most.
constexpr int CommonEffectCount = 3;
constexpr int CommonEffectPoolSize = 15;
constexpr int RareEffectPoolSize = 2;

constexpr float VitalBarGap = 0.8f;  // above the head
constexpr float FloorCheckPeriod = 1.5f;
constexpr float StrayHeight = 6;
constexpr float FloorSearchDepth = 30;
constexpr float HeaviestPulledMass = 10;

}  // namespace

void LivingEntity::Describe(Schema<LivingEntity>& schema) {
    schema.Field("soCharacterInfo", &LivingEntity::soCharacterInfo)
        .Field("AimLineRenderer", &LivingEntity::AimLineRenderer)
        .Field("evade", &LivingEntity::evade)
        .Field("skill0", &LivingEntity::skill0)
        .Field("skill1", &LivingEntity::skill1)
        .Field("IndicatorPrefab", &LivingEntity::IndicatorPrefab)
        .Field("CameraFrontObject", &LivingEntity::CameraFrontObject)
        .Field("Prefab_One", &LivingEntity::Prefab_One)
        .Field("Prefab_Other", &LivingEntity::Prefab_Other)
        .Field("PS_Charge", &LivingEntity::PS_Charge)
        .Field("psMeshRendererUpdater", &LivingEntity::psMeshRendererUpdater)
        .Field("Prefab_psMeshRendererUpdater", &LivingEntity::Prefab_psMeshRendererUpdater)
        .Field("weaponTrailList", &LivingEntity::weaponTrailList)
        .Field("TrailList", &LivingEntity::TrailList)
        .Field("fxList", &LivingEntity::fxList)
        .Field("staticFXList", &LivingEntity::staticFXList)
        .Field("SFXList", &LivingEntity::SFXList);
}

void LivingEntity::OnCreate() {
    rb = Get<Body>();
    ai = Get<AI>();
    playerController = Get<PlayerController>();
    anim = node->GetInChildren<Animator>();
    targetMesh = node->GetInChildren<ModelRenderer>();
    FC = node->GetInChildren<FlagControl>();
    SC = node->GetInChildren<StatsControl>();
    EC = node->GetInChildren<EquipmentControl>();
    DC = node->GetInChildren<DamagedControl>();

    CreateVitalBar();
    if (!FC->isPlayer) Dissolve::Begin(*targetMesh, 1, Dissolve::FighterHeight());  // unseen until it is spawned
    SC->InitCharacterStats();
    SC->RegenVital();
    rb->SetMass(soCharacterInfo->characterOriginalData.MASS);
    for (const Template& effect : fxList) {
        const bool isCommon = poolFXList.Count() < CommonEffectCount;
        poolFXList.push_back(SDB::OP->ShareReusePool(effect, isCommon ? CommonEffectPoolSize : RareEffectPoolSize));
    }
}

void LivingEntity::CreateVitalBar() {
    cVitalQuad = SDB::GM->vitalQuad.Create(node)->Get<VitalQuad>();
    cVitalQuad->node->SetLocalPosition(Axis::Up * (2 * Get<Collider>()->WorldShape().Extents().y + VitalBarGap));
    cVitalQuad->SetOutline(SDB::vitalQuadOutlineWidth);
    cVitalQuad->SetOutlineColor(VitalQuad::PlainOutline);
    if (FC->isPlayer)
        cVitalQuad->node->Hide();
    else
        cVitalQuad->SetHPColor(SDB::color_Enemy_High, SDB::color_Enemy_Med, SDB::color_Enemy_Low);
}

void LivingEntity::OnShow() {
    if (FC->isPlayer && EC->currentWeapon) EC->currentWeapon->node->Show();
    if (!FC->isPlayer && IndicatorPrefab) ResetIndicator();
    if (!FC->isMegaBossAI) CallRepeating("CheckFloor", 0, FloorCheckPeriod, [this] { CheckFloor(); });
}

void LivingEntity::OnHide() {
    CancelAllCalls();
}

void LivingEntity::ResetIndicator() {
    if (!IndicatorChild) IndicatorChild = IndicatorPrefab.CreateHidden(node);
    IndicatorChild->Hide();
    const Ref<TargetIndicator> arrow = IndicatorChild->Get<TargetIndicator>();
    arrow->tr_Player = SDB::GM->currentPlayer->node;
    arrow->tr_Enemy = node;
}

// Brings back a fighter that was thrown on to a wall or out of the arena.
void LivingEntity::CheckFloor() {
    if (!SDB::GM->isPlay || !FC->isActive || FC->isSkillAuto) return;
    const Vec3 position = Position();
    if (IsAstray()) {
        rb->SetVelocity({});
        return node->SetPosition(SDB::GM->MG->currentRoom->GetSpawnPosition());
    }
    if (position.y <= StrayHeight) {
        if (FC->isAuto && !rb->IsKinematic()) return;
        // From the waist: casts ignore what they start in, and the feet may touch the floor.
        const LayerMask layerGround{Layers::Floor, Layers::Threshold, Layers::Obstacle, Layers::Destructible};
        if (Physics::CastRay(position + Axis::Up, -Axis::Up, FloorSearchDepth + 1, layerGround)) return;
        if (FC->isPlayer) SDB::SP->AddSPanel(SDB::GetLang("GROUND"));
    }
    // One that has already dropped below the floor would fall for ever if it kept its height.
    node->SetPosition(WithY(SDB::GM->MG->currentRoom->node->Position(), std::max(position.y, RestPosition.y)));
}

// An enemy that walks is fought in the current room, with the doors shut. One that a blow or a crowd has put into a
// wall, on top of scenery or beyond the room could be neither reached nor hit there, and the room could not be won.
bool LivingEntity::IsAstray() const {
    constexpr float Core = 0.3f;      // of the body, at its waist
    constexpr float HighestStep = 1;  // above the floor, which is where the player stands at rest
    if (FC->isPlayer || FC->isDeath || !ai || !ai->navMeshAgent || FC->isObjectAI || FC->isMegaBossAI) return false;
    const aRoom& room = *SDB::GM->MG->currentRoom;
    const Vec3 offset = Level(Position() - room.node->Position());
    const Vec2 half = Vec2(room.roomValue.roomSize.x, room.roomValue.roomSize.y) * room.roomValue.tileSize / 2.0f;
    if (std::abs(offset.x) > half.x || std::abs(offset.z) > half.y) return true;
    if (Position().y > RestPosition.y + HighestStep) return true;
    const LayerMask scenery{Layers::Obstacle, Layers::Destructible};
    return !Physics::OverlapSphere(Position() + Axis::Up, Core, scenery).empty();
}

float LivingEntity::SkillValue(SkillLine line, int k) const {
    return SDB::dbHelper->GetSkillFinalValue(*this, static_cast<int>(line), k);
}

float LivingEntity::SkillValue(SkillLine line, int k, const std::string& perk) const {
    const float value = SkillValue(line, k);
    return value + value * SDB::dbHelper->legendData->GetLegendFinalValue(perk);
}

bool LivingEntity::HasMeleeWeapon() const {
    return EC->currentWeapon && EC->currentWeapon->so_Weapon->CheckMelee();
}

bool LivingEntity::ResistsPull() const {
    return SC->characterStats.GetOStats("MASS") > HeaviestPulledMass;
}
