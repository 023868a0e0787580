// Script commands that stage a fight with chosen enemies.
#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "base/Format.h"
#include "game/ai/warnings/ScopeIndicator.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/OPControl.h"
#include "game/run/GameManager.h"

namespace {

const Command spawn("spawn TEMPLATE X Z", "Spawns an enemy in the running stage, whether the stage lists it or not.",
                    [](Playthrough&, const Arguments& arguments) {
                        const std::string& name = arguments[0];
                        if (!SDB::OP->dicPool.Contains(name)) SDB::OP->CreatePool(name, Template(name), 1);
                        const Vec3 place(std::stof(arguments[1]), 1.5f, std::stof(arguments[2]));
                        SDB::GM->AddAliveEnemy(SDB::OP->DelayActivePoolEnemy(name, place));
                    });

const Command dismiss("dismiss enemies", "Takes every enemy away, without counting for the run.",
                      [](Playthrough&, const Arguments&) {
                          for (const auto& [id, enemy] : SDB::GM->dicAliveEnemy) SDB::OP->InactivePoolObject(enemy);
                          SDB::GM->ClearAliveEnemy();
                      });

const Probe warnings("warnings", "How many ground warnings are shown.", [](Playthrough&, const Arguments&) {
    return ToText(SceneRoot().GetAllInChildren<ScopeIndicator>().Count());
});

}  // namespace
