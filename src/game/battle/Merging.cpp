// Merges, and the removal and replacement of item objects, through which every removal goes.
#include <optional>
#include <string>

#include "engine/Log.h"
#include "game/alchemy/AlchemyRecipes.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleInput.h"
#include "game/battle/BattlePowers.h"
#include "game/battle/BattleStateMachine.h"
#include "game/core/BattleEffects.h"
#include "game/core/CharacterID.h"
#include "game/core/GameSound.h"
#include "game/items/Bombs.h"
#include "game/items/Coins.h"
#include "game/items/Devices.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/items/ItemNamesHolder.h"
#include "game/items/Monsters.h"
#include "game/items/Weapons.h"
#include "game/core/AnimationCalls.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/ContractsLogic.h"
#include "game/progression/GameData.h"

// Order matters here. The kill is counted towards contracts while the item can still be read, then
// the object leaves the map list, and only after that is the screen checked for remaining
// monsters. The object itself is destroyed last.
void BattleStateMachine::DestroyThisItemObject(SceneObject* itemObject) {
    if (!itemObject) return;
    BattleData* data = battle.Data("BattleStateMachine::DestroyThisItemObject");
    Item* item = itemObject->GetComponent<Item>();
    if (ContractsLogic* contracts = ContractsLogic::Instance(); contracts && item && data)
        contracts->IncreaseContractKillCountIfItWasAContractMonster(item->thisItemType, data->currentLevelID);
    if (data) data->RemoveItemObjectFromTheMapList(itemObject);
    if (itemObject->GetComponent<EnemyItem>()) {
        if (AchievementLogic* achievements = AchievementLogic::Instance()) {
            achievements->CheckIfTheScreenIsClearedFromTheEnemies();
            achievements->numberOfEnemiesThatWereHitInOneStrike += 1;
            if (achievements->numberOfEnemiesThatWereHitInOneStrike >= 11) achievements->CompleteThisAchievementID(11);
            if (item && item->ThisTtemCurrentEffect() == ItemCurrentEffect::ItemIsPoisoned) achievements->EnemieHasBeenKilledWithPoison();
        }
    }
    Destroy(itemObject);
}

// Removes the item and creates another of the given type and health on the same tile. A null
// result can mean no item to replace, a type of Null, which only removes, or no creator; in the
// last two cases the old item is already gone.
SceneObject* BattleStateMachine::ReplaceThisItemObjectWithThisObjectTypeAndHealth(SceneObject* itemObject, ItemType type, int32_t health) {
    Item* item = itemObject ? itemObject->GetComponent<Item>() : nullptr;
    if (!item) {
        Log::Write("ERROR! trying to replace an item object that has no item");
        return nullptr;
    }
    int32_t column = item->column, row = item->row;
    DestroyThisItemObject(itemObject);
    if (type == ItemType::Null) return nullptr;
    ItemCreator* creator = battle.Creator("BattleStateMachine::ReplaceThisItemObjectWithThisObjectTypeAndHealth");
    return creator ? creator->CreateItemOfThisTypeAtThisPositionWithThisHealth(column, row, type, health) : nullptr;
}

void BattleStateMachine::ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt(SceneObject* itemObject, ItemType type) {
    Item* item = itemObject ? itemObject->GetComponent<Item>() : nullptr;
    if (!item) {
        Log::Write("ERROR! trying to replace an item object that has no item");
        return;
    }
    int32_t column = item->column, row = item->row;
    DestroyThisItemObject(itemObject);
    if (type == ItemType::Null) return;
    if (ItemCreator* creator = battle.Creator("BattleStateMachine::ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt")) creator->CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(column, row, type);
}

