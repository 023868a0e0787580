/*
 * Checks the studio scene, where maps and agents are viewed and a run can be started without a
 * stage. The first test switches isPlay on and off and reads which virtual camera the main camera
 * follows and how it is framed; the second steps through maps and agents and restarts to see that
 * the choice was kept.
 */
#include "engine/render/Camera.h"
#include "engine/render/TargetGroup.h"
#include "engine/render/VirtualCamera.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/run/GameManager.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/camera/CMControl.h"
#include "game/run/camera/StudioManager.h"
#include "game/support/SignedInTest.h"

namespace {

using RunCameras = SignedInTest;

TEST_F(RunCameras, ARunBringsInTheCombatCameraFramedForItsStageType) {
    LoadScene("STUDIO");
    const CMControl& cameras = *CMControl::Instance();
    const struct {
        StageType type;
        float radius, maxDistance, screenY, pitch;
    } cases[] = {{StageType::ON100, 6, 30, 0.5f, 50},
                 {StageType::MEGA, 10, 30, 1, 20},
                 {StageType::WAVE, 6, 14, 0.5f, 50},
                 {StageType::ON1, 8, 14, 0.5f, 50},
                 {StageType::WIPEOUT, 12, 14, 0.5f, 50}};  // the viewer's doors are open
    for (const auto& [type, radius, maxDistance, screenY, pitch] : cases) {
        SCOPED_TRACE(int(type));
        EXPECT_EQ(Camera::Main()->Live(), cameras.vcam0);
        // Set before isPlay, because the framing is chosen as the run begins.
        SDB::stageType = type;
        SDB::GM->isPlay = true;
        RunFrames(1);
        EXPECT_EQ(Camera::Main()->Live(), cameras.vcam1);
        EXPECT_EQ(SDB::GM->targetGroup->Find(SDB::GM->currentPlayer->node)->radius, radius);
        EXPECT_EQ(cameras.vcam1->Get<GroupFraming>()->maxDistance, maxDistance);
        EXPECT_EQ(cameras.vcam1->Get<GroupFraming>()->screenY, screenY);
        EXPECT_NEAR(ToEuler(cameras.vcam1->node->Rotation()).x, pitch, 0.01f);
        SDB::GM->isPlay = false;
        // The frame lets the camera go back to vcam0, which the next case expects at its start.
        RunFrames(1);
    }
}

TEST_F(RunCameras, TheViewerGoesRoundTheMapsAndOnlyTheUnlockedAgents) {
    DB().SetAgentUnlock(Agent::EVAN);
    LoadScene("STUDIO");
    StudioManager& studio = *InstanceOf<StudioManager>();
    // There are five maps, so after 4 the index wraps to 0.
    for (const int map : {1, 2, 3, 4, 0}) {
        studio.ChageMap();
        EXPECT_EQ(SDB::GM->MG->indexMap, map);
    }
    // Two agents are unlocked here, so the third step comes round to EVAN again and passes over
    // the locked ones.
    for (const int agent : {Agent::EVAN, Agent::NIX, Agent::EVAN}) {
        studio.ChageCharacter();
        Settle();
        EXPECT_EQ(SDB::GM->currentPlayer->soCharacterInfo->index, agent);
        // The former agent must be gone from the scene, not left standing beside the new one.
        EXPECT_EQ(SceneRoot().GetAllInChildren<Player>().Count(), 1);
    }
    Restart();
    EXPECT_EQ(DB().GetSelectedAgentIndex(), Agent::EVAN);
}

}  // namespace
