/*
 * Plays effects as one-shots on one source and gives each of the three music tracks a source of
 * its own. Awake claims the single instance, copies the stored switches into memory and fills in
 * clips and sources the scene left unset, which the play methods then use. Most music changes go
 * through StartFade, which keeps one fade routine per track and does the swap or stop at zero
 * volume. For the in-level and level-grid sources a null clip marks a stopped track, so the next
 * play starts at once instead of fading.
 */
#include "audio/SoundManager.h"

#include <algorithm>

#include "audio/AudioSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(SoundManager);

namespace {
void FillClip(fw::ClipPtr& clip, const char* name) {
    if (!clip) clip = fw::ClipLibrary::Get(name);
}
// Null entries are dropped first, so a list holding nothing but nulls counts as empty and gets the
// defaults. A list with one real clip, such as {null, A}, becomes {A} and gets none. Names the
// library has no clip for are skipped, so the list can still end up empty.
void FillList(std::vector<fw::ClipPtr>& list, std::initializer_list<const char*> names) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    if (!list.empty()) return;
    for (const char* n : names)
        if (auto c = fw::ClipLibrary::Get(n)) list.push_back(c);
}
// Returns null for an empty list, which has no valid index to draw; callers must be ready for
// that.
fw::ClipPtr Pick(const std::vector<fw::ClipPtr>& list) {
    if (list.empty()) return nullptr;
    return list[fw::Random::Range(0, static_cast<int>(list.size()))];
}
}  // namespace

void SoundManager::Reflect(fw::Reflector& r) {
    r.field("listMusicGamePlay", listMusicGamePlay);
    r.field("tap", tap);
    r.field("listFailSound", listFailSound);
    r.field("trueSound", trueSound);
    r.field("listDialogWin", listDialogWin);
    r.field("musicSelectLevel", musicSelectLevel);
    r.field("musicMainMenu", musicMainMenu);
    r.field("audioSource", audioSource);
    r.field("backgroundMusicMainMenu", backgroundMusicMainMenu);
    r.field("backgroundMusicGamePlay", backgroundMusicGamePlay);
    r.field("selectLevelAudioSource", selectLevelAudioSource);
    r.field("settingOpen", settingOpen);
    r.field("settingClose", settingClose);
    r.field("hintButton", hintButton);
    r.field("mainButton", mainButton);
    r.field("locked", locked);
    r.field("volSound", volSound);
    r.handler("PlayMusicMainMenu", &SoundManager::PlayMusicMainMenu);
    r.handler("StopMusicMainMenu", &SoundManager::StopMusicMainMenu);
    r.handler("UpdateMusicBG", &SoundManager::UpdateMusicBG);
    r.handler("PlayMusicGamePlay", &SoundManager::PlayMusicGamePlay);
    r.handler("StopMusicGamePlay", &SoundManager::StopMusicGamePlay);
    r.handler("PlayMusicSelectLevel", &SoundManager::PlayMusicSelectLevel);
    r.handler("StopMusicSelectLevel", &SoundManager::StopMusicSelectLevel);
    r.handler("UpdateVolume", &SoundManager::UpdateVolume);
    r.handler("Mute", &SoundManager::Mute);
    r.handler("UnMute", &SoundManager::UnMute);
    r.handler("PlayWin", &SoundManager::PlayWin);
}

void SoundManager::Awake() {
    if (instance && instance.get() != this) {
        // A reloaded scene brings a second sound manager: the first one stays.
        node()->Destroy();
        // Leaving here keeps the duplicate from taking over instance or subscribing to the pause
        // signal.
        return;
    }
    instance = this;
    soundEnable = AudioSettings::SoundEnable();
    musicEnable = AudioSettings::MusicEnable();

    // Clips the scene left unset come from the game's own clip library.
    FillClip(tap, "tap");
    FillClip(trueSound, "true");
    FillClip(musicSelectLevel, "music_select");
    FillClip(musicMainMenu, "music_home");
    FillClip(settingOpen, "setting_open");
    FillClip(settingClose, "setting_close");
    FillClip(hintButton, "hint");
    FillClip(mainButton, "button");
    FillClip(locked, "locked");
    FillList(listMusicGamePlay, {"music_level"});
    FillList(listFailSound, {"fail1", "fail2", "fail3"});
    FillList(listDialogWin, {"win1", "win2", "win3"});
    EnsureSource(audioSource, false);
    EnsureSource(backgroundMusicMainMenu, true);
    EnsureSource(backgroundMusicGamePlay, true);
    EnsureSource(selectLevelAudioSource, true);
    // Just the home source gets its clip now, and this needs musicMainMenu filled above. The
    // in-level and level-grid sources are left as they are, because their play methods read a null
    // clip as "not started".
    if (!backgroundMusicMainMenu->clip) backgroundMusicMainMenu->clip = musicMainMenu;
    fw::Ref<SoundManager> self = this;
    // The callback holds a Ref and checks it on each signal, so a pause that arrives when the
    // manager is gone or destroyed does nothing.
    pauseSignal_ = fw::AppPause::Subscribe([self](bool paused) {
        if (SoundManager* s = self.get(); s && !s->IsDestroyed()) s->OnApplicationPause(paused);
    });
}

