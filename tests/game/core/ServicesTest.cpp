#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/core/Platform.h"
#include "game/core/services/LanguageControl.h"
#include "game/core/services/SoundManager.h"
#include "game/core/services/VibrateManager.h"
#include "game/support/SignedInTest.h"

using Services = SignedInTest;

TEST(LanguageFile, NumbersLanguagesWhereverTheyStandAndTakesOnlyObjects) {
    LanguageFile& file = LanguageFile::Named("language/nested.xml");
    EXPECT_EQ(file.IndexOf("Spanish"), 1);
    EXPECT_EQ(file.TextsOf(0), (LanguageFile::Texts{{"YES", "Yes"}}));
    EXPECT_EQ(file.TextsOf(1).at("YES"), "Sí");
}

TEST_F(Services, EachDeviceLanguageHasItsPlaceInTheFile) {
    for (const char* id :
         {"English", "Korean", "Japanese", "ChineseTraditional", "ChineseSimplified", "Spanish", "Russian"})
        EXPECT_EQ(LanguageFile::Named(LanguageControl::DefaultFile).IndexOf(id), DBHelper::GetIndexFromLang(id)) << id;
    EXPECT_EQ(DBHelper::GetIndexFromLang("German"), 0);
}

TEST_F(Services, AStoredLanguageThatDoesNotExistFallsBackToTheDevices) {
    DB().SetLanguage(16);
    EXPECT_EQ(DB().GetLanguageString(), "ERROR");
    DB().LC->InitLC();
    EXPECT_EQ(DB().GetLanguage(), 0);
    EXPECT_EQ(SDB::GetSubMissionString(SubMissionType::TIME, 30), "[ 30 s ] Clear in time");
    EXPECT_EQ(DB().LC->GetCurrentLanguageText("NO_SUCH_KEY"), std::nullopt);
}

TEST_F(Services, AnEffectIsDroppedWhenEverySourceIsBusy) {
    const auto sources = SDB::SM->node->GetAllInChildren<AudioSource>();
    for (int pooled = 2; pooled < sources.Count(); ++pooled) SDB::SM->PlaySFX(Sfx::RankUp);
    SDB::SM->PlaySFX(Sfx::PopUp);
    EXPECT_FALSE(sources[1]->IsPlaying());
    for (int pooled = 2; pooled < sources.Count(); ++pooled)
        EXPECT_EQ(sources[pooled]->sound, DB().SFXList[Sfx::RankUp]);
}

TEST_F(Services, MusicAndEffectsAreSwitchedApart) {
    const Ref<AudioSource> music = SDB::SM->node->GetInChildren<AudioSource>();
    for (const auto& [isMusicOn, areEffectsOn] :
         {std::pair{true, false}, {false, false}, {false, true}, {true, true}}) {
        DB().SetBGM(isMusicOn ? "1" : "0");
        DB().SetSFX(areEffectsOn ? "1" : "0");
        const bool isPaused = Engine::Use<Audio>().IsPaused();
        EXPECT_EQ(!isPaused, areEffectsOn);
        EXPECT_EQ(!music->isMuted && (!isPaused || music->ignoresPause), isMusicOn);
    }
}

TEST_F(Services, VibrationRestsAndObeysItsSetting) {
    for (const float wait : {0.05f, 0.1f, 0.2f}) {
        SDB::VM->VibrateWithType(Vibration::Light);
        RunSeconds(wait);
    }
    DB().SetVibrate("0");
    SDB::VM->VibrateWithType(Vibration::Strong);
    EXPECT_EQ(Platform::Get().desktop.record, (std::vector<std::string>{"rumble 60", "rumble 60"}));
}
