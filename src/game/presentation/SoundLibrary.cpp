/*
 * Describes the game's sounds as synthesiser settings and turns them into audio clips when they
 * are asked for. Small shape functions build reusable layers, one table joins them into effects,
 * and two score functions write the music loops as lines of step tokens. Clip is where it all
 * meets: it looks in its own store first, then among the scores, then among the effects, renders
 * what it finds and keeps the result. The tables and the store are function-local statics, so they
 * are built at first use and the references and pointers handed out stay valid while the program
 * runs.
 */
#include "game/presentation/SoundLibrary.h"

#include <map>

#include "engine/Log.h"

namespace {
using W = SfxWave;

// One entry of the effect table. The layers sound together in one clip, and each starts at its own
// delay counted from the start of that clip, so the order in the list does not set the timing.
struct Effect {
    std::vector<SfxLayer> layers;
    // Passed to SfxSynth::Render with the layers. An entry that gives only layers gets this value;
    // short interface sounds such as MenuClick (0.5) and MergeFailure (0.6) set a lower one to sit
    // under the rest.
    float peak = 0.8f;
};

// Shapes that several effects are made of.
SfxLayer Swish(float delay, float length, float from, float sweep, float volume) {
    // The length covers the whole sound: 40% rise and 60% fall with no hold between. For Whip,
    // 0.16 s gives 0.064 s up and 0.096 s down, and its crack at 0.14 s lands just before the
    // swish ends. The fields here and in the table must stay in the order SfxLayer declares them,
    // because C++ rejects designated initialisers that are out of order.
    return {.wave = W::Noise, .delay = delay, .attack = length * 0.4f, .sustain = 0, .decay = length * 0.6f,
            .frequency = 6000, .lowPass = from, .lowPassSweep = sweep, .resonance = 0.5f, .highPass = 300,
            .volume = volume, .seed = 11};
}
// The decay is only the ringing tail. Delay, attack and sustain come on top, so the blade in
// Sword1 ends at 0.08 + 0.002 + 0.01 + 0.45 = 0.542 s, long after its 0.12 s swish.
SfxLayer Clang(float delay, float frequency, float decay, float volume) {
    return {.wave = W::Metal, .delay = delay, .attack = 0.002f, .sustain = 0.01f, .punch = 0.5f, .decay = decay,
            .frequency = frequency, .vibratoDepth = 0.004f, .vibratoSpeed = 7, .volume = volume};
}
// A low sine whose negative slide makes the pitch drop as it sounds, so the given frequency is
// where it starts and not where it stays. It gives weight to noise layers, which have no clear
// pitch of their own.
SfxLayer Thud(float delay, float frequency, float decay, float volume) {
    return {.wave = W::Sine, .delay = delay, .attack = 0.002f, .sustain = 0.02f, .punch = 0.6f, .decay = decay,
            .frequency = frequency, .slide = -3, .volume = volume};
}
// Give a different seed when an effect has several noise layers, since equal seeds start the same
// random sequence. Whip passes 5 here, while its swish uses 11 and its extra crack 9.
SfxLayer Burst(float delay, float decay, float lowPass, float sweep, float volume, uint32_t seed = 3) {
    return {.wave = W::Noise, .delay = delay, .attack = 0.002f, .sustain = 0.01f, .punch = 0.8f, .decay = decay,
            .frequency = 4000, .lowPass = lowPass, .lowPassSweep = sweep, .volume = volume, .seed = seed};
}
// A plain sine bell without filter or slide, so the frequency is the note heard. Melodies come
// from staggered delays: Gem starts its three chimes at 0, 0.07 and 0.14 s, and the long decays
// let them overlap.
SfxLayer Chime(float delay, float frequency, float decay, float volume) {
    return {.wave = W::Sine, .delay = delay, .attack = 0.003f, .sustain = 0.02f, .punch = 0.3f, .decay = decay,
            .frequency = frequency, .volume = volume};
}
// Uses the same metal wave as Clang but with a faster attack, no punch or vibrato, and a high-pass
// at 1500 that thins out the low end. That leaves a light tick of glass or a small blade.
SfxLayer Ping(float delay, float frequency, float decay, float volume) {
    return {.wave = W::Metal, .delay = delay, .attack = 0.001f, .sustain = 0.005f, .decay = decay,
            .frequency = frequency, .highPass = 1500, .volume = volume};
}
// Only start, pitch and loudness can be chosen; the envelope is fixed at 0.002 + 0.05 + 0.22 =
// 0.272 s. Blips placed closer than that overlap, as in GoldGeneratorChestSound, where they start
// 0.08 s apart and run together into a rising shower.
SfxLayer CoinBlip(float delay, float frequency, float volume) {
    return {.wave = W::Square, .delay = delay, .attack = 0.002f, .sustain = 0.05f, .punch = 0.4f, .decay = 0.22f,
            .frequency = frequency, .arpeggio = 1.335f, .arpeggioTime = 0.06f, .duty = 0.35f, .lowPass = 5000,
            .volume = volume};
}
SfxLayer Bubbles(float delay, float length, float frequency, float every, float volume) {
    return {.wave = W::Sine, .delay = delay, .attack = 0.01f, .sustain = length, .decay = 0.08f,
            .frequency = frequency, .slide = 6, .vibratoDepth = 0.05f, .vibratoSpeed = 30, .repeat = every,
            .volume = volume};
}
// The length is split evenly between sustain and decay, with the 0.03 s attack on top.
// MonsterDamage asks for 0.32 and gets 0.03 + 0.16 + 0.16 = 0.35 s. The sign of the slide sets the
// mood: falling for a hurt monster, rising for one that wakes.
SfxLayer Growl(float delay, float frequency, float length, float slide, float volume) {
    return {.wave = W::Saw, .delay = delay, .attack = 0.03f, .sustain = length * 0.5f, .punch = 0.3f,
            .decay = length * 0.5f, .frequency = frequency, .slide = slide, .vibratoDepth = 0.06f, .vibratoSpeed = 23,
            .lowPass = 900, .resonance = 0.4f, .volume = volume};
}
// The length is the decay, so Bomb's 0.9 makes a layer of 0.953 s. The negative low-pass sweep
// dulls the noise as it dies away. Both effects that use it put a Thud of 60 or 70 Hz underneath
// for the deep part of the blast.
SfxLayer Boom(float delay, float length, float volume) {
    return {.wave = W::Noise, .delay = delay, .attack = 0.003f, .sustain = 0.05f, .punch = 1, .decay = length,
            .frequency = 2500, .lowPass = 3500, .lowPassSweep = -3.5f, .volume = volume, .seed = 7};
}

// Built once, on the first call, and never changed afterwards, which is what lets EffectLayers
// return references into it. In an entry the inner braces hold the layers, and a number after them
// replaces the default peak. The key is the only link to the code that asks for a sound: a
// misspelt one still compiles, but Clip then falls back to its tick. Keys must also be unique,
// since a map built from a list ignores a second entry with an equal key.
const std::map<std::string, Effect>& Effects() {
    static const std::map<std::string, Effect> effects = {
        // Weapons: whooshes, blades ringing, blunt thuds.
        {"Whip", {{Swish(0, 0.16f, 500, 12, 0.5f), Burst(0.14f, 0.05f, 9000, 0, 0.9f, 5),
                   {.wave = W::Noise, .delay = 0.14f, .attack = 0.001f, .sustain = 0.005f, .decay = 0.04f,
                    .frequency = 9000, .highPass = 2500, .volume = 0.8f, .seed = 9}}}},
        {"Sword1", {{Swish(0, 0.12f, 900, 10, 0.45f), Clang(0.08f, 1250, 0.45f, 0.6f), Burst(0.08f, 0.03f, 7000, 0, 0.4f)}}},
        {"Sythe", {{Swish(0, 0.34f, 400, 6, 0.55f), Clang(0.26f, 2150, 0.3f, 0.3f)}}},
        {"ClubHit", {{Thud(0, 150, 0.22f, 0.8f), Burst(0, 0.08f, 700, -2, 0.6f)}}},
        {"BoxHit", {{{.wave = W::Triangle, .attack = 0.001f, .sustain = 0.01f, .punch = 0.5f, .decay = 0.09f,
                      .frequency = 330, .slide = -2, .volume = 0.7f},
                     Burst(0, 0.06f, 1800, 0, 0.4f)}}},
        {"MonsterHit", {{{.wave = W::Saw, .attack = 0.002f, .sustain = 0.03f, .punch = 0.7f, .decay = 0.18f,
                          .frequency = 240, .slide = -4, .lowPass = 1400, .lowPassSweep = -4, .volume = 0.6f},
                         Burst(0, 0.1f, 2500, -5, 0.5f)}}},
        {"DaggerSwing", {{Swish(0, 0.09f, 1800, 14, 0.5f), Ping(0.06f, 3100, 0.12f, 0.2f)}}},
        {"BowShot", {{{.wave = W::Triangle, .attack = 0.001f, .sustain = 0.02f, .punch = 0.6f, .decay = 0.3f,
                       .frequency = 190, .slide = -0.4f, .vibratoDepth = 0.03f, .vibratoSpeed = 14, .volume = 0.7f},
                      Swish(0.02f, 0.12f, 2500, 8, 0.25f)}}},
        {"BowHit", {{Burst(0, 0.05f, 3500, 0, 0.5f), {.wave = W::Triangle, .attack = 0.001f, .sustain = 0.01f,
                                                        .decay = 0.12f, .frequency = 420, .slide = -3, .volume = 0.6f}}}},
        {"BattleHookHit", {{Clang(0, 610, 0.3f, 0.6f),
                            {.wave = W::Noise, .attack = 0.001f, .sustain = 0.2f, .decay = 0.1f, .frequency = 5000,
                             .highPass = 2000, .repeat = 0.045f, .volume = 0.35f, .seed = 13},
                            Thud(0, 120, 0.15f, 0.5f)}}},
        {"ShieldBreakSound", {{Clang(0, 480, 0.6f, 0.6f), Clang(0.05f, 780, 0.5f, 0.45f), Burst(0, 0.4f, 4000, -2, 0.5f)}}},
        {"ThrowSound", {{Swish(0, 0.24f, 700, 5, 0.6f)}}},
        {"ThrowHitSound", {{{.wave = W::Triangle, .attack = 0.001f, .sustain = 0.01f, .punch = 0.5f, .decay = 0.14f,
                             .frequency = 210, .slide = -2.5f, .volume = 0.7f},
                            Burst(0, 0.05f, 2200, 0, 0.4f)}}},
        {"CactusSpikeHit", {{{.wave = W::Square, .attack = 0.001f, .sustain = 0.005f, .decay = 0.04f, .frequency = 1900,
                              .slide = -2, .duty = 0.2f, .volume = 0.5f},
                             {.wave = W::Noise, .delay = 0.01f, .attack = 0.005f, .sustain = 0.02f, .decay = 0.08f,
                              .frequency = 8000, .highPass = 4000, .volume = 0.4f}}}},
        {"NewWeapon", {{Swish(0, 0.14f, 2500, 6, 0.35f), Clang(0.05f, 2000, 0.5f, 0.5f),
                        {.wave = W::Metal, .delay = 0.05f, .attack = 0.01f, .sustain = 0.05f, .decay = 0.4f,
                         .frequency = 2900, .slide = 0.3f, .volume = 0.2f}}}},
        // Money: bright square blips and sine bells.
        {"Coin", {{CoinBlip(0, 988, 0.6f)}}},
        {"Gem", {{Chime(0, 1760, 0.4f, 0.5f), Chime(0.07f, 2637, 0.45f, 0.45f), Chime(0.14f, 3520, 0.6f, 0.4f),
                  Ping(0.14f, 4200, 0.3f, 0.1f)}}},
        {"GoldBombExplosion", {{Boom(0, 0.7f, 0.8f), Thud(0, 70, 0.5f, 0.7f), CoinBlip(0.15f, 988, 0.3f),
                                CoinBlip(0.25f, 1175, 0.3f), CoinBlip(0.35f, 1319, 0.3f)}}},
        {"GoldGeneratorChestSound", {{Thud(0, 180, 0.12f, 0.5f), CoinBlip(0.08f, 880, 0.35f), CoinBlip(0.16f, 988, 0.35f),
                                      CoinBlip(0.24f, 1175, 0.35f), CoinBlip(0.32f, 1319, 0.35f)}}},
        // Potions and poison: bubbles and glass.
        {"Potion", {{Bubbles(0, 0.25f, 380, 0.085f, 0.6f)}}},
        {"PotionBig", {{Bubbles(0, 0.45f, 300, 0.11f, 0.6f), Chime(0.3f, 1320, 0.4f, 0.25f), Chime(0.38f, 1760, 0.4f, 0.2f)}}},
        {"PoisonBottle", {{Ping(0, 2600, 0.12f, 0.4f), Bubbles(0.05f, 0.3f, 160, 0.06f, 0.5f)}}},
        {"PoisonEffect", {{{.wave = W::Saw, .attack = 0.02f, .sustain = 0.2f, .decay = 0.25f, .frequency = 420,
                            .slide = -1.5f, .vibratoDepth = 0.08f, .vibratoSpeed = 9, .lowPass = 1200, .volume = 0.5f},
                           {.wave = W::Noise, .attack = 0.05f, .sustain = 0.15f, .decay = 0.2f, .frequency = 7000,
                            .highPass = 3000, .volume = 0.2f}}}},
        {"AcidMonsterSound", {{Bubbles(0, 0.4f, 220, 0.05f, 0.45f),
                               {.wave = W::Noise, .attack = 0.05f, .sustain = 0.3f, .decay = 0.2f, .frequency = 8000,
                                .highPass = 5000, .volume = 0.35f, .seed = 21}}}},
        {"GlassBreak", {{{.wave = W::Noise, .attack = 0.001f, .sustain = 0.01f, .punch = 0.8f, .decay = 0.25f,
                          .frequency = 14000, .highPass = 3500, .volume = 0.5f, .seed = 31},
                          Ping(0, 3300, 0.2f, 0.4f), Ping(0.04f, 4700, 0.18f, 0.35f),
                         Ping(0.09f, 3900, 0.2f, 0.3f), Ping(0.15f, 5400, 0.15f, 0.25f)}}},
        // Bombs, fire and lightning.
        {"Bomb", {{Boom(0, 0.9f, 0.9f), Thud(0, 60, 0.7f, 0.8f)}}},
        {"FireWandFire", {{{.wave = W::Noise, .attack = 0.08f, .sustain = 0.15f, .decay = 0.2f, .frequency = 3000,
                            .lowPass = 500, .lowPassSweep = 5, .resonance = 0.3f, .volume = 0.7f, .seed = 17},
                           Burst(0.05f, 0.2f, 5000, 0, 0.15f, 19)}}},
        {"FireWandHit", {{Burst(0, 0.3f, 1600, -1, 0.7f), Thud(0, 90, 0.25f, 0.5f),
                          {.wave = W::Noise, .delay = 0.05f, .attack = 0.01f, .sustain = 0.1f, .decay = 0.15f,
                           .frequency = 1500, .highPass = 1500, .repeat = 0.03f, .volume = 0.2f}}}},
        {"FireElementDeath", {{{.wave = W::Noise, .attack = 0.01f, .sustain = 0.1f, .decay = 0.5f, .frequency = 6000,
                                .lowPass = 6000, .lowPassSweep = -4, .highPass = 600, .volume = 0.6f},
                               {.wave = W::Sine, .attack = 0.01f, .sustain = 0.1f, .decay = 0.4f, .frequency = 600,
                                .slide = -2.5f, .volume = 0.3f}}}},
        {"LightningGold", {{{.wave = W::Noise, .attack = 0.001f, .sustain = 0.08f, .punch = 1, .decay = 0.3f,
                             .frequency = 3500, .highPass = 800, .volume = 0.6f},
                            {.wave = W::Square, .attack = 0.001f, .sustain = 0.15f, .decay = 0.2f, .frequency = 95,
                             .vibratoDepth = 0.5f, .vibratoSpeed = 60, .arpeggio = 0.5f, .arpeggioTime = 0.02f,
                             .repeat = 0.04f, .volume = 0.45f}}}},
        // Wood, stone and bone.
        {"BoxBreak", {{Burst(0, 0.3f, 2000, -2, 0.6f), {.wave = W::Triangle, .attack = 0.001f, .sustain = 0.01f,
                                                          .decay = 0.08f, .frequency = 260, .slide = -2, .volume = 0.6f},
                       {.wave = W::Triangle, .delay = 0.07f, .attack = 0.001f, .sustain = 0.01f, .decay = 0.07f,
                        .frequency = 190, .slide = -2, .volume = 0.5f}}}},
        {"TreeBreak", {{{.wave = W::Saw, .attack = 0.05f, .sustain = 0.2f, .decay = 0.1f, .frequency = 110,
                         .slide = 0.5f, .vibratoDepth = 0.15f, .vibratoSpeed = 17, .lowPass = 700, .resonance = 0.5f,
                         .volume = 0.45f},
                        Burst(0.3f, 0.5f, 2500, -2.5f, 0.7f), Thud(0.3f, 80, 0.4f, 0.7f)}}},
        {"Undiscovered1", {{Burst(0, 0.2f, 1100, -2, 0.6f, 23), Thud(0, 110, 0.15f, 0.5f),
                            {.wave = W::Noise, .delay = 0.05f, .attack = 0.002f, .sustain = 0.12f, .decay = 0.1f,
                             .frequency = 1800, .lowPass = 1500, .repeat = 0.035f, .volume = 0.3f, .seed = 29}}}},
        {"SkeletonDeath", {{{.wave = W::Triangle, .attack = 0.001f, .sustain = 0.4f, .decay = 0.05f, .frequency = 1150,
                             .slide = -6, .repeat = 0.055f, .volume = 0.5f},
                            Burst(0, 0.35f, 3000, -1, 0.25f)}}},
        // Monsters.
        {"MonsterDamage", {{Growl(0, 115, 0.32f, -0.8f, 0.7f)}}},
        {"MonsterActivation", {{Growl(0, 80, 0.55f, 1.2f, 0.7f), Thud(0, 70, 0.3f, 0.3f)}}},
        {"Bees", {{{.wave = W::Saw, .attack = 0.08f, .sustain = 0.55f, .decay = 0.2f, .frequency = 215,
                    .vibratoDepth = 0.03f, .vibratoSpeed = 11, .lowPass = 1700, .volume = 0.4f},
                   {.wave = W::Saw, .attack = 0.1f, .sustain = 0.5f, .decay = 0.2f, .frequency = 229, .vibratoDepth = 0.04f,
                    .vibratoSpeed = 13, .lowPass = 1700, .volume = 0.35f}}}},
        // Magic, cards and the power buttons.
        {"Teleport", {{{.wave = W::Square, .attack = 0.01f, .sustain = 0.2f, .decay = 0.15f, .frequency = 260,
                        .slide = 4, .vibratoDepth = 0.1f, .vibratoSpeed = 25, .duty = 0.3f, .dutySweep = 0.6f,
                        .lowPass = 4000, .volume = 0.5f}}}},
        {"Reborn", {{Chime(0, 523, 0.8f, 0.4f), Chime(0.1f, 659, 0.75f, 0.4f), Chime(0.2f, 784, 0.7f, 0.4f),
                     Chime(0.3f, 1047, 0.7f, 0.4f),
                     {.wave = W::Noise, .attack = 0.3f, .sustain = 0.2f, .decay = 0.5f, .frequency = 9000,
                      .highPass = 6000, .volume = 0.12f}}}},
        {"MagicX2", {{{.wave = W::Square, .attack = 0.005f, .sustain = 0.06f, .decay = 0.1f, .frequency = 660,
                       .slide = 5, .duty = 0.25f, .volume = 0.45f},
                      {.wave = W::Square, .delay = 0.16f, .attack = 0.005f, .sustain = 0.06f, .decay = 0.15f,
                       .frequency = 990, .slide = 5, .duty = 0.25f, .volume = 0.45f}}}},
        {"MagicConversion", {{{.wave = W::Sine, .attack = 0.05f, .sustain = 0.3f, .decay = 0.25f, .frequency = 520,
                               .slide = 1, .slideChange = -4, .vibratoDepth = 0.12f, .vibratoSpeed = 8, .volume = 0.5f},
                              {.wave = W::Noise, .attack = 0.1f, .sustain = 0.2f, .decay = 0.3f, .frequency = 10000,
                               .highPass = 7000, .volume = 0.15f}}}},
        {"BlackMarkSpell", {{{.wave = W::Saw, .attack = 0.08f, .sustain = 0.35f, .decay = 0.35f, .frequency = 68,
                              .vibratoDepth = 0.04f, .vibratoSpeed = 4, .lowPass = 300, .lowPassSweep = 1.5f,
                              .resonance = 0.6f, .volume = 0.7f},
                             {.wave = W::Sine, .delay = 0.1f, .attack = 0.05f, .sustain = 0.2f, .decay = 0.3f,
                              .frequency = 311, .slide = -1, .volume = 0.3f}}}},
        {"CardPop", {{{.wave = W::Sine, .attack = 0.001f, .sustain = 0.02f, .decay = 0.05f, .frequency = 600,
                       .slide = 12, .volume = 0.6f},
                      {.wave = W::Noise, .attack = 0.001f, .sustain = 0.005f, .decay = 0.03f, .frequency = 9000,
                       .highPass = 3000, .volume = 0.3f}}}},
        {"MovementOrbSound", {{{.wave = W::Sine, .attack = 0.03f, .sustain = 0.15f, .decay = 0.15f, .frequency = 300,
                                .slide = 1.5f, .vibratoDepth = 0.08f, .vibratoSpeed = 12, .volume = 0.5f},
                               Swish(0, 0.3f, 600, 3, 0.2f)}}},
        {"PowerIsCharged", {{Chime(0, 1047, 0.3f, 0.4f), Chime(0.08f, 1319, 0.3f, 0.4f), Chime(0.16f, 1568, 0.5f, 0.45f)}}},
        {"PowerActivation", {{{.wave = W::Saw, .attack = 0.01f, .sustain = 0.25f, .decay = 0.2f, .frequency = 180,
                               .slide = 3, .lowPass = 400, .lowPassSweep = 6, .resonance = 0.5f, .volume = 0.55f},
                              Swish(0, 0.4f, 500, 5, 0.35f)}}},
        // Menus and merges.
        {"MenuClick", {{{.wave = W::Square, .attack = 0.001f, .sustain = 0.01f, .decay = 0.025f, .frequency = 1250,
                         .duty = 0.3f, .lowPass = 3500, .volume = 0.5f}},
                       0.5f}},
        {"DefaultItemActivation", {{{.wave = W::Triangle, .attack = 0.003f, .sustain = 0.04f, .decay = 0.08f,
                                     .frequency = 520, .slide = 2.5f, .volume = 0.6f}},
                                   0.6f}},
        {"ChestOpen", {{{.wave = W::Saw, .attack = 0.05f, .sustain = 0.25f, .decay = 0.1f, .frequency = 170,
                         .slide = 0.8f, .vibratoDepth = 0.05f, .vibratoSpeed = 31, .lowPass = 900, .resonance = 0.6f,
                         .volume = 0.4f},
                        Thud(0.38f, 200, 0.1f, 0.4f), Chime(0.45f, 1568, 0.35f, 0.3f)}}},
        {"MergeSuccess", {{{.wave = W::Triangle, .attack = 0.003f, .sustain = 0.06f, .decay = 0.18f, .frequency = 660,
                            .arpeggio = 1.5f, .arpeggioTime = 0.07f, .volume = 0.6f},
                           Chime(0.07f, 1980, 0.2f, 0.15f)},
                          0.7f}},
        {"MergeFailure", {{{.wave = W::Square, .attack = 0.003f, .sustain = 0.06f, .decay = 0.14f, .frequency = 210,
                            .slide = -1.5f, .duty = 0.4f, .lowPass = 900, .volume = 0.6f},
                           {.wave = W::Square, .delay = 0.09f, .attack = 0.003f, .sustain = 0.05f, .decay = 0.12f,
                            .frequency = 160, .slide = -1.5f, .duty = 0.4f, .lowPass = 900, .volume = 0.6f}},
                          0.6f}},
    };
    return effects;
}

// Writes eight bars of 16 steps for each channel. At 76 beats per minute and 4 steps per beat a
// step lasts 60 / 76 / 4 = 0.197 s, so the 128 steps loop after about 25.3 s. The instruments
// leave out the frequency because the sequencer sets it for each note.
StepSequencer MenuScore() {
    StepSequencer score;
    score.beatsPerMinute = 76;
    score.stepsPerBeat = 4;
    // A slow minor walk (Am - F - C - E), a plucked arpeggio over a soft bass and a pad.
    SfxLayer pluck{.wave = W::Triangle, .attack = 0.005f, .sustain = 0.02f, .decay = 0.5f, .volume = 0.3f};
    SfxLayer bass{.wave = W::Sine, .attack = 0.02f, .sustain = 0.2f, .decay = 0.3f, .volume = 0.45f};
    // The slow attack needs long notes to be heard at all: 0.6 s is about three steps, so the pad
    // is given whole bars.
    SfxLayer pad{.wave = W::Saw, .attack = 0.6f, .sustain = 0.5f, .decay = 0.8f, .vibratoDepth = 0.004f,
                 .vibratoSpeed = 5, .lowPass = 700, .volume = 0.08f};
    std::string arp, low, chords;
    // One row per bar, with the chord's tones from low to high: root, third, fifth and the root an
    // octave up. The second half varies the walk to Am - Dm - F - E, and the closing E leads back
    // to the Am at the start of the loop.
    const char* bars[8][4] = {{"A3", "C4", "E4", "A4"}, {"F3", "A3", "C4", "F4"}, {"C4", "E4", "G4", "C5"},
                              {"E3", "G#3", "B3", "E4"}, {"A3", "C4", "E4", "A4"}, {"D4", "F4", "A4", "D5"},
                              {"F3", "A3", "C4", "F4"}, {"E3", "G#3", "B3", "E4"}};
    // Each is the first tone of the same bar's chord, one octave lower. Change both tables
    // together, or the bass will no longer fit the harmony.
    const char* roots[8] = {"A2", "F2", "C3", "E2", "A2", "D3", "F2", "E2"};
    for (int bar = 0; bar < 8; ++bar) {
        // Indexes into the four chord tones, looked up by the step number within the bar.
        const int order[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 2, 3, 2};
        // Notes fall on the even steps and a rest on each odd one. Bar 0 therefore reads A3 - E4 -
        // E4 - A3 - E4 - E4 - A3 - A4 -, and the pluck's 0.5 s decay rings across the rests. The
        // space after each token matters, because the sequencer splits the text at spaces.
        for (int s = 0; s < 16; ++s) arp += std::string(s % 2 ? "- " : "") + (s % 2 ? "" : std::string(bars[bar][order[s]]) + " ");
        // The root is held for 8 steps, struck again for 4, then rests for 4, which fills the
        // bar's 16 steps and leaves a breath before the next chord.
        low += std::string(roots[bar]) + " . . . . . . . " + roots[bar] + " . . . - - - - ";
        // A channel plays one note at a time, so the pad takes just the chord's third, the tone
        // that makes it major or minor. One note and 15 holds last 16 steps, about 3.2 s, and the
        // 0.8 s decay then blends into the next bar.
        chords += std::string(bars[bar][1]) + " . . . . . . . . . . . . . . . ";
    }
    // The texts must have equal token counts. The longest one sets the loop's length, so a shorter
    // one would fall silent before the end, and a token lost in the middle would pull everything
    // after it one step early.
    score.channels = {{pluck, arp}, {bass, low}, {pad, chords}};
    return score;
}

// Also eight bars of 16 steps, but at 118 beats per minute a step lasts only 0.127 s and the loop
// about 16.3 s. The drums and the bass pattern repeat in every bar; the changing roots and the
// lead, which enters on every second bar, give the loop its shape.
StepSequencer BattleScore() {
    StepSequencer score;
    score.beatsPerMinute = 118;
    score.stepsPerBeat = 4;
    // A driving D minor: kick and hats, a bass in eighths and a square lead.
    SfxLayer kick{.wave = W::Sine, .attack = 0.001f, .sustain = 0.01f, .punch = 0.8f, .decay = 0.18f, .slide = -5,
                  .volume = 0.7f};
    // The tiny sustain is only a lower limit, since the sequencer stretches a note to fill its
    // steps. A one-step hat gets about 0.127 - 0.001 = 0.126 s before its decay, so changing 0.001
    // to 0.01 would make no difference.
    SfxLayer hat{.wave = W::Noise, .attack = 0.001f, .sustain = 0.001f, .decay = 0.04f, .highPass = 6000,
                 .volume = 0.18f, .seed = 41};
    SfxLayer snare{.wave = W::Noise, .attack = 0.001f, .sustain = 0.01f, .punch = 0.5f, .decay = 0.14f,
                   .lowPass = 5000, .highPass = 900, .volume = 0.35f, .seed = 43};
    // This decay of 0.12 s is slightly shorter than a step, so each bass note fades out within the
    // rest that follows it and the eighths stay separate.
    SfxLayer bass{.wave = W::Square, .attack = 0.003f, .sustain = 0.01f, .decay = 0.12f, .duty = 0.4f,
                  .lowPass = 700, .resonance = 0.3f, .volume = 0.3f};
    SfxLayer lead{.wave = W::Square, .attack = 0.01f, .sustain = 0.02f, .decay = 0.15f, .vibratoDepth = 0.006f,
                  .vibratoSpeed = 6, .duty = 0.25f, .lowPass = 3000, .volume = 0.16f};
    std::string kicks, hats, snares, low, melody;
    // Each root lasts two bars, so a quiet bar and the lead phrase that answers it share the same
    // harmony.
    const char* roots[8] = {"D2", "D2", "Bb1", "Bb1", "C2", "C2", "A1", "A1"};
    // Every phrase is exactly 16 steps, counting holds and rests. They have no space at the end,
    // so one must be added when they are joined.
    const char* tunes[4] = {"D4 . F4 . A4 . . . G4 . F4 . E4 . D4 .", "C4 . D4 . E4 . . . F4 . E4 . C4 . . .",
                            "D4 . F4 . A4 . . . Bb4 . A4 . G4 . F4 .", "E4 . . . C#4 . E4 . A4 . . . - - - -"};
    for (int bar = 0; bar < 8; ++bar) {
        // Kicks on all four beats (steps 0, 4, 8 and 12), with an extra one on step 14 that pushes
        // into the next bar.
        kicks += "C2 - - - C2 - - - C2 - - - C2 - C2 - ";
        // Hats sit halfway between the beats, on steps 2, 6, 10 and 14, and step 15 adds a quick
        // pick-up.
        hats += "- - C5 - - - C5 - - - C5 - - - C5 C5 ";
        // The backbeat: step 4 is the second beat and step 12 the fourth.
        snares += "- - - - G3 - - - - - - - G3 - - - ";
        std::string r = roots[bar];
        // Eight pairs of root and rest fill the 16 steps, one note every half beat.
        low += r + " - " + r + " - " + r + " - " + r + " - " + r + " - " + r + " - " + r + " - " + r + " - ";
        // Even bars rest, and bars 1, 3, 5 and 7 take phrases 0, 1, 2 and 3. Without the added
        // space, a phrase's last "." would join the next bar's "-" into a single token, and the
        // rest of the lead would come one step early.
        melody += bar % 2 ? std::string(tunes[(bar / 2) % 4]) + " " : "- - - - - - - - - - - - - - - - ";
    }
    score.channels = {{kick, kicks}, {hat, hats}, {snare, snares}, {bass, low}, {lead, melody}};
    return score;
}

// Holds both scores as text and settings only; no audio is rendered here. The first request for
// any clip builds it, even for an effect, because Clip asks for a score first. The keys must match
// the list in MusicNames.
const std::map<std::string, StepSequencer>& Scores() {
    static const std::map<std::string, StepSequencer> scores = {{"MenuMusic", MenuScore()}, {"BattleMusic", BattleScore()}};
    return scores;
}
}  // namespace