bool BattleStateMachine::IsThisItemObjectGold(SceneObject* itemObject) const {
    if (!itemObject) return false;
    Item* item = itemObject->GetComponent<Item>();
    // Gold here means the Coin type alone; a ruby does not count.
    return item && item->thisItemType == ItemType::Coin;
}
namespace {
// The gate of the merge methods below: outside this one state they return without doing anything,
// which is why the state may only change after a merge has run.
bool Waiting() {
    BattleData* data = BattleData::Instance();
    return data && data->battleState == BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING;
}

std::string Describe(const Item* item) {
    if (!item) return "";
    return ToString(item->thisItemType) + " at (" + std::to_string(item->column) + ", " + std::to_string(item->row) + ")";
}

void DecreasePowers() {
    if (const BattlePowers* powers = BattlePowers::Installed()) powers->DecreasePowerValues(1);
}

// Only the Vampire gains from merges: 4 health for a recipe, 3 for a ruby or tools.
void VampireGains(int32_t amount) {
    BattleData* data = BattleData::Instance();
    if (data && data->characterID == CharacterID::Vampire) data->SetCurrentCharacterHealth(data->CurrentCharacterHealth() + amount);
}

// The dragged item moves onto its target's tile, which it empties first.
void TakeTheTileOf(Item* item1, Item* item2) {
    // item2 still has to exist at this point, because its column and row name the tile to take.
    if (BattleData* data = BattleData::Instance()) data->PlaceThisItemAtThisCoordinate(*item1, item2->column, item2->row);
    if (BattleStateMachine* machine = BattleStateMachine::Instance()) machine->DestroyThisItemObject(item2->gameObject());
    item1->PlaceThisItemAtTheCorrectPosition();
    item1->PlaceItemSpriteAtTheCorrectLocalPosition();
}

void ShowGoldPopup(int32_t column, int32_t row, ItemType type, int32_t value) {
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowCoinUpPrefabWithThisTypeAndValue(column, row, type, value);
}

// A merge the player made by hand lengthens the streak of merges; ten in a row is an achievement.
void CountAMergeInARow() {
    AchievementLogic* achievements = AchievementLogic::Instance();
    if (!achievements) return;
    achievements->numberOfItemsMergedInARow += 1;
    if (achievements->numberOfItemsMergedInARow >= 10) achievements->CompleteThisAchievementID(2);
}
}  // namespace

// Decides what a drag means, trying the cases in order: a recipe, a ruby with anything, tools with
// a weapon, a weapon against a monster. A pair that has a recipe therefore never reaches the ruby
// rule. Closed tiles take no part. A drag that fits nothing plays the refusal and leaves the
// battle state alone, so the player can try again.
void BattleStateMachine::TakeADragOfThisItemObjectOntoThisCoordinate(SceneObject* dragged, int32_t column, int32_t row) {
    BattleData* data = battle.Data("BattleStateMachine::TakeADragOfThisItemObjectOntoThisCoordinate");
    if (!data || !dragged) return;
    Item* item1 = dragged->GetComponent<Item>();
    if (!item1 || item1->thisItemType == ItemType::UndiscoveredTile) return;
    SceneObject* target = data->GetItemObjectAtThisCoordinate(column, row);
    Item* item2 = target ? target->GetComponent<Item>() : nullptr;
    if (!item2 || item2->thisItemType == ItemType::UndiscoveredTile) return;
    if (data->battleState != BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING) return;

    const char* label = "BattleInput/TryToMergeItems";
    // Run after the merge, never before it: the merge methods test Waiting(), and with the state
    // already changed they would return at once.
    auto accepted = [&] {
        ChangeBattleStateToThis(BattleState::MEGRING_ITEMS, label);
        SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.2f, label);
    };
    if (std::optional<Recipe> recipe = AlchemyRecipes::GetRecipeFromMergingThisObjects(dragged, target)) {
        MergeTwoItems(item1, item2, &*recipe);
        accepted();
        RedrawLocksOnUndiscoveredTiles();
        CountAMergeInARow();
        if (AchievementLogic* achievements = AchievementLogic::Instance()) achievements->NewItemHasBeenCreated();
    } else if (item1->thisItemType == ItemType::Ruby || item2->thisItemType == ItemType::Ruby) {
        MergeTwoItemsIfAtLeastOneOfThemIsRubie(item1, item2);
        accepted();
        CountAMergeInARow();
    } else if ((dragged->GetComponent<Tools>() && target->GetComponent<WeaponItem>()) ||
               (target->GetComponent<Tools>() && dragged->GetComponent<WeaponItem>())) {
        // The row is discovered before the merge, as the merge destroys the tools.
        if (auto* gold = target->GetComponent<ToolsGold>()) gold->DiscoverRow();
        if (auto* gold = dragged->GetComponent<ToolsGold>()) gold->DiscoverRow();
        MergeWeaponAndTools(item1, item2);
        accepted();
        CountAMergeInARow();
    } else if (BattleInput::OneObjectIsWeaponAndOtherIsMonster(dragged, target)) {
        MergeWeaponWithMonster(dragged, target);
        accepted();
    } else {
        ItemNamesHolder* names = dragged->GetComponent<ItemNamesHolder>();
        StopAndPlayAnimation(names ? names->spriteHolderForShiftAnimation : nullptr, "CannotMove");
        PlayGameSound(GameSound::MergeFailure);
    }
}

