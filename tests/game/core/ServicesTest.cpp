/*
 * Checks the services around the game: language files and plural forms, the choice of language,
 * sound and vibration. The language file is first tested alone, then through the signed-in game,
 * where the current language decides which text a key gives. The sound and vibration cases read
 * the audio sources and the record of the desktop platform to see what really came through.
 */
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
    // The whole map is compared, so an entry other than YES that slipped in would fail here.
    EXPECT_EQ(file.TextsOf(0), (LanguageFile::Texts{{"YES", "Yes"}}));
    EXPECT_EQ(file.TextsOf(1).at("YES"), "Sí");
}

// The plain key holds the form for counts that no other form covers, and the rest carry their form
// after a #. The third language has one form, so just the plain key remains.
TEST(LanguageFile, KeepsOnlyThePluralFormsOfTheLanguagesRule) {
    LanguageFile& file = LanguageFile::Named("language/counted.xml");
    EXPECT_EQ(file.TextsOf(0), (LanguageFile::Texts{{"DAY", "days"}, {"DAY#one", "day"}}));
    EXPECT_EQ(file.TextsOf(1), (LanguageFile::Texts{{"DAY", "дней"}, {"DAY#one", "день"}, {"DAY#few", "дня"}}));
    EXPECT_EQ(file.TextsOf(2), (LanguageFile::Texts{{"DAY", "日"}}));
}

// The slavic rule looks at the last digit unless the last two are 11 to 14: 21 and 101 give one
// and 34 gives few, but 11, 12, 14 and 111 give many. The rule named one accepts exactly 1, so 21
// is other there.
TEST(LanguageFile, ACountTakesTheFormOfItsRule) {
    const struct {
        const char* rule;
        int count;
        std::string_view form;
    } cases[] = {{"one", 1, "one"},     {"one", 0, "other"},   {"one", 2, "other"},     {"one", 21, "other"},
                 {"slavic", 1, "one"},  {"slavic", 21, "one"}, {"slavic", 101, "one"},  {"slavic", 11, "many"},
                 {"slavic", 2, "few"},  {"slavic", 34, "few"}, {"slavic", 12, "many"},  {"slavic", 14, "many"},
                 {"slavic", 5, "many"}, {"slavic", 0, "many"}, {"slavic", 111, "many"}, {"none", 1, "other"},
                 {"none", 7, "other"}};
    for (const auto& [rule, count, form] : cases)
        EXPECT_EQ(LanguageFile::FormOf(rule, count), form) << rule << " " << count;
}

TEST_F(Services, ADayCountReadsInEachLanguagesPluralForms) {
    const struct {
        const char* language;
        int count;
        const char* text;
    } cases[] = {{"English", 1, "day"},   {"English", 7, "days"},  {"Spanish", 1, "día"},
                 {"Spanish", 30, "días"}, {"Russian", 1, "день"},  {"Russian", 3, "дня"},
                 {"Russian", 7, "дней"},  {"Russian", 21, "день"}, {"Japanese", 7, "日"}};
    for (const auto& [language, count, text] : cases) {
        // The count is read in the current language, so the switch has to come first.
        DB().LC->GetCurrentLanguageWithIndex(DBHelper::GetIndexFromLang(language));
        EXPECT_EQ(SDB::GetLangCount("DAY", count), text) << language << " " << count;
    }
}

TEST_F(Services, EachDeviceLanguageHasItsPlaceInTheFile) {
    // The file's order and the helper's numbers are kept apart. If they drift, a device would get
    // another language's texts.
    for (const char* id :
         {"English", "Korean", "Japanese", "ChineseTraditional", "ChineseSimplified", "Spanish", "Russian"})
        EXPECT_EQ(LanguageFile::Named(LanguageControl::DefaultFile).IndexOf(id), DBHelper::GetIndexFromLang(id)) << id;
    EXPECT_EQ(DBHelper::GetIndexFromLang("German"), 0);
}

TEST_F(Services, AStoredLanguageThatDoesNotExistFallsBackToTheDevices) {
    // No language has number 16. The name reads as ERROR until InitLC puts a valid number back.
    DB().SetLanguage(16);
    EXPECT_EQ(DB().GetLanguageString(), "ERROR");
    DB().LC->InitLC();
    EXPECT_EQ(DB().GetLanguage(), 0);
    EXPECT_EQ(SDB::GetSubMissionString(SubMissionType::TIME, 30), "[ 30 s ] Clear in time");
    EXPECT_EQ(DB().LC->GetCurrentLanguageText("NO_SUCH_KEY"), std::nullopt);
}

TEST_F(Services, AnEffectIsDroppedWhenEverySourceIsBusy) {
    const auto sources = SDB::SM->node->GetAllInChildren<AudioSource>();
    // The first two sources lie outside the pool. With six sources, for example, four plays fill
    // the other four and the next effect finds none free. It may then neither borrow source 1 nor
    // replace a sound that is playing.
    for (int pooled = 2; pooled < sources.Count(); ++pooled) SDB::SM->PlaySFX(Sfx::RankUp);
    SDB::SM->PlaySFX(Sfx::PopUp);
    EXPECT_FALSE(sources[1]->IsPlaying());
    for (int pooled = 2; pooled < sources.Count(); ++pooled)
        EXPECT_EQ(sources[pooled]->sound, DB().SFXList[Sfx::RankUp]);
}

TEST_F(Services, MusicAndEffectsAreSwitchedApart) {
    const Ref<AudioSource> music = SDB::SM->node->GetInChildren<AudioSource>();
    // Effects are silenced by pausing the whole audio, so music can go on only if it ignores the
    // pause. Each pair starts from the state the one before it left, which also tests the changes
    // between them.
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
    // The calls come at 0, 0.05 and 0.15 seconds. The second falls into the rest after the first
    // and is dropped, which leaves two rumbles. The last wait outlasts that rest, so the strong
    // one can be stopped only by the setting.
    for (const float wait : {0.05f, 0.1f, 0.2f}) {
        SDB::VM->VibrateWithType(Vibration::Light);
        RunSeconds(wait);
    }
    DB().SetVibrate("0");
    SDB::VM->VibrateWithType(Vibration::Strong);
    EXPECT_EQ(Platform::Get().desktop.record, (std::vector<std::string>{"rumble 60", "rumble 60"}));
}
