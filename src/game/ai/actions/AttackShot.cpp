/*
 * Fires the weapon of the enemy's "controlCenter" with no wind-up. A lobbed shot is first given
 * its landing places, each with a warning timed to the flight, while a straight one has the
 * weapon's spot moved towards the target; either must happen before RapidFire. The attack raises
 * its flags in the graph alone, which is why ClearGraphFlags is enough to undo them.
 */
#include "base/Random.h"
#include "game/ai/actions/AttackAction.h"
#include "game/combat/projectiles/ArcProjectile.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/records/SO_Projectile.h"

namespace {

// Fires the enemy's weapon: straight at the target, or lobbed on to marked places around it.
class AttackShot : public AttackAction {
public:
    static void Describe(Schema<AttackShot>& schema) {
        schema.Extends<AttackAction>().Field("isThrowFire", &AttackShot::isThrowFire);
    }

private:
    static constexpr float scatterRadius = 4;
    static constexpr float aimLength = 2;

    Routine R_Attack() override {
        StopAndFace();
        Graph& main = *enemy->fsm;
        main.Variable<bool>("isAttacking") = main.Variable<bool>("isHitting") = true;
        // The attack relies on a "controlCenter" whose EquipmentControl holds a weapon.
        Weapon& weapon = *main.Variable<Ref<Node>>("controlCenter")->Get<EquipmentControl>()->currentWeapon;
        *isThrowFire ? MarkLandings(weapon) : Aim(weapon);
        weapon.RapidFire();
        // "isHitting" covers just the firing, while "isAttacking" stays up through the recovery.
        main.Variable<bool>("isHitting") = false;
        co_await Seconds(recoverySeconds);
        ClearGraphFlags();
    }

    void MarkLandings(Weapon& weapon) {
        // A qty of 0 still makes one landing.
        const int count = std::max(weapon.so_Projectile->qty, 1);
        const float flightSeconds = JourneyTimeOf(*weapon.so_Projectile);
        List<Vec3> places;
        List<ScopeData> warnings;
        while (places.Count() < count) {
            // A lone shot is marked exactly where the target stands; with a qty of 3, each landing
            // gets its own random offset, scaled by scatterRadius.
            const Vec2 scatter = count > 1 ? Random::InCircle() * scatterRadius : Vec2{};
            places.push_back(target->Position() + Vec3(scatter.x, 0, scatter.y));
            warnings.push_back(ScopeData::Round(places.back(), weapon.so_Weapon->AtkEXRadius, flightSeconds));
        }
        weapon.SetMultipleDestination(places);
        Warn(warnings);
    }

    // Read once, from a copy of the shot that is never shown.
    float JourneyTimeOf(const SO_Projectile& record) {
        // This asks whether a time has been stored, not whether it is above zero, so a stored 0
        // also spares making another copy.
        if (!journeyTime) {
            const Ref<Node> sample = record.Prefab3D.CreateHidden();
            sample->Destroy();
            journeyTime = sample->Get<ArcProjectile>()->journeyTime;
        }
        return *journeyTime;
    }

    void Aim(Weapon& weapon) const {
        const Vec3 towards = Normalized(target->Position() - enemy->Position());
        // The spot lands 2 units towards the target, measured from the enemy's position shifted by
        // the weapon's local offset.
        weapon.tr_Spot->SetPosition(enemy->Position() + weapon.node->LocalPosition() + towards * aimLength);
    }

    // Its warnings stay, since the shots may be in the air.
    void CleanUp() override { ClearGraphFlags(); }

    Param<bool> isThrowFire;
    std::optional<float> journeyTime;
};
REGISTER_CLASS(AttackShot);

}  // namespace