// Turns two items into the result of their recipe on item2's tile. Gold, charges, effects, health
// and coordinates are taken from the pair before it is destroyed; the result then gets its
// direction or effect, and the powers and character abilities come last.
void BattleStateMachine::MergeTwoItems(Item* item1, Item* item2, const Recipe* recipe) {
    if (!Waiting()) return;
    if (!item1 || !item2 || !recipe) {
        Log::Write("ERROR! merge fail because items or recipe are null! " + Describe(item1) + ", " + Describe(item2) + ", " +
                   (recipe ? ToString(*recipe) : std::string()));
        return;
    }
    BattleData* data = battle.Data("BattleStateMachine::MergeTwoItems");
    bool firstIsCoin = item1->GetComponent<Coin>() != nullptr;
    bool secondIsCoin = item2->GetComponent<Coin>() != nullptr;
    if (firstIsCoin || secondIsCoin) {
        // Only coins add to the shown value: coins of 3 and 4 show 7, a coin of 3 with some other
        // item shows 3.
        int32_t value = (firstIsCoin ? item1->Health() : 0) + (secondIsCoin ? item2->Health() : 0);
        ShowGoldPopup(item2->column, item2->row, ItemType::Coin, value);
        PlayGameSound(GameSound::Coin);
    }
    int32_t column1 = item1->column, row1 = item1->row, column2 = item2->column, row2 = item2->row;
    ItemCurrentEffect effect1 = item1->ThisTtemCurrentEffect(), effect2 = item2->ThisTtemCurrentEffect();
    if (AlchemySaveData* discoveries = AlchemySaveData::Instance())
        discoveries->UnlockThisRecipeIfItIsNotUnlocked(*recipe, data->currentLevelID);
    PlayGameSound(GameSound::MergeSuccess);
    item1->GiveGoldWhenActivatedOrMerged();
    item1->RechargePowersWhenActivatedOrMerged();
    item2->GiveGoldWhenActivatedOrMerged();
    item2->RechargePowersWhenActivatedOrMerged();

    // Sorts the pair into the recipe's order, so the health rule gets the same arguments whichever
    // item was dragged. When both ingredients are of one type, item1 simply counts as the first.
    Item* first = item1->thisItemType == recipe->firstIngredient ? item1 : item2;
    Item* second = first == item1 ? item2 : item1;
    int32_t health = HealthOfMergeResult(recipe->healthMergeType, first->Health(), second->Health());
    // Two coins ignore the health just worked out and take the strength set for the character and
    // its level, or 1 if the table has no entry.
    if (firstIsCoin && secondIsCoin)
        if (GameData* gameData = GameData::Instance())
            health = gameData->characterRecipeStrengthDependingOnLevel.GetOr(data->characterID, data->characterLevel, 1);
    // The result starts with at least 1 health, even if the rule or the table gives 0 or less.
    if (health < 1) health = 1;

    // The way the dragged item travelled: from (1, 2) onto (2, 2) is RIGHT, onto (1, 3) is UP. If
    // neither column nor row differs by exactly one, it stays NULL_ and a crystal keeps the
    // direction it was created with.
    Direction direction = Direction::NULL_;
    if (column2 == column1 + 1) direction = Direction::RIGHT;
    else if (column2 == column1 - 1) direction = Direction::LEFT;
    else if (row2 == row1 + 1) direction = Direction::UP;
    else if (row2 == row1 - 1) direction = Direction::DOWN;

    // The dragged item goes without a replacement; only item2's tile gets the result.
    DestroyThisItemObject(item1->gameObject());
    SceneObject* result = ReplaceThisItemObjectWithThisObjectTypeAndHealth(item2->gameObject(), recipe->resultType, health);
    if (result) {
        if (auto* crystal = result->GetComponent<Crystal>(); crystal && direction != Direction::NULL_) {
            crystal->moveDirection = direction;
            crystal->OrientSpriteAccordingToDirection();
        }
        if (auto* bomb = result->GetComponent<Bomb>()) bomb->OpenAjacentItemsInAllDirections();
        if (auto* enemy = result->GetComponent<EnemyItem>()) {
            // One effect at most passes on to a new monster, and the dragged item's comes before
            // the target's.
            if (effect1 != ItemCurrentEffect::NoEffect) enemy->SetThisTtemCurrentEffect(effect1);
            else if (effect2 != ItemCurrentEffect::NoEffect) enemy->SetThisTtemCurrentEffect(effect2);
        }
    }
    DecreasePowers();
    ExecuteItemsStatusEffectsAfterMerge(result);
    DealDamageToSeveralEnemiesInARowIfCharacterIsCat();
    Item* resultItem = result ? result->GetComponent<Item>() : nullptr;
    // Without a result, item2's old tile stands in as the place of the merge.
    BurnEnemiesInASameRowAfterMergeIfItIsMage(resultItem ? resultItem->column : column2, resultItem ? resultItem->row : row2);
    VampireGains(4);
}