const std::vector<SfxLayer>& SoundLibrary::EffectLayers(const std::string& name) {
    // Static because the function returns a reference, which must still be valid after the call
    // when the name is unknown.
    static const std::vector<SfxLayer> none;
    auto found = Effects().find(name);
    return found == Effects().end() ? none : found->second.layers;
}

// The pointer leads into the static table, so callers must not delete it and may keep it.
const StepSequencer* SoundLibrary::MusicScore(const std::string& name) {
    auto found = Scores().find(name);
    return found == Scores().end() ? nullptr : &found->second;
}

std::vector<std::string> SoundLibrary::EffectNames() {
    std::vector<std::string> names;
    // The map iterates in key order, so the names come out sorted without a separate step.
    for (const auto& [name, effect] : Effects()) names.push_back(name);
    return names;
}

// Works from the settings alone and renders nothing, so it is cheap compared with Clip. For music
// it is the loop length without the last notes' tails, since those are folded back to the start of
// the loop.
float SoundLibrary::IntendedLength(const std::string& name) {
    if (const StepSequencer* score = MusicScore(name)) return score->LoopLength();
    return SfxSynth::LengthOf(EffectLayers(name));
}

// The first request for a name does the whole rendering inside this call, so a music track is much
// slower to fetch the first time than later. Callers share one clip per name, and it is const so
// that none of them can alter it for the others.
std::shared_ptr<const AudioClip> SoundLibrary::Clip(const std::string& name) {
    // Holds a reference to each clip made, so clips live until the program ends even when nobody
    // else uses them.
    static std::map<std::string, std::shared_ptr<const AudioClip>> made;
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // Scores are tried before effects, in the same order as IntendedLength, so the two agree on
    // what a name means.
    if (const StepSequencer* score = MusicScore(name)) {
        clip->sampleRate = kMusicSampleRate;
        // The menu loop comes to about 557,000 samples, or 1.1 MB at two bytes each. The peak of
        // 0.7 is below the 0.8 that effects get by default.
        clip->samples = score->Render(0.7f, kMusicSampleRate);
    } else if (auto effect = Effects().find(name); effect != Effects().end()) {
        clip->sampleRate = SfxSynth::kSampleRate;
        clip->samples = SfxSynth::Render(effect->second.layers, effect->second.peak, SfxSynth::kSampleRate);
    } else {
        // The fallback clip is stored like any other, so a wrong name is logged once and not at
        // each request.
        Log::Write("WARNING! no sound is made for the name '" + name + "'");
        clip->sampleRate = SfxSynth::kSampleRate;
        clip->samples = SfxSynth::Render({{.wave = SfxWave::Sine, .sustain = 0.01f, .decay = 0.02f, .volume = 0.2f}}, 0.2f);
    }
    // Stored only after the samples are complete, so a rendering that throws leaves no half-made
    // clip behind and the next request tries again.
    made.emplace(name, clip);
    return clip;
}
