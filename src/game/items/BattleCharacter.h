#pragma once
// The character beside the board as the items act on it: healed, and attacking a monster.
// Character (battle) is the one implementation, installed by InstallGameServices; Find() answers as
// a lookup of Character would. Every operation acts at once, in the same call.
#include <cstdint>

class SceneObject;

class BattleCharacter {
public:
    virtual ~BattleCharacter() = default;

    // Health + amount, through the battle record (which clamps).
    virtual void GetThisMuchHealth(int32_t amount) = 0;
    // With a usable held weapon the weapon strikes; otherwise the character's bare hands deal the
    // smaller of the monster's and its own health, and it takes what the monster answers.
    virtual void AttackThisEnemyItemObject(SceneObject* enemyObject) = 0;

    // The character, or null when there is none: then the place that asked is logged, once.
    static BattleCharacter* Find(const char* place);
    using Finder = BattleCharacter* (*)();
    static void SetFinder(Finder finder);
};
