/*
 * Builds a battle from scratch. The previous objects are destroyed, the battle record is reset and
 * given its level and character, and the whole board is laid with closed tiles, which are then
 * opened one by one unless a monster locks them. Health, portrait, timers and level text follow.
 * The record, the state machine and the item creator must all be there or nothing is touched; the
 * other parts are optional and their steps are skipped when they are absent.
 */
#include "game/battle/LevelCreator.h"

#include <string>
#include <vector>

#include "game/battle/BattleData.h"
#include "game/battle/BattlePowers.h"
#include "game/core/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/core/BattleAssets.h"
#include "game/core/BoardSize.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/localisation/TranslationData.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"

void LevelCreator::ClearLevelInstantlyAndCreateAndShowLevel(int32_t levelID) {
    BattleData* data = battle.Data("LevelCreator::ClearLevelInstantlyAndCreateAndShowLevel");
    BattleStateMachine* machine = battle.Machine("LevelCreator::ClearLevelInstantlyAndCreateAndShowLevel");
    ItemCreator* creator = battle.Creator("LevelCreator::ClearLevelInstantlyAndCreateAndShowLevel");
    GameData* gameData = GameData::Instance();
    if (!data || !machine || !creator) return;
    if (beforeBuildingALevel) beforeBuildingALevel(levelID);

    // It empties the holders whole, so it has to run before the new tiles are created.
    if (LevelDestroyer* destroyer = LevelDestroyer::Instance()) destroyer->DestroyRoomInstantly();
    // Placed after the destroyer has run, because that removes all power objects.
    if (const BattlePowers* powers = BattlePowers::Installed()) powers->PlaceAndInitiateBattlePowers();
    data->NullifyBattleData();
    // The level and character are written after the reset, so that it cannot wipe them.
    data->currentLevelID = levelID;
    data->characterID = gameData ? gameData->characterSelected : 0;
    data->characterLevel = 0;
    // A character number outside the table keeps level 0 instead of reading beyond its end.
    if (gameData && data->characterID >= 0 && data->characterID < static_cast<int32_t>(gameData->characterLevel.size()))
        data->characterLevel = gameData->characterLevel[data->characterID];

    BoardSize::ForEveryTile(BoardWalk::ColumnByColumn, [&](int32_t column, int32_t row) {
        creator->CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(column, row, ItemType::UndiscoveredTile);
    });

    // Locks are recomputed after every opening, so a monster that opens keeps the unvisited
    // closed tiles beside it shut.
    data->ForEveryTile(BoardWalk::ColumnByColumn, [&](SceneObject* object, int32_t column, int32_t row) {
        Item* item = object ? object->GetComponent<Item>() : nullptr;
        // The lock is tested when the walk reaches the tile, not beforehand. If the first tile
        // opened turns into a monster, its closed side neighbours are locked by the update below
        // and are passed over when their turn comes.
        if (!item || data->thisTileIsLockedByEnemyArray[column][row]) return;
        machine->ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt(object, item->GetNextItemTypeForThisType());
        machine->UpdateLockedUndiscoveredTiles();
    });
    machine->UpdateLockedUndiscoveredTiles();
    machine->ShowUndiscoveredTiles();

    int32_t health = 0;
    if (gameData) health = gameData->characterHealthValueDependingOnLevel.GetOr(data->characterID, data->characterLevel, 0);
    // The maximum is set before the current health, because the record clamps the current value
    // and would otherwise measure it against the old maximum.
    data->maxCharacterHealth = health;
    data->SetCurrentCharacterHealth(health);

    BattleScreen* screen = battle.Screen("LevelCreator::ClearLevelInstantlyAndCreateAndShowLevel");
    if (screen && screen->characterSprite)
        if (BattleAssets* catalogue = BattleAssets::Find())
            screen->characterSprite->sprite = catalogue->GetSpriteOfCharacterWithThisID(data->characterID);

    machine->RedrawLocksOnUndiscoveredTiles();
    machine->ChangeBattleStateToThis(BattleState::CREATING_LEVEL, "LevelCreator/CreateAndShowLevel");
    machine->SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.2f, "LevelCreator/CreateAndShowLevel");
    machine->SetGraphicsTimerIfItIsCurrentlyLess(0.1f, "LevelCreator/CreateAndShowLevel");
    if (AchievementLogic* achievements = AchievementLogic::Instance()) achievements->NullifyAllDataAtTheBeginningOfTheLevel();
    if (screen && screen->topPowerTextGroup) screen->topPowerTextGroup->SetActive(false);
    if (screen && screen->levelText) {
        std::string word = "level";
        // Without translations the plain word above stays, so level 0 reads "level 1".
        if (TranslationData* translation = TranslationData::Instance()) word = translation->GetTextBasedOnTextID("level");
        // Counted from 1 for the player, in 64 bits so no level number can overflow.
        screen->levelText->text = word + " " + std::to_string(static_cast<int64_t>(levelID) + 1);
    }
}

void LevelDestroyer::DestroyRoomInstantly() {
    BattleScreen* screen = battle.Screen("LevelDestroyer::DestroyRoomInstantly");
    if (!screen) return;
    for (SceneObject* holder : {screen->itemsHolder, screen->backgroundTilesHolder, screen->characterWeaponHolder}) {
        if (!holder) continue;
        for (size_t i = 0; i < holder->childCount(); ++i) {
            SceneObject* child = holder->GetChild(i);
            // One holder can be a child of another. These two must outlive the battle, as the next
            // level uses them again.
            if (child == screen->itemsHolder || child == screen->backgroundTilesHolder) continue;
            Destroy(child);
        }
    }
    if (const BattlePowers* powers = BattlePowers::Installed()) powers->RemoveAllPowerObjects();
}
