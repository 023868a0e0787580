/*
 * Keeps the scene's pooled objects and controls how they appear and go. Objects are drawn by key,
 * placed, and then shown by the caller, by ShowEffect or by an arrival routine. A fighter's
 * routine holds back its actions and collisions until its entrance is over. Destroying a per-run
 * pool must first detach reuse-pool effects from its fighters, because the two kinds of pool can
 * meet in one node hierarchy.
 */
#include "game/core/services/OPControl.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/actor/Dissolve.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/VitalQuad.h"
#include "game/core/hub/SDB.h"
#include "game/run/GameManager.h"
#include "game/run/camera/CMControl.h"

REGISTER_CLASS(OPControl);

namespace {

constexpr int EffectPoolSize = 2;  // pools grow, and most effects are short
constexpr float ArrivalSpeed = 0.45f;
constexpr float ArrivalPause = 0.3f;
constexpr float BossCloseUp = 5;

Ref<Node> Attach(Ref<Node> object, Ref<Node> parent) {
    if (object) object->SetParent(parent);
    return object;
}

}  // namespace

SharedPool OPControl::MakePool(const Template& source, int size) {
    return SharedPool(new Pool(source, size, node), [](Pool* pool) {
        pool->Clear();
        delete pool;
    });
}

SharedPool OPControl::CreatePool(const std::string& key, const Template& source, int size) {
    // Checked before MakePool, so a duplicate key creates no objects.
    if (dicPool.Contains(key)) throw std::invalid_argument("this run already has the pool " + key);
    const SharedPool pool = MakePool(source, size);
    dicPool[key] = pool;
    return pool;
}

SharedPool OPControl::CreateReusePool(const std::string& key, const Template& source, int size) {
    const SharedPool pool = MakePool(source, size);
    // The registered pool is not replaced, since others may share it. With a repeated key,
    // GetReusePoolObject still draws from the first pool and not from the one returned here.
    if (!dicReusePool.Contains(key)) dicReusePool[key] = pool;
    return pool;
}

SharedPool OPControl::ShareReusePool(const Template& source, int size) {
    const SharedPool* pool = dicReusePool.Find(source.Name());
    // The size counts only when the pool is made; a later caller gets the existing pool whatever
    // size it passes.
    return pool ? *pool : CreateReusePool(source.Name(), source, size);
}

Ref<Node> OPControl::GetPoolObject(const std::string& key, Vec3 position) {
    return dicPool.At(key)->Take(position);
}

Ref<Node> OPControl::GetPoolObjectWithParent(const std::string& key, Vec3 position, Ref<Node> parent) {
    return Attach(GetPoolObject(key, position), parent);
}

Ref<Node> OPControl::GetReusePoolObject(const std::string& key, Vec3 position) {
    return dicReusePool.At(key)->Take(position);
}

Ref<Node> OPControl::GetReusePoolObjectWithParent(const std::string& key, Vec3 position, Ref<Node> parent) {
    return Attach(GetReusePoolObject(key, position), parent);
}

Ref<Node> OPControl::ShowEffect(const Template& effect, Vec3 position, float scale, Quat rotation) {
    if (!effect) return {};
    // Rotation and scale are set on every use, as a reused copy may still have those of its last
    // one. It is shown only after both are in place.
    const Ref<Node> object = ShareReusePool(effect, EffectPoolSize)->Take(position);
    object->SetRotation(rotation);
    object->SetLocalScale(scale);
    object->Show();
    return object;
}

Ref<Node> OPControl::DelayActivePoolEnemy(const std::string& key, Vec3 position) {
    const Ref<Node> object = GetPoolObject(key, position);
    // The effect starts at once, while the enemy itself waits for its routine.
    ShowEffect(SDB::GM->PS_SpawnEffect, object->Position());
    if (const Ref<LivingEntity> fighter = object->Get<LivingEntity>())
        StartRoutine(R_SpawnFighter(fighter));
    else
        StartRoutine(R_SpawnObject(object));
    return object;
}

