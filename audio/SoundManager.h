// SoundManager: plays every sound of the game: one-shot effects, a random clip from a list
// (fail sounds, win voice lines) and three music tracks, one per screen kind (home, level
// grid, levels). Music changes through a 2 s fade routine: 1 s down, the swap or stop at
// silence, 1 s back up. Keeps the music and sound switches in memory and writes them through
// to the store. While the game is paused (the player is away) the music that was playing is
// held, and it goes on from there on resume. A singleton that survives scene reloads: a
// second copy removes itself.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/AppPause.h"
#include "platform/scene/Component.h"

namespace game {

class SoundManager : public fw::Component {
    FW_CLASS(SoundManager)
public:
    static inline fw::Ref<SoundManager> instance;

    std::vector<fw::ClipPtr> listMusicGamePlay;  // in-level tracks (random each start)
    fw::ClipPtr tap;
    std::vector<fw::ClipPtr> listFailSound;
    fw::ClipPtr trueSound;
    std::vector<fw::ClipPtr> listDialogWin;      // win voice lines
    fw::ClipPtr musicSelectLevel;
    fw::ClipPtr musicMainMenu;                   // home music when its source has no clip
    // Sources (set in the scene; made on this node when left unset): effects, home music
    // (its clip set in the scene), in-level music, level-grid music.
    fw::Ref<fw::AudioSource> audioSource;
    fw::Ref<fw::AudioSource> backgroundMusicMainMenu;
    fw::Ref<fw::AudioSource> backgroundMusicGamePlay;
    fw::Ref<fw::AudioSource> selectLevelAudioSource;
    fw::ClipPtr settingOpen, settingClose;
    fw::ClipPtr hintButton;
    fw::ClipPtr mainButton;
    fw::ClipPtr locked;        // a press on something locked (a locked level cell)
    float volSound = 1;
    bool soundEnable = true;
    bool musicEnable = true;
    fw::RoutineId coFadeBackgroundSound = 0;
    fw::RoutineId coFadeMusicMainMenu = 0;
    fw::RoutineId coFadeSelectLevel = 0;

    void Reflect(fw::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The switches: getters read memory, setters also store.
    bool SoundEnable() const { return soundEnable; }
    void SetSoundEnable(bool on);
    bool MusicEnable() const { return musicEnable; }
    void SetMusicEnable(bool on);

    // Plays audio once at volSound when sound is on.
    void PlayAudioClip(const fw::ClipPtr& audio);
    // Plays one clip of the list (uniform) when sound is on.
    void PlayRandomAudioClip(const std::vector<fw::ClipPtr>& listAudioClip);
    // A random win voice line.
    void PlayWin();
    // Convenience for level content: a random fail sound.
    void PlayFail() { PlayRandomAudioClip(listFailSound); }
    // Convenience for level content: the tap sound.
    void PlayTap() { PlayAudioClip(tap); }

    void PlayMusicMainMenu();
    void StopMusicMainMenu();
    void UpdateMusicBG();
    void PlayMusicGamePlay();
    void StopMusicGamePlay();
    void PlayMusicSelectLevel();
    void StopMusicSelectLevel();
    void MusicBackground();
    void UpdateVolume();
    void Mute();
    void UnMute();
    // The fade routine: volSound -> 0 over duration/2, callback, 0 -> volSound, then 1.
    fw::Routine IEFadeInSound(fw::AudioSource* source, float duration, std::function<void()> callback);

    // The game was paused (the music that plays is held) or resumed (it goes on).
    void OnApplicationPause(bool isPaused);

    // The game clock now (what the sources are told).
    static double Now();

private:
    void StartFade(fw::AudioSource* source, fw::RoutineId& slot, std::function<void()> callback);
    fw::AudioSource* EnsureSource(fw::Ref<fw::AudioSource>& slot, bool loop);

    fw::AppPause::Subscription pauseSignal_;
    std::vector<fw::Ref<fw::AudioSource>> heldByPause_;  // music sources paused by OnApplicationPause
};

}  // namespace game
