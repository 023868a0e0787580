#pragma once

#include <memory>
#include <string>

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"

class LivingEntity;

// A pool whose objects are destroyed when its last holder lets go of it.
using SharedPool = std::shared_ptr<Pool>;

// The scene's pools by key: per-run pools, which go at the next run's start, and reuse pools, which stay. Taking an
// object places it; the caller shows it, and hiding it gives it back. Taking from an unknown key throws.
class OPControl : public Component {
public:
    static Ref<OPControl> Instance() { return InstanceOf<OPControl>(); }

    SharedPool CreatePool(const std::string& key, const Template& source, int size);
    // Always makes a pool, but only the first of a key is registered: a later one is the caller's own.
    SharedPool CreateReusePool(const std::string& key, const Template& source, int size);
    // The reuse pool under the template's name, made when it is first asked for.
    SharedPool ShareReusePool(const Template& source, int size);

    Ref<Node> GetPoolObject(const std::string& key, Vec3 position);
    Ref<Node> GetPoolObjectWithParent(const std::string& key, Vec3 position, Ref<Node> parent);
    Ref<Node> GetReusePoolObject(const std::string& key, Vec3 position);
    Ref<Node> GetReusePoolObjectWithParent(const std::string& key, Vec3 position, Ref<Node> parent);

    // Shows a pooled copy of an effect that hides itself. An empty template shows nothing.
    Ref<Node> ShowEffect(const Template& effect, Vec3 position, float scale = 1, Quat rotation = NoRotation);

    // Brings an enemy in: it dissolves into view, and only then acts and collides.
    Ref<Node> DelayActivePoolEnemy(const std::string& key, Vec3 position);

    void InactivePoolObject(Ref<Node> object);
    void InactiveAll();
    // The key stays registered, and its pool gives no more objects.
    void DestroyPool(const std::string& key);
    void DestroyAllPools();

    OrderedMap<std::string, SharedPool> dicPool;
    OrderedMap<std::string, SharedPool> dicReusePool;

private:
    SharedPool MakePool(const Template& source, int size);
    void DestroyObjects(Pool& doomed);
    Routine R_SpawnFighter(Ref<LivingEntity> fighter);
    Routine R_SpawnObject(Ref<Node> object);
};
