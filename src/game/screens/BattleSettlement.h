#pragma once
// The end of a battle, however it ends (death or leaving through the quit panel): the score
// becomes gold, and the dungeon's and the character's high scores rise where the score beats
// them. A battle pays out once, and the player record is written at once, so closing the game
// on the game-over panel keeps the gold.
class BattleSettlement {
public:
    // False (and nothing changes) when this battle was settled already.
    static bool SettleTheBattle();
};
