#pragma once
// The sounds that items, the battle and the powers play. They ask for a sound by name; SoundAndMusic
// (presentation) plays it, installed by InstallGameServices. A sound plays at once, in the same
// call, once at full volume and pitch.
#include <cstdint>

enum class GameSound : int32_t {
#define GAME_SOUND(name) name,
#include "game/core/GameSoundList.inc"
#undef GAME_SOUND
};

using GameSoundPlayer = void (*)(GameSound sound);

void PlayGameSound(GameSound sound);
void SetGameSoundPlayer(GameSoundPlayer player);
