#pragma once
// A status effect: burning and poison on monsters (1 health after every merge), healing over
// time on the character only.
#include <cstdint>
#include <optional>
#include <string>

enum class ItemCurrentEffect : int32_t { NoEffect = 0, ItemIsBurning = 1, ItemIsPoisoned = 2, HealingOverTime = 3 };

const char* ItemCurrentEffectName(ItemCurrentEffect effect);
std::optional<ItemCurrentEffect> ItemCurrentEffectFromName(const std::string& name);
