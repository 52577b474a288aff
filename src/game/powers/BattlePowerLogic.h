#pragma once
// The powers taken into a battle: the buttons placed in the three slots under the board from
// the player's selection, their recharge by merges, and what each of the nine powers does. Four
// act at once; five wait in the pending state for the player to tap their target, with the
// possible targets highlighted and an instruction at the top of the screen.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "game/battle/BattleContext.h"
#include "game/core/SingletonMono.h"

class BattlePower;
class Item;

class BattlePowerLogic : public SingletonMono<BattlePowerLogic> {
public:
    // Makes this the powers the battle below reaches (BattlePowers);
    // done when the scene is built (InstallGameServices).
    static void InstallAsBattlePowers();

    static constexpr int32_t numberOfSlots = 3;
    static constexpr int32_t emptySlot = 99;

    // The slots for the buttons from left to right; their placeholder pictures hide in battle.
    std::vector<SceneObject*> powerPlaceholderArray;
    std::array<int32_t, numberOfSlots> selectedPowersArray{emptySlot, emptySlot, emptySlot};
    // Shown in the first empty slot; it opens the battle's power information.
    SceneObject* powerInfoButton = nullptr;
    std::vector<ObjectRef> listOfBattlePowers;
    // Only read while the battle waits for a power's target.
    int32_t powerIDThatIsWaitingForPlayerToTapTheItem = 0;
    // What a long press on a button opens; the scene binds it to the power information panel.
    std::function<void(int32_t powerID)> showInfoAboutPower;
    // The battle the powers act on; the scene hands it over when it is built.
    BattleContext battle;

    void PlaceAndInitiateBattlePowers();
    void CreateNewBattlePower(int32_t slot, int32_t powerID);
    void RemoveAllPowerObjects();
    void DecreasePowerValues(int32_t amount);
    // Uses the power. False when the battle is already over, so the button stays charged.
    bool ThisPowerWasActivatedByClickingOnIt(int32_t powerID);
    void ClickOnAnItemWhenPowerIsPending(SceneObject* itemObject);
    void ShowThisPowerActionText(const std::string& textKey);
    void ShowInfoAboutThisPower(int32_t powerID);

    // The button in a slot, or null for an empty slot.
    BattlePower* BattlePowerInSlot(int32_t slot) const;
    // The strength of the power at the level the player has it now.
    int32_t CurrentStrengthOfPower(int32_t powerID) const;

    // The nine effects.
    void HealTheCharacter();
    void OpenLockedTiles();
    void PoisonRandomMonsters();
    void DamageAllMergedEnemies();
    void ChainLightningOnThisItem(SceneObject* itemObject);
    void ShiftTheRowOrColumnOfThisItem(SceneObject* itemObject);
    void KillThisEnemyInOneHit(SceneObject* itemObject);
    void TurnThisItemIntoOneOfItsNeighbours(SceneObject* itemObject);
    void ExplodeThisCoin(SceneObject* itemObject);

private:
    // Targets: the flashing layer on every item that passes the test, scanning columns then rows.
    void HighlightItems(const std::function<bool(const Item&)>& isTarget);
    void ShowDirectionArrowsOnTheEdgeTiles();
    void HideHighlightsAndArrows();
    void StartWaitingForTheTarget(int32_t powerID, const std::string& textKey);
    // The first item from a random start (column 1 to 4, row 1 to 5, both wrapping) that passes.
    Item* FindFromARandomStart(const std::function<bool(int32_t column, int32_t row, const Item&)>& passes) const;
};
