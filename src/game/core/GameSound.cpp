/*
 * Passes each sound straight to the installed player; with none installed the sound is dropped,
 * and only the first dropped one is logged, by its number.
 */
#include "game/core/GameSound.h"

#include <string>

#include "engine/Log.h"

namespace {
GameSoundPlayer soundPlayer = nullptr;
bool missingPlayerLogged = false;
}  // namespace

void SetGameSoundPlayer(GameSoundPlayer player) { soundPlayer = player; }

void PlayGameSound(GameSound sound) {
    if (soundPlayer) {
        soundPlayer(sound);
        return;
    }
    if (missingPlayerLogged) return;
    missingPlayerLogged = true;
    Log::Write("ERROR! no sound player is installed; sound " + std::to_string(static_cast<int32_t>(sound)) +
               " and any later ones stay silent");
}
