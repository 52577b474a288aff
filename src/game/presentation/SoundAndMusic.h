#pragma once
// Every sound effect and music track by name, the two mixers at the player's stored levels, and
// one music track at a time. A sound plays by switching its object on (its source plays when
// enabled), so it restarts by switching off and on.
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "game/core/SingletonMono.h"

// What a sound effect and a music track share: the audio source of their own object and its
// volume and pitch when first set up.
class AttachedAudio : public Component {
public:
    AudioSource* audioSource = nullptr;
    float baseVolume = 1;
    float basePitch = 1;
    bool isAwake = false;

    void SetUp();
    void Stop();

protected:
    void Awake() override { SetUp(); }
    // Sets the source's volume and pitch to the base values times the modifiers.
    void ApplyModifiers(float volumeModifier, float pitchModifier);
};

// A sound effect: plays by switching its object off and on, so it restarts from the beginning.
class SoundObject : public AttachedAudio {
public:
    void PlayAttachedSound(float volumeModifier, float pitchModifier);
};

// A music track: never restarts while it plays.
class MusicObject : public AttachedAudio {
public:
    void PlayAttachedMusicIfItIsNotPlaying(float volumeModifier, float pitchModifier);
};

// Fades a track in: silent for 2 s after it is switched on, then up to full volume over 5 s.
class MusicController : public Component {
public:
    AudioSource* source = nullptr;
    float startingVolume = 1;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine FadeIn();
};

class SoundAndMusic : public SingletonMono<SoundAndMusic> {
public:
    // Makes this the sound player of the rules below (PlayGameSound);
    // done when the scene is built (InstallGameServices).
    static void InstallAsGameSoundPlayer();

    std::shared_ptr<AudioMixer> musicAudioMixer;
    std::shared_ptr<AudioMixer> soundAudioMixer;
    MusicObject* menuMusicObject = nullptr;
    MusicObject* battleMusicObject = nullptr;
    std::vector<MusicObject*> listOfAllMusicObjects;

    SoundObject* Whip = nullptr;
    SoundObject* Sword1 = nullptr;
    SoundObject* Sythe = nullptr;
    SoundObject* ClubHit = nullptr;
    SoundObject* BoxHit = nullptr;
    SoundObject* MonsterHit = nullptr;
    SoundObject* Teleport = nullptr;
    SoundObject* Coin = nullptr;
    SoundObject* Gem = nullptr;
    SoundObject* Potion = nullptr;
    SoundObject* PotionBig = nullptr;
    SoundObject* Bomb = nullptr;
    SoundObject* Reborn = nullptr;
    SoundObject* NewWeapon = nullptr;
    SoundObject* MenuClick = nullptr;
    SoundObject* BoxBreak = nullptr;
    SoundObject* ChestOpen = nullptr;
    SoundObject* GlassBreak = nullptr;
    SoundObject* PoisonBottle = nullptr;
    SoundObject* PoisonEffect = nullptr;
    SoundObject* MagicX2 = nullptr;
    SoundObject* MagicConversion = nullptr;
    SoundObject* MonsterDamage = nullptr;
    SoundObject* LightningGold = nullptr;
    SoundObject* ThrowSound = nullptr;
    SoundObject* ThrowHitSound = nullptr;
    SoundObject* CardPop = nullptr;
    SoundObject* CactusSpikeHit = nullptr;
    SoundObject* GoldBombExplosion = nullptr;
    SoundObject* FireWandFire = nullptr;
    SoundObject* FireWandHit = nullptr;
    SoundObject* FireElementDeath = nullptr;
    SoundObject* MovementOrbSound = nullptr;
    SoundObject* DaggerSwing = nullptr;
    SoundObject* BowShot = nullptr;
    SoundObject* BowHit = nullptr;
    SoundObject* BattleHookHit = nullptr;
    SoundObject* ShieldBreakSound = nullptr;
    SoundObject* GoldGeneratorChestSound = nullptr;
    SoundObject* AcidMonsterSound = nullptr;
    SoundObject* BlackMarkSpell = nullptr;
    SoundObject* Bees = nullptr;
    SoundObject* Undiscovered1 = nullptr;
    SoundObject* MonsterActivation = nullptr;
    SoundObject* DefaultItemActivation = nullptr;
    SoundObject* SkeletonDeath = nullptr;
    SoundObject* MergeSuccess = nullptr;
    SoundObject* MergeFailure = nullptr;
    SoundObject* PowerIsCharged = nullptr;
    SoundObject* PowerActivation = nullptr;
    SoundObject* TreeBreak = nullptr;

    void ChangeSoundMixerAccordingToData();
    void ChangeMusicMixerAccordingToData();
    void PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(MusicObject* targetMusicObject);
    // 20 x log10(level) dB above a level of 0.01, otherwise -80 dB (silence).
    static float DecibelsForLevel(float level);

    struct NamedSound {
        const char* name;
        SoundObject* SoundAndMusic::*field;
    };
    // Every sound field with its name, in declared order.
    static const std::vector<NamedSound>& AllSoundFields();
};