// The loop setting is applied just to a source made here; one set in the scene keeps its own.
fw::AudioSource* SoundManager::EnsureSource(fw::Ref<fw::AudioSource>& slot, bool loop) {
    if (!slot) {
        slot = node()->AddComponent<fw::AudioSource>();
        slot->loop = loop;
    }
    return slot.get();
}

void SoundManager::Start() {
    // Replaces any volume that came in through the reflected field.
    volSound = 1;
    MusicBackground();
}

void SoundManager::OnDestroy() {
    pauseSignal_.Reset();
    // A duplicate that removes itself also passes through here, and it must not clear the
    // survivor's instance.
    if (instance.get() == this) instance = nullptr;
    for (auto* src : {audioSource.get(), backgroundMusicMainMenu.get(),
                      backgroundMusicGamePlay.get(), selectLevelAudioSource.get()})
        if (src) src->Stop();
}

double SoundManager::Now() { return fw::Time::time; }

// Holds just the music sources that are playing, so a resume does not start a track that was
// silent before the pause. The effects source is not touched.
void SoundManager::OnApplicationPause(bool isPaused) {
    std::string names;
    if (isPaused) {
        heldByPause_.clear();
        for (auto* src : {backgroundMusicMainMenu.get(), backgroundMusicGamePlay.get(),
                          selectLevelAudioSource.get()}) {
            if (!src || !src->IsPlaying()) continue;
            src->Pause();
            heldByPause_.push_back(src);
            names += " " + (src->clip ? src->clip->Name() : std::string("?"));
        }
    } else {
        for (auto& ref : heldByPause_) {
            fw::AudioSource* src = ref.get();
            if (!src || !src->IsPaused()) continue;  // stopped or played again meanwhile
            src->UnPause();
            names += " " + (src->clip ? src->clip->Name() : std::string("?"));
        }
        heldByPause_.clear();
    }
    // Each collected name starts with its own space, as the fallback text does, so the words after
    // the colon are spaced alike in both cases.
    fw::Log::Info(std::string(isPaused ? "Sound: music paused:" : "Sound: music resumed:") +
                  (names.empty() ? " none playing" : names));
}

void SoundManager::SetSoundEnable(bool on) {
    soundEnable = on;
    AudioSettings::SetSoundEnable(on);
}

// Changes the switch but neither starts nor stops a track; UpdateMusicBG applies the new value to
// the home music.
void SoundManager::SetMusicEnable(bool on) {
    musicEnable = on;
    AudioSettings::SetMusicEnable(on);
}

void SoundManager::PlayAudioClip(const fw::ClipPtr& audio) {
    if (!soundEnable || !audio || !audioSource) return;
    audioSource->PlayOneShot(audio, volSound);
}

void SoundManager::PlayRandomAudioClip(const std::vector<fw::ClipPtr>& listAudioClip) {
    if (!soundEnable || !audioSource) return;
    if (auto c = Pick(listAudioClip)) audioSource->PlayOneShot(c, volSound);
}

void SoundManager::PlayWin() { PlayRandomAudioClip(listDialogWin); }

fw::Routine SoundManager::IEFadeInSound(fw::AudioSource* source, float duration,
                                        std::function<void()> callback) {
    // The routine lives across many frames and the source may go away between them, so it is held
    // by Ref and checked again after each wait.
    fw::Ref<fw::AudioSource> src = source;
    const float half = duration * 0.5f;
    float t = 0;
    while (t < half) {
        t += fw::Time::deltaTime;
        float k = half > 0 ? std::clamp(t / half, 0.f, 1.f) : 1.f;
        if (!src) co_return;
        src->SetVolume(volSound + (0 - volSound) * k);
        co_await fw::NextFrame{};
    }
    if (!src) co_return;
        src->SetVolume(0);
    // Runs at zero volume, so the swap or stop is not heard as a cut. If the source vanished on
    // the way down, the callback is never called.
    if (callback) callback();
    t = 0;
    while (t < half) {
        t += fw::Time::deltaTime;
        float k = half > 0 ? std::clamp(t / half, 0.f, 1.f) : 1.f;
        if (!src) co_return;
        src->SetVolume(volSound * k);
        co_await fw::NextFrame{};
    }
    if (!src) co_return;
        src->SetVolume(1);
}

