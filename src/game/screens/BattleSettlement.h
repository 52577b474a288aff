#pragma once
// The end of a battle, however it ends (death or leaving through the quit panel): the score
// becomes gold, and the dungeon's and the character's high scores rise where the score beats
// them. A battle pays out once, and the player record is written at once, so closing the game
// on the game-over panel keeps the gold.
#include <cstdint>

class BattleSettlement {
public:
    // False (and nothing changes) when this battle was settled already.
    static bool SettleTheBattle();
    // The payment itself: the score to the gold, the high scores raised, the record written.
    static void PayOut(int32_t score, int32_t levelID, int32_t characterID);
};
