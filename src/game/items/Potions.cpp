#include "game/items/Potions.h"

#include "engine/Random.h"

namespace {
constexpr Color kPotionColor = Color::FromBytes(230, 72, 46);
int32_t PotionStartingHealth() { return Random::Range(1, 4); }
}  // namespace

void HealingPotion::SetItemColor() { thisItemColor = kPotionColor; }
int32_t HealingPotion::GetInitialHealth() { return PotionStartingHealth(); }

void HealingPotionBlue::SetItemColor() { thisItemColor = kPotionColor; }
int32_t HealingPotionBlue::GetInitialHealth() { return PotionStartingHealth(); }

void HealingPotionBlueSpell::SetItemColor() { thisItemColor = kPotionColor; }
int32_t HealingPotionBlueSpell::GetInitialHealth() { return PotionStartingHealth(); }
