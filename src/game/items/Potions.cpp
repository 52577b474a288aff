/*
 * Turns a tapped potion into health for the character. A tap reads the potion's number, adds it to
 * the health kept on ItemBoard, may start a counted healing effect there, and then hands on to
 * Item::ClickOnThisItem. That base call comes last, so the number is read while the potion is
 * still untouched. The code here sets the count of healing turns but does not count it down.
 */
#include "game/items/Potions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Random.h"
#include "game/core/GameSound.h"
#include "game/items/ItemBoard.h"
#include "game/items/Spells.h"

namespace {
constexpr Color kPotionColor = Color::FromBytes(230, 72, 46);
// Healing over time lasts this many applications after a blue potion or a blue spell potion.
constexpr int32_t kBluePotionTurns = 3;
constexpr int32_t kBlueSpellPotionTurns = 5;

// Random::Range excludes its upper end: 1 .. 3.
int32_t PotionStartingHealth() { return Random::Range(1, 4); }

// The battle record clamps to the maximum; a huge potion must not wrap past it.
void HealTheCharacter(int32_t amount) {
    ItemBoard* data = ItemBoard::Find("HealTheCharacter in Potions.cpp");
    if (!data) return;
    // The sum is made in 64 bits: health 10 plus 2147483647 is 2147483657, which is then cut to
    // 2147483647 before the cast.
    int64_t healed = static_cast<int64_t>(data->CurrentCharacterHealth()) + amount;
    data->SetCurrentCharacterHealth(static_cast<int32_t>(std::min<int64_t>(healed, std::numeric_limits<int32_t>::max())));
}

void StartHealingOverTime(int32_t turns) {
    ItemBoard* data = ItemBoard::Find("StartHealingOverTime in Potions.cpp");
    if (!data) return;
    data->SetCharacterCurrentEffect(ItemCurrentEffect::HealingOverTime);
    // Assigned, not added: drinking a blue potion while 5 turns are left sets the count to 3.
    data->numberOfTurnsThatBluePotionShouldWork = turns;
}
}  // namespace

void HealingPotion::SetItemColor() { thisItemColor = kPotionColor; }
int32_t HealingPotion::GetInitialHealth() { return PotionStartingHealth(); }

void HealingPotion::ClickOnThisItem() {
    HealTheCharacter(Health());
    Item::ClickOnThisItem();
}

void HealingPotion::PlayActivationSound() { PlayGameSound(GameSound::Potion); }
void HealingPotion::PlayDeathSound() { PlayGameSound(GameSound::GlassBreak); }

// Healing, starting number and colour are inherited from HealingPotion; the sounds alone differ.
void HealingPotionBig::PlayActivationSound() { PlayGameSound(GameSound::PotionBig); }
void HealingPotionBig::PlayDeathSound() { PlayGameSound(GameSound::PotionBig); }

void HealingPotionBlue::SetItemColor() { thisItemColor = kPotionColor; }
int32_t HealingPotionBlue::GetInitialHealth() { return PotionStartingHealth(); }

void HealingPotionBlue::ClickOnThisItem() {
    HealTheCharacter(Health());
    // A potion with number 2 gives 2 at once and then up to 3 more, 1 per application.
    StartHealingOverTime(kBluePotionTurns);
    Item::ClickOnThisItem();
}

void HealingPotionBlue::PlayActivationSound() { PlayGameSound(GameSound::Potion); }
void HealingPotionBlue::PlayDeathSound() { PlayGameSound(GameSound::GlassBreak); }

void HealingPotionBlueSpell::SetItemColor() { thisItemColor = kPotionColor; }
int32_t HealingPotionBlueSpell::GetInitialHealth() { return PotionStartingHealth(); }

void HealingPotionBlueSpell::ClickOnThisItem() {
    // Runs first, while column and row surely still name the tapped tile.
    DestroyUndiscoveredItemsSpell::RemoveTheClosedTilesLeftAndRightOf(column, row);
    HealTheCharacter(Health());
    StartHealingOverTime(kBlueSpellPotionTurns);
    Item::ClickOnThisItem();
}

void HealingPotionBlueSpell::PlayActivationSound() { PlayGameSound(GameSound::Potion); }
void HealingPotionBlueSpell::PlayDeathSound() { PlayGameSound(GameSound::GlassBreak); }
