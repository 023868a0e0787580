// The arena during a run: its doors, the count of rooms won, and the arrows to those that are left.
#include "engine/render/ModelRenderer.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/SoundManager.h"
#include "game/run/GameManager.h"
#include "game/run/arena/Door.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/arena/MapIndicator.h"
#include "game/run/camera/CMControl.h"

namespace {
constexpr float DoorSpeed = 4;  // whole movements a second
constexpr float OpenWeight = 100;
}  // namespace

// Sides without a door have an empty entry in arrDoor, which is skipped along with the secret
// doors.
List<Ref<Door>> MapGenerator::WorkingDoors() const {
    List<Ref<Door>> doors;
    for (const auto& [index, room] : rooms)
        for (const Ref<Door>& door : room->roomValue.arrDoor)
            if (door && !door->isSecret) doors.push_back(door);
    return doors;
}

// Links, colliders and the player's radius change at once, while the blend shapes follow over the
// next steps. Restarting the routine under one name lets a new order replace a movement still
// under way.
void MapGenerator::DoorOpen(bool isOpen) {
    isDoorOpen = isOpen;
    if (SDB::GM) SDB::GM->SetPlayerRadius(isOpen ? CMControl::RoamingRadius : CMControl::FightingRadius);
    for (const Ref<Door>& door : WorkingDoors()) {
        door->SetActiveLink(isOpen);
        door->SetPassable(isOpen, roomValue.tileSize);
    }
    RestartRoutine("R_MoveDoors", R_MoveDoors(isOpen));
}

Routine MapGenerator::R_MoveDoors(bool isOpen) {
    for (float moved = 0; moved < 1;) {
        co_await NextStep();
        // A full movement takes a quarter of a second. Steps of 0.1 seconds give 0.4, 0.8 and then
        // 1, where the clamp makes the last weight exactly 100 or 0.
        moved = Clamp01(moved + DoorSpeed * Time::Step());
        for (const Ref<Door>& door : WorkingDoors())
            if (door->skinnedMesh) door->skinnedMesh->SetBlendWeight(OpenWeight * (isOpen ? moved : 1 - moved));
    }
    // The arrows change only once the doors have finished moving.
    isOpen ? ShowMapIndicators() : HideMapIndicators();
}

bool MapGenerator::CurrentRoomClear() {
    // A room already won is not counted again, so a repeated call does no harm to the count.
    if (std::exchange(currentRoom->roomValue.isClear, true)) return false;
    // With three rooms, the first two wins open the doors and the third returns true without
    // touching them.
    if (++clearCounter >= rooms.Count()) return true;
    if (SDB::SM) SDB::SM->PlaySFX(Sfx::DoorOpen);
    DoorOpen(true);
    return false;
}

Vec3 MapGenerator::GetUnClearRoomPosition() const {
    for (const auto& [index, room] : rooms)
        if (!room->roomValue.isClear) return room->node->Position();
    return {};
}

void MapGenerator::MakeMapIndicators() {
    // A lone room has nowhere to point to.
    if (rooms.Count() < 2) return;
    // Removes the earlier set first, or a second call would leave its arrows in the scene with
    // nothing to refer to them.
    DestroyMapIndicators();
    for (const auto& [index, room] : rooms) {
        mapIndicators[index] = mapIndicator.CreateHidden(map)->Get<MapIndicator>();
        mapIndicators[index]->tr_Target = room->node;
    }
}

void MapGenerator::DestroyMapIndicators() {
    for (const auto& [index, indicator] : mapIndicators) indicator->node->Destroy();
    mapIndicators = {};
}

void MapGenerator::ShowMapIndicators() {
    // Indicators share the keys of `rooms`, which is how each finds whether its room is won.
    for (const auto& [index, indicator] : mapIndicators) indicator->node->SetShown(!rooms[index]->roomValue.isClear);
}

void MapGenerator::HideMapIndicators() {
    for (const auto& [index, indicator] : mapIndicators) indicator->node->Hide();
}

void MapGenerator::AddAffector(Ref<Node> point) {
    if (moteField) moteField->affectors.push_back(point);
}

void MapGenerator::RemoceAffector(Ref<Node> point) {
    if (moteField) moteField->affectors.Remove(point);
}

void MapGenerator::ClearAffector() {
    if (moteField) moteField->affectors.clear();
}
