/*
 * Plays effects and music by switching scene objects on and off, and sets the mixers from the
 * stored levels. An effect asked for as a GameSound is mapped to a member pointer, read from the
 * SoundAndMusic instance, and restarted through its SoundObject. Music goes through the track
 * list, which starts the target and stops the others. Both kinds scale a volume and pitch
 * remembered at setup, and that must happen before anything changes the source. MusicController
 * adds the delayed fade when its object is switched on.
 */
#include "game/presentation/SoundAndMusic.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/core/GameSound.h"
#include "game/progression/GameData.h"

// Runs from Awake or from the first ApplyModifiers, whichever comes first, because an object that
// is still switched off may be asked to play before it wakes. The guard keeps a later call from
// taking an already scaled volume as the base.
void AttachedAudio::SetUp() {
    if (isAwake) return;
    audioSource = gameObject()->GetComponent<AudioSource>();
    if (audioSource) {
        baseVolume = audioSource->volume;
        basePitch = audioSource->pitch;
    }
    isAwake = true;
}

void AttachedAudio::ApplyModifiers(float volumeModifier, float pitchModifier) {
    SetUp();
    if (!audioSource) return;
    audioSource->volume = baseVolume * volumeModifier;
    audioSource->pitch = basePitch * pitchModifier;
}

void AttachedAudio::Stop() { gameObject()->SetActive(false); }