// Stops the slot's earlier fade first, so two routines never set one source's volume against each
// other. A fade stopped before its midpoint loses its callback: a play that comes 0.5 s after a
// stop cancels that stop. The slot is not reset when a fade ends, so StopRoutine may be given the
// id of a finished routine. A null source still cancels the old fade but starts nothing.
void SoundManager::StartFade(fw::AudioSource* source, fw::RoutineId& slot, std::function<void()> callback) {
    if (slot) {
        StopRoutine(slot);
        slot = 0;
    }
    if (!source) return;
    slot = StartRoutine(IEFadeInSound(source, 2.f, std::move(callback)));
}

// Starts at once, without a fade, unlike a change of track in the other two play methods.
void SoundManager::PlayMusicMainMenu() {
    if (!musicEnable || !backgroundMusicMainMenu) return;
    if (!backgroundMusicMainMenu->clip) backgroundMusicMainMenu->clip = musicMainMenu;
    backgroundMusicMainMenu->Play();
}

// Like the other stop methods this ignores musicEnable, so music can still be faded out after the
// switch is turned off. The clip stays on the source for the next play.
void SoundManager::StopMusicMainMenu() {
    fw::Ref<fw::AudioSource> src = backgroundMusicMainMenu;
    StartFade(src.get(), coFadeMusicMainMenu, [src] {
        if (src) src->Stop();
    });
}

void SoundManager::UpdateMusicBG() {
    if (musicEnable) PlayMusicMainMenu();
    else StopMusicMainMenu();
}

// With a clip already set, the old track fades out and a new pick starts at the midpoint. The pick
// may be the same track, as it must be with the single default clip.
void SoundManager::PlayMusicGamePlay() {
    if (!musicEnable || !backgroundMusicGamePlay) return;
    fw::Ref<fw::AudioSource> src = backgroundMusicGamePlay;
    if (!src->clip) {
        src->clip = Pick(listMusicGamePlay);
        src->Play();
        return;
    }
    fw::Ref<SoundManager> self = this;
    StartFade(src.get(), coFadeBackgroundSound, [self, src] {
        if (!self || !src) return;
        src->clip = Pick(self->listMusicGamePlay);
        src->Play();
    });
}

void SoundManager::StopMusicGamePlay() {
    fw::Ref<fw::AudioSource> src = backgroundMusicGamePlay;
    StartFade(src.get(), coFadeBackgroundSound, [src] {
        if (!src) return;
        src->Stop();
        // Marks the track as stopped, so the next PlayMusicGamePlay picks a clip and plays at
        // once.
        src->clip = nullptr;
    });
}

// Follows the scheme of PlayMusicGamePlay with one fixed track, so a call while the clip is set
// fades out and plays the same music again.
void SoundManager::PlayMusicSelectLevel() {
    if (!musicEnable || !selectLevelAudioSource) return;
    fw::Ref<fw::AudioSource> src = selectLevelAudioSource;
    if (!src->clip) {
        src->clip = musicSelectLevel;
        src->Play();
        return;
    }
    fw::Ref<SoundManager> self = this;
    StartFade(src.get(), coFadeSelectLevel, [self, src] {
        if (!self || !src) return;
        src->clip = self->musicSelectLevel;
        src->Play();
    });
}

void SoundManager::StopMusicSelectLevel() {
    fw::Ref<fw::AudioSource> src = selectLevelAudioSource;
    StartFade(src.get(), coFadeSelectLevel, [src] {
        if (!src) return;
        src->Stop();
        src->clip = nullptr;
    });
}

namespace {
void SetVol(const fw::Ref<fw::AudioSource>& s, float v) {
    if (s) s->SetVolume(v);
}
}  // namespace

void SoundManager::MusicBackground() {
    SetVol(backgroundMusicMainMenu, volSound);
    SetVol(backgroundMusicGamePlay, volSound);
}

void SoundManager::UpdateVolume() {
    volSound = 1;
    MusicBackground();
}

// Sets volumes only: the tracks run on silently and UnMute brings them back without restarting
// them. Effects are not affected.
void SoundManager::Mute() {
    if (!musicEnable) return;
    SetVol(backgroundMusicMainMenu, 0);
    SetVol(backgroundMusicGamePlay, 0);
    SetVol(selectLevelAudioSource, 0);
}

void SoundManager::UnMute() {
    if (!musicEnable) return;
    SetVol(backgroundMusicMainMenu, 1);
    SetVol(backgroundMusicGamePlay, 1);
    SetVol(selectLevelAudioSource, 1);
}

}  // namespace game
