/*
 * Plays music through the first child audio source, cut-off effects through the second and pooled
 * effects through the rest. OnFrame compares the scene's load count with the last one it handled
 * and starts the music that fits the current scene. Effects check their setting before they reach
 * a source, while PlayBGM starts music whatever the setting, which works by muting. OnCreate also
 * routes the interface's own sounds into the pool.
 */
#include "game/core/services/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(SoundManager);

namespace {

constexpr int MusicSource = 0, ExclusiveSource = 1, FirstPooledSource = 2;

std::optional<int> MusicOfScene(const std::string& scene) {
    if (scene == "__INTRO" || scene == "__INTRO_RE") return Bgm::Intro;
    if (scene == "__MAIN") return Bgm::Hub;
    if (scene == "__LOADING") return Bgm::Loading;
    if (scene != "__PLAY") return std::nullopt;
    const int map = SDB::GetMapIndex();
    if (map < 0) return Bgm::LastMap;
    // Map 2 plays FirstMap + 2 unless that lies beyond LastMap. No result means that nothing new
    // starts, so whatever the music source plays goes on.
    return Bgm::FirstMap + map <= Bgm::LastMap ? std::optional(Bgm::FirstMap + map) : std::nullopt;
}

bool AreEffectsOn() {
    return SDB::dbHelper && SDB::dbHelper->GetSFX();
}

}  // namespace

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Operation("PlaySFX", &SoundManager::PlaySFX).Operation("PlaySFX_EX", &SoundManager::PlaySFX_EX);
}

void SoundManager::OnCreate() {
    node->KeepAcrossScenes();
    arrAS = node->GetAllInChildren<AudioSource>();
    Engine::Use<Ui>().playSound = [self = Ref(this)](const std::string& sound) {
        if (self) self->PlaySFXWithAudioClip(sound);
    };
}

// Every load starts its music from the beginning, also a retry that loads the same scene again.
void SoundManager::OnFrame() {
    if (loadOfMusic == Scene::LoadCount()) return;
    // Noted before the lookup, so a scene without music of its own is looked up once and not on
    // each frame.
    loadOfMusic = Scene::LoadCount();
    CheckSceneBGM();
}

void SoundManager::CheckSceneBGM() {
    if (const auto music = MusicOfScene(Scene::CurrentName())) PlayBGM(*music);
}

void SoundManager::PlayBGM(int index) {
    if (!SDB::dbHelper) return;
    arrAS[MusicSource]->isLooping = true;
    arrAS[MusicSource]->PlaySound(SDB::dbHelper->BGMList[index]);
}

void SoundManager::PlaySFXWithVolunme(int index, float volume) {
    if (SDB::dbHelper) PlayPooled(SDB::dbHelper->SFXList[index], volume);
}

void SoundManager::PlayPooled(const SoundName& clip, float volume) {
    if (!AreEffectsOn()) return;
    for (int index = FirstPooledSource; index < arrAS.Count(); ++index) {
        if (arrAS[index]->IsPlaying()) continue;
        // A source keeps the volume of its last effect, so it is set on each use.
        arrAS[index]->volume = volume;
        arrAS[index]->PlaySound(clip);
        return;
    }
}

void SoundManager::PlaySFX_EX(int index) {
    if (AreEffectsOn()) arrAS[ExclusiveSource]->PlaySound(SDB::dbHelper->SFXList[index]);
}

void SoundManager::BGMisOn(bool isOn) {
    ApplySettings(isOn, SDB::dbHelper->GetSFX());
}

void SoundManager::SFXisOn(bool isOn) {
    ApplySettings(SDB::dbHelper->GetBGM(), isOn);
}

// Pausing the whole of the audio also silences the sources that other nodes own.
void SoundManager::ApplySettings(bool isMusicOn, bool areEffectsOn) {
    arrAS[MusicSource]->isMuted = !isMusicOn;
    // With music on and effects off, the audio is paused but this source plays on. With both off,
    // it is muted and pauses with the rest.
    arrAS[MusicSource]->ignoresPause = isMusicOn;
    Engine::Use<Audio>().SetPaused(!areEffectsOn);
}
