/*
 * Numbers the kinds of damage that a hit passes to its target.
 */
#pragma once
#include <cstdint>

enum class DamageType : int32_t { Sword = 0, Explosion = 1, Fire = 2, Poison = 3, EnemyClaws = 4, CharacterHit = 5, Electricity = 6 };
