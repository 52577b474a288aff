#pragma once
// The playable characters by the ID that the battle, the recipes and the player data store.
#include <cstdint>

namespace CharacterID {
constexpr int32_t Knight = 0;
constexpr int32_t Wanderer = 1;
constexpr int32_t Cat = 2;
constexpr int32_t Vampire = 3;
constexpr int32_t Mage = 4;
constexpr int32_t ExplosionMaster = 5;
// How many characters can be played; IDs run from 0 to this minus one.
constexpr int32_t numberOfCharacters = 6;
// In a recipe: the recipe belongs to every character.
constexpr int32_t EveryCharacter = 99;
}  // namespace CharacterID