Routine OPControl::R_SpawnFighter(Ref<LivingEntity> fighter) {
    // Only the showing depends on isPlay; the steps below run either way.
    if (SDB::GM->isPlay) fighter->node->Show();
    fighter->cVitalQuad->node->Hide();
    // Acting and colliding are switched off here and come back in the last two lines, after the
    // dissolve, the pause and any close-up.
    fighter->FC->isActive = false;
    fighter->rb->SetCollides(false);
    fighter->TurnOnKinematic();

    const Ref<ModelRenderer> body = fighter->targetMesh;
    body->SetColor(Color{});
    Dissolve::Begin(*body, 1, Dissolve::FighterHeight());
    Dissolve::SetEdge(*body, Dissolve::ArrivalEdge);
    // The cut falls from 1 to 0 in about 1 / 0.45 = 2.2 seconds. At a step of 0.02 it drops by
    // 0.009 each time.
    for (float cut = 1; cut > 0; cut -= ArrivalSpeed * Time::Step()) {
        Dissolve::SetCut(*body, cut);
        co_await NextStep();
        // The fighter can vanish during any wait, so it is tested after each co_await before it is
        // touched again.
        if (!fighter) co_return;  // its pool was destroyed
    }
    Dissolve::End(*body);

    co_await Seconds(ArrivalPause);
    if (!fighter) co_return;
    fighter->CheckIndicator(true);
    fighter->cVitalQuad->node->Show();
    if (fighter->CameraFrontObject) {
        SDB::GM->CMC->CameraFront(fighter->CameraFrontObject);
        // A boss announces itself with the voice at the point that the camera looks at.
        if (const Ref<AudioSource> voice = fighter->CameraFrontObject->Get<AudioSource>()) voice->Play();
        co_await RealSeconds(BossCloseUp);
        if (!fighter) co_return;
    }
    fighter->FC->isActive = true;
    fighter->rb->SetCollides(true);
}

Routine OPControl::R_SpawnObject(Ref<Node> object) {
    // Matches the fighter's dissolve and pause: 1 / 0.45 + 0.3 is about 2.5 seconds.
    co_await Seconds(1 / ArrivalSpeed + ArrivalPause);
    if (object) object->Show();
}

void OPControl::InactivePoolObject(Ref<Node> object) {
    if (!object) return;
    const Ref<LivingEntity> fighter = object->Get<LivingEntity>();
    // Stages of type ON100 leave the indicator as it is; the object is hidden in either case.
    if (fighter && SDB::stageType != StageType::ON100) fighter->CheckIndicator(false);
    object->Hide();
}

void OPControl::InactiveAll() {
    // Stopped before the sweep, or a pending R_SpawnObject could show its object again after it
    // was hidden.
    StopAllRoutines();
    for (const auto* pools : {&dicPool, &dicReusePool})
        for (const auto& [key, pool] : *pools)
            for (const Ref<Node>& object : pool->Objects()) InactivePoolObject(object);
}

void OPControl::DestroyPool(const std::string& key) {
    if (const SharedPool* pool = dicPool.Find(key)) DestroyObjects(**pool);
}

void OPControl::DestroyAllPools() {
    // The objects are destroyed explicitly, because dropping the map's entry alone would spare a
    // pool that someone else still holds.
    for (const auto& [key, pool] : dicPool) DestroyObjects(*pool);
    dicPool.clear();
}

// Pooled effects that hang on the doomed fighters are taken off first, or they would be destroyed with them.
void OPControl::DestroyObjects(Pool& doomed) {
    for (const auto& [key, pool] : dicReusePool)
        for (const Ref<Node>& effect : pool->Objects()) {
            const Ref<LivingEntity> carrier = effect ? effect->GetInParents<LivingEntity>() : nullptr;
            // Only effects whose nearest fighter belongs to this pool are moved. Those on other
            // fighters, or on none, stay where they are.
            if (!carrier || !doomed.Objects().Contains(carrier->node)) continue;
            effect->Hide();
            // Under this component's node the effect outlives the Clear below and can be taken
            // from its pool again.
            effect->SetParent(node);
        }
    doomed.Clear();
}