void SoundObject::PlayAttachedSound(float volumeModifier, float pitchModifier) {
    // Set before the object is switched on, so playback starts at the right volume and pitch.
    ApplyModifiers(volumeModifier, pitchModifier);
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void MusicObject::PlayAttachedMusicIfItIsNotPlaying(float volumeModifier, float pitchModifier) {
    ApplyModifiers(volumeModifier, pitchModifier);
    // The active flag stands for "playing", which is why Stop switches the object off. A running
    // track still takes the new modifiers above but is not restarted.
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
}

// Takes the full volume before OnEnable sets it to 0; read later, the fade would have 0 as its
// goal.
void MusicController::Awake() {
    source = gameObject()->GetComponent<AudioSource>();
    if (source) startingVolume = source->volume;
}

void MusicController::OnEnable() {
    if (!source) return;
    source->volume = 0;
    // The source starts by itself when enabled, so it is stopped here and FadeIn starts it after
    // the wait.
    source->Stop();
    StartRoutine(FadeIn());
}

Routine MusicController::FadeIn() {
    co_await WaitForSeconds(2.0f);
    if (!source) co_return;
    source->Play();
    float start = Time::time();
    // The ramp ends by elapsed time; the step count is only an upper limit on the loop.
    for (int step = 0; step < 1000; ++step) {
        co_await NextFixedStep();
        float passed = Time::time() - start;
        // With a starting volume of 0.8, 2.5 s into the ramp gives 0.4. A step that lands past 5 s
        // would overshoot, so the next line caps it.
        float volume = startingVolume * (passed / 5.0f);
        source->volume = volume < startingVolume ? volume : startingVolume;
        if (passed >= 5.0f) {
            source->volume = startingVolume;
            co_return;
        }
    }
}

// Level 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. The threshold keeps zero and negative
// levels away from the logarithm.
float SoundAndMusic::DecibelsForLevel(float level) {
    if (level > 0.01f) return 20.0f * std::log10(level);
    return -80.0f;
}

// The level is pushed to the mixer, not watched, so this must be called again after the stored
// level changes. Without data or a mixer nothing happens.
void SoundAndMusic::ChangeSoundMixerAccordingToData() {
    GameData* data = GameData::Instance();
    if (data && soundAudioMixer) soundAudioMixer->SetFloat("MyExposedParam", DecibelsForLevel(data->soundLevelFromZeroToOne));
}

void SoundAndMusic::ChangeMusicMixerAccordingToData() {
    GameData* data = GameData::Instance();
    if (data && musicAudioMixer) musicAudioMixer->SetFloat("MyExposedParam", DecibelsForLevel(data->musicLevelFromZeroToOne));
}

// A null target stops every track in the list. A target that is not in the list is not started,
// though the others still stop.
void SoundAndMusic::PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(MusicObject* targetMusicObject) {
    for (MusicObject* track : listOfAllMusicObjects) {
        if (!track) continue;
        if (track == targetMusicObject)
            track->PlayAttachedMusicIfItIsNotPlaying(1, 1);
        else
            track->Stop();
    }
}

// Holds member pointers, not objects, so one table built on first use serves the instance whatever
// its fields hold at the time; read a sound with instance->*entry.field.
const std::vector<SoundAndMusic::NamedSound>& SoundAndMusic::AllSoundFields() {
    static const std::vector<NamedSound> fields = {{"Whip", &SoundAndMusic::Whip}, {"Sword1", &SoundAndMusic::Sword1}, {"Sythe", &SoundAndMusic::Sythe}, {"ClubHit", &SoundAndMusic::ClubHit}, {"BoxHit", &SoundAndMusic::BoxHit}, {"MonsterHit", &SoundAndMusic::MonsterHit}, {"Teleport", &SoundAndMusic::Teleport}, {"Coin", &SoundAndMusic::Coin}, {"Gem", &SoundAndMusic::Gem}, {"Potion", &SoundAndMusic::Potion}, {"PotionBig", &SoundAndMusic::PotionBig}, {"Bomb", &SoundAndMusic::Bomb}, {"Reborn", &SoundAndMusic::Reborn}, {"NewWeapon", &SoundAndMusic::NewWeapon}, {"MenuClick", &SoundAndMusic::MenuClick}, {"BoxBreak", &SoundAndMusic::BoxBreak}, {"ChestOpen", &SoundAndMusic::ChestOpen}, {"GlassBreak", &SoundAndMusic::GlassBreak}, {"PoisonBottle", &SoundAndMusic::PoisonBottle}, {"PoisonEffect", &SoundAndMusic::PoisonEffect}, {"MagicX2", &SoundAndMusic::MagicX2}, {"MagicConversion", &SoundAndMusic::MagicConversion}, {"MonsterDamage", &SoundAndMusic::MonsterDamage}, {"LightningGold", &SoundAndMusic::LightningGold}, {"ThrowSound", &SoundAndMusic::ThrowSound}, {"ThrowHitSound", &SoundAndMusic::ThrowHitSound}, {"CardPop", &SoundAndMusic::CardPop}, {"CactusSpikeHit", &SoundAndMusic::CactusSpikeHit}, {"GoldBombExplosion", &SoundAndMusic::GoldBombExplosion}, {"FireWandFire", &SoundAndMusic::FireWandFire}, {"FireWandHit", &SoundAndMusic::FireWandHit}, {"FireElementDeath", &SoundAndMusic::FireElementDeath}, {"MovementOrbSound", &SoundAndMusic::MovementOrbSound}, {"DaggerSwing", &SoundAndMusic::DaggerSwing}, {"BowShot", &SoundAndMusic::BowShot}, {"BowHit", &SoundAndMusic::BowHit}, {"BattleHookHit", &SoundAndMusic::BattleHookHit}, {"ShieldBreakSound", &SoundAndMusic::ShieldBreakSound}, {"GoldGeneratorChestSound", &SoundAndMusic::GoldGeneratorChestSound}, {"AcidMonsterSound", &SoundAndMusic::AcidMonsterSound}, {"BlackMarkSpell", &SoundAndMusic::BlackMarkSpell}, {"Bees", &SoundAndMusic::Bees}, {"Undiscovered1", &SoundAndMusic::Undiscovered1}, {"MonsterActivation", &SoundAndMusic::MonsterActivation}, {"DefaultItemActivation", &SoundAndMusic::DefaultItemActivation}, {"SkeletonDeath", &SoundAndMusic::SkeletonDeath}, {"MergeSuccess", &SoundAndMusic::MergeSuccess}, {"MergeFailure", &SoundAndMusic::MergeFailure}, {"PowerIsCharged", &SoundAndMusic::PowerIsCharged}, {"PowerActivation", &SoundAndMusic::PowerActivation}, {"TreeBreak", &SoundAndMusic::TreeBreak}};
    return fields;
}

namespace {
SoundObject* SoundAndMusic::*FieldOfThisSound(GameSound sound) {
    switch (sound) {
// Each name in the list becomes a case, so it must be both a GameSound value and a SoundObject
// field here, or this does not compile.
#define GAME_SOUND(name) \
    case GameSound::name: return &SoundAndMusic::name;
#include "game/core/GameSoundList.inc"
#undef GAME_SOUND
    }
    return nullptr;
}

// The sounds the rules below ask for by name.
void PlayThisGameSound(GameSound sound) {
    SoundObject* SoundAndMusic::*field = FieldOfThisSound(sound);
    if (!field) return;
    // With no instance yet, or a field left unset, the request is dropped silently. Modifiers of 1
    // leave the base volume and pitch as they are.
    if (SoundAndMusic* sounds = SoundAndMusic::Instance())
        if (SoundObject* object = sounds->*field) object->PlayAttachedSound(1, 1);
}
}  // namespace

void SoundAndMusic::InstallAsGameSoundPlayer() { SetGameSoundPlayer(&PlayThisGameSound); }
