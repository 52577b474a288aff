#pragma once
// Every sound of the game, made by our own synthesiser: the effects by name (the names of
// SoundAndMusic's fields) and the two music loops ("MenuMusic", "BattleMusic"). Clips are made
// when first asked for and then shared, so start-up pays for none of them.
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "game/presentation/SfxSynth.h"
#include "game/presentation/StepSequencer.h"

class SoundLibrary {
public:
    static constexpr int kMusicSampleRate = 22050;

    // The effect's layers, or an empty list for a name that is not an effect.
    static const std::vector<SfxLayer>& EffectLayers(const std::string& name);
    // The music loop's score, or null for a name that is not a track.
    static const StepSequencer* MusicScore(const std::string& name);
    // Every effect's name, alphabetically.
    static std::vector<std::string> EffectNames();
    static std::vector<std::string> MusicNames() { return {"MenuMusic", "BattleMusic"}; }
    // The length a clip of that name has, in seconds (0 for an unknown name).
    static float IntendedLength(const std::string& name);
    // The clip of that name, made once; an unknown name gives a short, quiet tick and a log line,
    // so a sound asked for by mistake is heard as a fault rather than lost.
    static std::shared_ptr<const AudioClip> Clip(const std::string& name);
};
