// Script commands that stage a fight with chosen enemies.
#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "base/Format.h"
#include "game/ai/warnings/ScopeIndicator.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/OPControl.h"
#include "game/run/GameManager.h"
#include "game/run/arena/MapGenerator.h"

namespace {

// The enemy comes from the pool that bears the template's name and is then entered with the run,
// since the other commands here reach enemies through the run's dicAliveEnemy.
const Command spawn("spawn TEMPLATE X Z", "Spawns an enemy in the running stage, whether the stage lists it or not.",
                    [](Playthrough&, const Arguments& arguments) {
                        const std::string& name = arguments[0];
                        // A stage that does not list the template has no pool for it, so one with
                        // a single object is made. An existing pool is kept as it is.
                        if (!SDB::OP->dicPool.Contains(name)) SDB::OP->CreatePool(name, Template(name), 1);
                        const Vec3 place(std::stof(arguments[1]), 1.5f, std::stof(arguments[2]));
                        SDB::GM->AddAliveEnemy(SDB::OP->DelayActivePoolEnemy(name, place));
                    });

const Command dismiss("dismiss enemies", "Takes every enemy away, without counting for the run.",
                      [](Playthrough&, const Arguments&) {
                          // The objects go back to their pools first, while the list still names
                          // them; once it is cleared, this loop would find nothing.
                          for (const auto& [id, enemy] : SDB::GM->dicAliveEnemy) SDB::OP->InactivePoolObject(enemy);
                          SDB::GM->ClearAliveEnemy();
                      });

const Command place("place enemies X Z", "Puts every living enemy at a point, at the height of the floor.",
                    [](Playthrough&, const Arguments& arguments) {
                        // Only x and z change: each enemy keeps its own y, and all of them end up
                        // on the same point.
                        for (const auto& [id, enemy] : SDB::GM->dicAliveEnemy)
                            enemy->SetPosition({std::stof(arguments[0]), enemy->Position().y, std::stof(arguments[1])});
                    });

const Probe astray("enemies astray", "How many living enemies stand outside the floor of the current room.",
                   [](Playthrough&, const Arguments&) {
                       const aRoom& room = *SDB::GM->MG->currentRoom;
                       // The room's size is counted in tiles, so 10 by 8 tiles of side 2 reach 10
                       // and 8 from the centre. The y of this Vec2 stands for depth, and is
                       // compared with z below.
                       const Vec2 half =
                           Vec2(room.roomValue.roomSize.x, room.roomValue.roomSize.y) * room.roomValue.tileSize / 2.0f;
                       int count = 0;
                       for (const auto& [id, enemy] : SDB::GM->dicAliveEnemy) {
                           const Vec3 offset = enemy->Position() - room.node->Position();
                           // Adds 1 when either axis lies beyond its half, so an enemy out past a
                           // corner still counts once, and one exactly on the edge counts as
                           // inside.
                           count += std::abs(offset.x) > half.x || std::abs(offset.z) > half.y;
                       }
                       return ToText(count);
                   });

const Probe warnings("warnings", "How many ground warnings are shown.", [](Playthrough&, const Arguments&) {
    return ToText(SceneRoot().GetAllInChildren<ScopeIndicator>().Count());
});

}  // namespace
