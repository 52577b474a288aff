#pragma once
// Per-level contracts: remove a number of monsters of one type from the board in battles on that
// level, then collect the gold on the contracts screen. Only monsters whose recipe the player has
// discovered are drawn. The state lives in the player data's four contract arrays.
#include <cstdint>
#include <vector>

#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"

class ContractsLogic : public SingletonMono<ContractsLogic> {
public:
    // The levels that hold contracts.
    static constexpr int32_t numberOfLevelsWithContracts = 5;

    // Every item object that leaves the board (killed, merged away or replaced) in a battle on
    // `levelID`: a monster of the level's contract type counts, up to the number required; the
    // count that completes the contract queues its notice and tells the achievements.
    void IncreaseContractKillCountIfItWasAContractMonster(ItemType type, int32_t levelID);
    // The level's contract monster, or Null when there is none or the stored name is no type.
    ItemType GetCurrentContractMonsterTypeForThisLevelID(int32_t levelID);
    // Draws a new contract for the level in place of the old one: a discovered monster of the
    // level with at most two ingredients behind it, other than the current one (or the level's
    // first monster recipe when there is none); 5 x (level + 1) of them for 20 x n x (level + 1)^2
    // gold, n being the number of ingredients behind the monster.
    void SetNewContractDataForThisLevel(int32_t levelID);

    // The results of the level's monster recipes that the player has discovered, in table order.
    std::vector<ItemType> GetListOfDiscoveredMonstersForThisLevel(int32_t levelID);
    // The monster a new contract of the level asks for, drawn as SetNewContractDataForThisLevel
    // says; Null for a level without monster recipes.
    ItemType DrawNewContractMonsterForThisLevel(int32_t levelID, ItemType currentMonster);

    static int32_t NumberOfMonstersRequiredForThisLevel(int32_t levelID);
    static int32_t RewardForThisLevelAndNumberOfIngredients(int32_t levelID, int32_t numberOfIngredients);

private:
    // True when the level's entry exists in all four contract arrays; logs otherwise.
    bool LevelHasContractEntries(int32_t levelID) const;
};
