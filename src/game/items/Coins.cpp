#include "game/items/Coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Random.h"
#include "game/core/BattleEffects.h"
#include "game/core/GameSound.h"
#include "game/items/ItemBoard.h"

namespace {
// Random::Range excludes its upper end: 1 .. 4.
int32_t CoinStartingHealth() { return Random::Range(1, 5); }

// Merged rubies can grow without bound; the score stops at the largest int instead of wrapping
// to a negative value (which the score would store as 0).
void AddToTheScore(int32_t amount) {
    ItemBoard* data = ItemBoard::Find("AddToTheScore in Coins.cpp");
    if (!data) return;
    int64_t score = static_cast<int64_t>(data->GameScore()) + amount;
    data->SetGameScore(static_cast<int32_t>(std::min<int64_t>(score, std::numeric_limits<int32_t>::max())));
}

// The tap of both: figure, sound, pay, then the default removal.
void PayOnTap(Item& item, GameSound sound) {
    if (BattleEffects* graphics = BattleEffects::Find())
        graphics->ShowCoinUpPrefabWithThisTypeAndValue(item.column, item.row, item.thisItemType, item.Health());
    PlayGameSound(sound);
    item.GiveGoldWhenActivatedOrMerged();
    item.RechargePowersWhenActivatedOrMerged();
}
}  // namespace

void Coin::SetItemColor() { thisItemColor = Color::FromBytes(244, 180, 27); }
int32_t Coin::GetInitialHealth() { return CoinStartingHealth(); }

void Coin::ClickOnThisItem() {
    PayOnTap(*this, GameSound::Coin);
    Item::ClickOnThisItem();
}

void Coin::GiveGoldWhenActivatedOrMerged() { AddToTheScore(Health()); }

int32_t Ruby::GetInitialHealth() { return CoinStartingHealth(); }

void Ruby::ClickOnThisItem() {
    PayOnTap(*this, GameSound::Gem);
    Item::ClickOnThisItem();
}

void Ruby::GiveGoldWhenActivatedOrMerged() { AddToTheScore(Health()); }
