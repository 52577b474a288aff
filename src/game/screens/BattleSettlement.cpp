#include "game/screens/BattleSettlement.h"

#include <cstdint>
#include <vector>

#include "game/battle/BattleData.h"
#include "game/progression/GameData.h"

namespace {
void RaiseIfBeaten(std::vector<int32_t>& highScores, int32_t id, int32_t score) {
    if (id < 0 || id >= static_cast<int32_t>(highScores.size())) return;
    if (score > highScores[static_cast<size_t>(id)]) highScores[static_cast<size_t>(id)] = score;
}
}  // namespace

bool BattleSettlement::SettleTheBattle() {
    BattleData* battle = BattleData::Instance();
    GameData* data = GameData::Instance();
    if (!battle || !data || battle->battleWasSettled) return false;
    battle->battleWasSettled = true;
    const int32_t score = battle->GameScore();
    data->EarnGold(score);
    RaiseIfBeaten(data->levelHighScore, battle->currentLevelID, score);
    RaiseIfBeaten(data->characterHighScore, battle->characterID, score);
    data->SaveGameData1();
    data->SaveGameData2();
    return true;
}