// The ruby is used up and its health goes to the other item: a ruby of 3 and an item of 5 leave an
// item of 8. If both are rubies, the dragged one is used up.
void BattleStateMachine::MergeTwoItemsIfAtLeastOneOfThemIsRubie(Item* item1, Item* item2) {
    if (!Waiting() || !item1 || !item2) return;
    PlayGameSound(GameSound::Gem);
    int32_t mergeColumn = 0, mergeRow = 0;
    if (item1->thisItemType == ItemType::Ruby) {
        // Gold is paid out only when the partner is neither a coin nor a ruby; with those, the
        // value just passes into the partner.
        if (item2->thisItemType != ItemType::Coin && item2->thisItemType != ItemType::Ruby) {
            item1->GiveGoldWhenActivatedOrMerged();
            ShowGoldPopup(item2->column, item2->row, ItemType::Ruby, item1->Health());
        }
        item1->RechargePowersWhenActivatedOrMerged();
        item2->SetHealth(item2->Health() + item1->Health());
        DestroyThisItemObject(item1->gameObject());
        mergeColumn = item2->column;
        mergeRow = item2->row;
    } else {
        if (item1->thisItemType != ItemType::Coin) {
            item2->GiveGoldWhenActivatedOrMerged();
            ShowGoldPopup(item2->column, item2->row, ItemType::Ruby, item2->Health());
        }
        item2->RechargePowersWhenActivatedOrMerged();
        item1->SetHealth(item1->Health() + item2->Health());
        mergeColumn = item1->column;
        mergeRow = item1->row;
        // The dragged item survives and takes the ruby's tile. This must come last, because it
        // destroys the ruby that the lines above still read.
        TakeTheTileOf(item1, item2);
    }
    DecreasePowers();
    ExecuteItemsStatusEffectsAfterMerge(nullptr);
    DealDamageToSeveralEnemiesInARowIfCharacterIsCat();
    BurnEnemiesInASameRowAfterMergeIfItIsMage(mergeColumn, mergeRow);
    VampireGains(3);
}

// The tools are used up and the weapon gains their health, so tools of 4 and a weapon of 6 leave a
// weapon of 10. The weapon ends on the tile the drag was aimed at, whichever of the two was
// dragged.
void BattleStateMachine::MergeWeaponAndTools(Item* item1, Item* item2) {
    if (!Waiting() || !item1 || !item2) return;
    PlayGameSound(GameSound::MergeSuccess);
    int32_t mergeColumn = 0, mergeRow = 0;
    if (item1->thisItemType == ItemType::Tools || item1->thisItemType == ItemType::ToolsGold) {
        if (item2->GetComponent<WeaponItem>()) item2->SetHealth(item2->Health() + item1->Health());
        DestroyThisItemObject(item1->gameObject());
        mergeColumn = item2->column;
        mergeRow = item2->row;
    } else {
        if (item1->GetComponent<WeaponItem>()) item1->SetHealth(item1->Health() + item2->Health());
        mergeColumn = item1->column;
        mergeRow = item1->row;
        TakeTheTileOf(item1, item2);
    }
    DecreasePowers();
    BurnEnemiesInASameRowAfterMergeIfItIsMage(mergeColumn, mergeRow);
    ExecuteItemsStatusEffectsAfterMerge(nullptr);
    DealDamageToSeveralEnemiesInARowIfCharacterIsCat();
    VampireGains(3);
}

// Whichever of the two is the weapon strikes, so dragging a monster onto a weapon works like
// dragging the weapon onto the monster. This method neither moves nor merges the items, and it
// does not count the powers down.
void BattleStateMachine::MergeWeaponWithMonster(SceneObject* object1, SceneObject* object2) {
    if (!Waiting() || !object1 || !object2) return;
    if (auto* weapon = object1->GetComponent<WeaponItem>(); weapon && object2->GetComponent<EnemyItem>())
        weapon->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(object2);
    else if (auto* other = object2->GetComponent<WeaponItem>(); other && object1->GetComponent<EnemyItem>())
        other->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(object1);
}
