// The player's gold: spent and earned only here, so that no screen can take more than the player
// holds.
#include <limits>
#include <string>

#include "engine/Log.h"
#include "game/progression/GameData.h"

bool GameData::CanAfford(int64_t amount) const {
    return amount >= 0 && goldInPosession >= amount;
}

bool GameData::SpendGold(int64_t amount) {
    if (!CanAfford(amount)) return false;
    goldInPosession -= amount;
    return true;
}

bool GameData::EarnGold(int64_t amount) {
    if (amount < 0) {
        Log::Write("ERROR! refusing to earn a negative amount of gold: " + std::to_string(amount));
        return false;
    }
    const int64_t most = std::numeric_limits<int64_t>::max();
    goldInPosession = goldInPosession > most - amount ? most : goldInPosession + amount;
    return true;
}
