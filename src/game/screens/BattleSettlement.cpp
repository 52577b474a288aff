/*
 * Pays a battle's score out once, as gold and high scores. SettleTheBattle checks and sets
 * battleWasSettled, then calls PayOut between two calls to the keeper.
 */
#include "game/screens/BattleSettlement.h"

#include <cstdint>
#include <vector>

#include "game/battle/BattleData.h"
#include "game/progression/GameData.h"
#include "game/screens/BattleKeeper.h"

namespace {
void RaiseIfBeaten(std::vector<int32_t>& highScores, int32_t id, int32_t score) {
    // An id outside the list is ignored, so such a level or character simply has no high score.
    if (id < 0 || id >= static_cast<int32_t>(highScores.size())) return;
    if (score > highScores[static_cast<size_t>(id)]) highScores[static_cast<size_t>(id)] = score;
}
}  // namespace

bool BattleSettlement::SettleTheBattle() {
    BattleData* battle = BattleData::Instance();
    GameData* data = GameData::Instance();
    if (!battle || !data || battle->battleWasSettled) return false;
    // Set before paying, so a second call returns false.
    battle->battleWasSettled = true;
    const int32_t score = battle->GameScore();
    BattleKeeper* keeper = BattleKeeper::Instance();
    // Told before PayOut changes the gold: 100 held and a score of 40 give 140.
    if (keeper) keeper->BeforeTheBattleIsPaidOut(score, data->goldInPosession + score);
    PayOut(score, battle->currentLevelID, battle->characterID);
    if (keeper) keeper->AfterTheBattleWasPaidOut();
    return true;
}

void BattleSettlement::PayOut(int32_t score, int32_t levelID, int32_t characterID) {
    GameData* data = GameData::Instance();
    if (!data) return;
    data->EarnGold(score);
    RaiseIfBeaten(data->levelHighScore, levelID, score);
    RaiseIfBeaten(data->characterHighScore, characterID, score);
    data->SaveGameData1();
    data->SaveGameData2();
}
