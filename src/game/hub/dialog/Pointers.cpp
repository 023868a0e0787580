/*
 * Asks the database helper about each listed mission until one is due, then shows the pointer; an
 * empty list shows nothing.
 */
#include "game/hub/dialog/Pointers.h"

#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"

bool PointIfDue(std::initializer_list<int> guideMissions, int indexGuide, Ref<Node> target) {
    const bool isDue =
        std::ranges::any_of(guideMissions, [](int mission) { return SDB::dbHelper->CheckGuideMissionStatus(mission); });
    if (isDue) SDB::UM->ShowGuideFX(indexGuide, target);
    return isDue;
}
