/*
 * Gives a prop health by level, takes damage by element and breaks it once. OnShow fills the
 * health, CheckDestructed lowers it, and at zero Destruction swaps the whole model for pieces and
 * starts the routine that dissolves them and destroys the node. The enabled state of boxCollider
 * marks a prop as unbroken.
 */
#include "game/combat/props/Destructible.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/actor/Damage.h"
#include "game/combat/actor/Dissolve.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/SoundManager.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/ui/UICOMBAT.h"

REGISTER_CLASS(Destructible);

namespace {

constexpr double SteepestCurve = 0.9;  // from here on health grows in a straight line
constexpr float RubbleTime = 2;
constexpr float RubbleHeight = 6;
constexpr float DissolveSpeed = 0.7f;
// A prop takes more from its element's bane and less from what it beats, and more so than a fighter does.
constexpr float WeakFactor = 2, ResistFactor = 0.5f;

}  // namespace

void Destructible::Describe(Schema<Destructible>& schema) {
    schema.Field("Exlosion_Force", &Destructible::Exlosion_Force)
        .Field("Exlosion_Radius", &Destructible::Exlosion_Radius)
        .Field("Exlosion_Upward", &Destructible::Exlosion_Upward)
        .Field("DestructibleObject", &Destructible::DestructibleObject)
        .Field("originalVersion", &Destructible::originalVersion)
        .Field("destroyedVersion", &Destructible::destroyedVersion)
        .Field("PS_Explosion", &Destructible::PS_Explosion)
        .Field("boxCollider", &Destructible::boxCollider)
        .Field("anim", &Destructible::anim)
        .Field("indexElement", &Destructible::indexElement)
        .Field("value0", &Destructible::value0)
        .Field("value1", &Destructible::value1);
}

void Destructible::OnCreate() {
    ++LogManager::Instance()->cDestructible;
}

void Destructible::OnShow() {
    maxHealth = currentHealth = static_cast<float>(GetDestructibleVital(SDB::GetEnemyLV()));
    impactPos = {};
}

// At the default values, level 10 gives atanh(0.08) * 3000 = 240.5, rounded up to 241. The cap is
// needed because atanh has no finite value at 1, which level 125 would reach. It holds from level
// 113 on, and each level then adds about 442.
int Destructible::GetDestructibleVital(int level) const {
    const double steepness = std::min<double>(value1 * static_cast<float>(level), SteepestCurve);
    return static_cast<int>(std::ceil(std::atanh(steepness) * (value0 * level)));
}

void Destructible::CheckDestructed(int attackElement, float damage) {
    if (!boxCollider->IsEnabled()) return;  // broken by an earlier hit of the same blast
    // A hit of 100 takes 200 from a weak prop and 50 from a resistant one.
    const Matchup matchup = MatchupOf(attackElement, indexElement);
    if (matchup == Matchup::Weak) {
        anim->SetTrigger("ATTACKED_WEAK");
        damage *= WeakFactor;
    } else if (matchup == Matchup::Resist) {
        anim->SetTrigger("ATTACKED_RESIST");
        damage *= ResistFactor;
    } else {
        anim->SetTrigger("ATTACKED");
    }
    currentHealth -= damage;
    if (currentHealth <= 0) Destruction();
}

void Destructible::Destruction() {
    SDB::UM->UICombat->Restart_SideFX(SideFX::DESTRUCTION);
    // The prop leaves the count before CheckClear runs, so that check comes after the last crate
    // has been taken off.
    --SDB::GM->LM->cDestructible;
    if (SDB::stageType == StageType::CRUSHBOX) SDB::GM->CheckClear();

    PS_Explosion->Show();
    SDB::SM->PlaySFX(Sfx::PropBreak);
    // From here on CheckDestructed turns further hits away, so the prop is counted out and broken
    // only once.
    boxCollider->SetEnabled(false);
    originalVersion->Hide();
    destroyedVersion->Show();
    for (const Ref<Body>& piece : DestructibleObject->GetAllInChildren<Body>()) {
        // Old motion is wiped so that the blast alone decides how a piece flies.
        piece->SetVelocity({});
        piece->Blast(Exlosion_Force, impactPos, Exlosion_Radius, Exlosion_Upward);
    }
    SDB::GM->MG->DelayBakeRuntime();
    RestartRoutine("R_DelayDestroy", R_DelayDestroy());
}

// Among crates the pieces start to dissolve at once, elsewhere after two seconds. The cut grows by
// 0.7 a second, so the dissolve takes about 1.4 seconds, and the node must live until then because
// this routine runs on it.
Routine Destructible::R_DelayDestroy() {
    if (SDB::stageType != StageType::CRUSHBOX) co_await Seconds(RubbleTime);
    const List<Ref<ModelRenderer>> pieces = DestructibleObject->GetAllInChildren<ModelRenderer>();
    for (const Ref<ModelRenderer>& piece : pieces) Dissolve::Begin(*piece, 0, RubbleHeight);
    for (float cut = 0; cut < 1;) {
        co_await NextStep();
        cut += Time::Step() * DissolveSpeed;
        for (const Ref<ModelRenderer>& piece : pieces) Dissolve::SetCut(*piece, cut);
    }
    node->Destroy();
}
