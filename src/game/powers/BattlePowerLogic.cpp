/*
 * Places the player's selected powers as buttons for a battle and carries out their effects on the
 * 5 by 6 grid of items. A pressed button calls ThisPowerWasActivatedByClickingOnIt, which either
 * applies the effect at once or marks targets, stores the power ID and puts the battle into a
 * waiting state. The tap that follows arrives in ClickOnAnItemWhenPowerIsPending, which picks the
 * effect by that stored ID. Strengths are looked up in the player's data when an effect runs. The
 * battle itself gets here through the BattlePowers object at the end, which has to be installed
 * first.
 */
#include "game/powers/BattlePowerLogic.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/alchemy/AlchemyLogic.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattlePowers.h"
#include "game/core/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/core/BattleAssets.h"
#include "game/core/BattleEffects.h"
#include "game/core/GameSound.h"
#include "game/items/Item.h"
#include "game/items/ItemNamesHolder.h"
#include "game/items/Monsters.h"
#include "game/items/UndiscoveredTile.h"
#include "game/localisation/ScreenElements.h"
#include "game/powers/BattlePower.h"
#include "game/powers/PowerData.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"

namespace {
// Columns run from 0 to 4 and rows from 0 to 5; the edge tests and wrap-arounds below depend on
// these two sizes.
constexpr int32_t kColumns = 5;
constexpr int32_t kRows = 6;
// Where a button sits on its slot: in front of the slot's own picture.
const Vector3 kOnTheSlot{0, 0, -5};

bool IsClosedTile(const Item& item) { return item.thisItemType == ItemType::UndiscoveredTile; }
// A monster is recognised by its EnemyItem component, not by its item type.
bool IsMonster(const Item& item) { return item.GetComponent<EnemyItem>() != nullptr; }
bool IsCoin(const Item& item) { return item.thisItemType == ItemType::Coin; }

Item* ItemOf(SceneObject* object) { return object ? object->GetComponent<Item>() : nullptr; }

ItemNamesHolder* PartsOf(SceneObject* object) { return object ? object->GetComponent<ItemNamesHolder>() : nullptr; }

// A power ID outside the stored levels counts as level 0.
int32_t LevelOfPower(const GameData& data, int32_t powerID) {
    if (powerID < 0 || static_cast<size_t>(powerID) >= data.powerLevels.size()) return 0;
    return data.powerLevels[static_cast<size_t>(powerID)];
}

// An opened neighbour: the tile exists and is not a closed tile.
bool IsOpenedNeighbour(const BattleData& data, int32_t column, int32_t row) {
    // For items on an edge the callers ask for positions such as column -1 or column 5, so a
    // missing item has to count as not opened.
    Item* item = data.GetItemAtThisCoordinate(column, row);
    return item && !IsClosedTile(*item);
}

// Only the four sides count, not the diagonals. TurnThisItemIntoOneOfItsNeighbours collects its
// candidates by the same test, so an item highlighted through this has something to turn into.
bool HasAnOpenedNeighbour(const BattleData& data, const Item& item) {
    return IsOpenedNeighbour(data, item.column + 1, item.row) || IsOpenedNeighbour(data, item.column - 1, item.row) ||
           IsOpenedNeighbour(data, item.column, item.row + 1) || IsOpenedNeighbour(data, item.column, item.row - 1);
}

// Shared by the powers that strike monsters. An item without EnemyItem is left alone, and
// ItemType::Null stands in the weapon's place because no weapon item is involved.
void HitWithTheRule(Item& monster, int32_t damage, DamageType type) {
    if (auto* enemy = monster.GetComponent<EnemyItem>())
        enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(ItemType::Null, damage, {0, 1}, type);
}
}  // namespace

// Sets up the slots for a battle: forgets the old buttons, reads the selection, then fills the
// slots from the first one on. It does not destroy old buttons, so RemoveAllPowerObjects has to
// run before it if there are some.
void BattlePowerLogic::PlaceAndInitiateBattlePowers() {
    listOfBattlePowers.clear();
    selectedPowersArray = {emptySlot, emptySlot, emptySlot};
    if (GameData* data = GameData::Instance()) {
        size_t stored = 0;
        // Selected powers are packed in ascending ID order, whatever order the player chose them
        // in: 7, 1 and 5 become 1, 5, 7. The scan ends once the array is full, so further selected
        // powers are ignored.
        for (int32_t id = 0; id < PowerData::numberOfPowerRows && stored < selectedPowersArray.size(); ++id)
            if (static_cast<size_t>(id) < data->powerIsSelected.size() && data->powerIsSelected[static_cast<size_t>(id)])
                selectedPowersArray[stored++] = id;
    }

    ScreenElements::Show(powerInfoButton, false);
    // Only the picture is switched off. The placeholder objects stay as they are, since they
    // become the parents of the buttons.
    for (SceneObject* placeholder : powerPlaceholderArray)
        if (placeholder)
            if (auto* picture = placeholder->GetComponent<SpriteRenderer>()) picture->SetEnabled(false);

    for (int32_t slot = 0; slot < numberOfSlots; ++slot) {
        // Because the selection is packed to the front, the first empty slot means that all later
        // ones are empty too. With two powers chosen, slots 0 and 1 get buttons, slot 2 gets the
        // info button and the loop ends; with every slot taken the info button stays hidden.
        if (selectedPowersArray[static_cast<size_t>(slot)] == emptySlot) {
            if (powerInfoButton && static_cast<size_t>(slot) < powerPlaceholderArray.size()) {
                powerInfoButton->SetActive(true);
                powerInfoButton->SetParent(powerPlaceholderArray[static_cast<size_t>(slot)]);
                powerInfoButton->localPosition = kOnTheSlot;
            }
            break;
        }
        CreateNewBattlePower(slot, selectedPowersArray[static_cast<size_t>(slot)]);
    }
}

void BattlePowerLogic::CreateNewBattlePower(int32_t slot, int32_t powerID) {
    BattleAssets* catalogue = BattleAssets::Find();
    GameData* data = GameData::Instance();
    if (!catalogue || !data || slot < 0 || static_cast<size_t>(slot) >= powerPlaceholderArray.size()) return;
    SceneObject* button = Instantiate(catalogue->GetBattlePowerPrefab());
    if (!button) return;
    // Recorded before the BattlePower check, so that RemoveAllPowerObjects also destroys a button
    // that turns out to have no script.
    listOfBattlePowers.emplace_back(button);
    button->SetParent(powerPlaceholderArray[static_cast<size_t>(slot)]);
    button->localPosition = kOnTheSlot;
    auto* power = button->GetComponent<BattlePower>();
    if (!power) {
        Log::Write("ERROR! power has no BattlePower script attached!");
        return;
    }
    const int32_t level = LevelOfPower(*data, powerID);
    power->powerID = powerID;
    power->powerLevel = level;
    power->powerValue = data->powerStrengthBasedOnPowerLevel.GetOr(powerID, level, 0);
    // A power starts the battle uncharged, with its full reload count still to go. A count of 0,
    // which is also the fallback for a missing table entry, makes it charged from the start.
    power->maxCounter = power->currentCounter = data->powerReloadBasedOnPowerLevel.GetOr(powerID, level, 0);
    // Has to come last: it draws the picture from powerID and the texts from currentCounter.
    power->ShowThisPowerAtStart();
}

// Destroys the button objects but keeps their entries in the list until the next placement clears
// it. Code that walks the list must therefore check each reference before using it.
void BattlePowerLogic::RemoveAllPowerObjects() {
    Log::Write("RemoveAllPowerObjects()");
    ScreenElements::Show(powerInfoButton, false);
    for (ObjectRef& button : listOfBattlePowers) {
        Log::Write("destroying power");
        if (SceneObject* object = button.get()) Destroy(object);
    }
}

void BattlePowerLogic::DecreasePowerValues(int32_t amount) {
    for (ObjectRef& button : listOfBattlePowers) {
        SceneObject* object = button.get();
        if (!object) continue;
        if (auto* power = object->GetComponent<BattlePower>())
            power->DecreaseThisPowerValue(amount);
        else
            Log::Write("ERROR! power has no BattlePower script attached!");
    }
}

// The list is in order of creation, which follows the slots from 0 upwards. A slot out of range,
// an entry without an object and a button without the script all give nullptr.
BattlePower* BattlePowerLogic::BattlePowerInSlot(int32_t slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= listOfBattlePowers.size()) return nullptr;
    SceneObject* object = listOfBattlePowers[static_cast<size_t>(slot)].get();
    return object ? object->GetComponent<BattlePower>() : nullptr;
}

// Uses the power's level in the player's data at this moment, not the powerValue stored on the
// button. Without player data, or without a table entry for that level, the strength is 0.
int32_t BattlePowerLogic::CurrentStrengthOfPower(int32_t powerID) const {
    GameData* data = GameData::Instance();
    return data ? data->powerStrengthBasedOnPowerLevel.GetOr(powerID, LevelOfPower(*data, powerID), 0) : 0;
}

// Powers 0, 1, 3 and 5 take effect at once; 2, 4, 6, 7 and 8 only mark their targets and wait for
// a tap. Both kinds return true, so the button restarts its counter at the press, before a target
// has been chosen. False leaves the button charged.
bool BattlePowerLogic::ThisPowerWasActivatedByClickingOnIt(int32_t powerID) {
    BattleData* data = battle.Data("BattlePowerLogic::ThisPowerWasActivatedByClickingOnIt");
    // A dead character's battle is settled once by the game-over panel; a power used now would
    // run the death check, and with it the settling, a second time.
    if (!data || data->battleState == BattleState::SHOWING_GAME_OVER_PANEL) return false;
    PlayGameSound(GameSound::PowerActivation);
    switch (powerID) {
        case 0: HealTheCharacter(); break;
        case 1: OpenLockedTiles(); break;
        case 2:
            // Marks are cleared before new ones are set, here and in the other targeted powers,
            // because HighlightItems only adds. Otherwise the targets of a power that was still
            // waiting would stay lit beside the new ones.
            HideHighlightsAndArrows();
            HighlightItems(IsMonster);
            StartWaitingForTheTarget(2, "selectTargetEnemy");
            break;
        case 3: PoisonRandomMonsters(); break;
        case 4:
            HideHighlightsAndArrows();
            ShowDirectionArrowsOnTheEdgeTiles();
            StartWaitingForTheTarget(4, "selectMoveDirection");
            break;
        case 5: DamageAllMergedEnemies(); break;
        case 6:
            HideHighlightsAndArrows();
            HighlightItems(IsMonster);
            StartWaitingForTheTarget(6, "selectTargetEnemy");
            break;
        case 7: {
            HideHighlightsAndArrows();
            // Monsters and closed tiles are left out, and an item surrounded by closed tiles or
            // gaps is not offered because it has no neighbour to copy.
            HighlightItems([data](const Item& item) { return !IsMonster(item) && !IsClosedTile(item) && HasAnOpenedNeighbour(*data, item); });
            StartWaitingForTheTarget(7, "seelctTargetItem");
            break;
        }
        case 8:
            HideHighlightsAndArrows();
            HighlightItems(IsCoin);
            StartWaitingForTheTarget(8, "selectTargetCoin");
            break;
        default: break;
    }
    return true;
}

// Stores the ID that decides which effect the next tap runs. A second targeted power pressed in
// the meantime overwrites it, so only the latest one is carried out.
void BattlePowerLogic::StartWaitingForTheTarget(int32_t powerID, const std::string& textKey) {
    ShowThisPowerActionText(textKey);
    powerIDThatIsWaitingForPlayerToTapTheItem = powerID;
    if (BattleStateMachine* machine = battle.Machine("BattlePowerLogic::StartWaitingForTheTarget"))
        machine->ChangeBattleStateToThis(BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_PENDING, "BattlePowerLogic/Activation");
}

void BattlePowerLogic::ShowThisPowerActionText(const std::string& textKey) {
    BattleScreen* screen = battle.Screen("BattlePowerLogic::ShowThisPowerActionText");
    // Without a screen only the prompt is skipped; StartWaitingForTheTarget still goes on to wait
    // for the tap.
    if (!screen) return;
    if (screen->topPowerActionText) {
        screen->topPowerActionText->text = ScreenElements::Translate(textKey);
        ScreenElements::Restart(screen->topPowerActionText->gameObject());
    }
    ScreenElements::Show(screen->topPowerTextGroup, true);
}

// Showing the information is left to a callback; while none is set, a long press has no visible
// result.
void BattlePowerLogic::ShowInfoAboutThisPower(int32_t powerID) {
    if (showInfoAboutPower) showInfoAboutPower(powerID);
}

// Ends the waiting whatever was tapped: the prompt goes away, the battle state moves on and the
// marks are removed even if the item is no valid target. The state and timer are set before the
// effect, so that an effect can still ask for a longer time, as chain lightning and the coin do
// with 0.3 against the 0.05 here.
void BattlePowerLogic::ClickOnAnItemWhenPowerIsPending(SceneObject* itemObject) {
    BattleStateMachine* machine = battle.Machine("BattlePowerLogic::ClickOnAnItemWhenPowerIsPending");
    if (BattleScreen* screen = battle.Screen("BattlePowerLogic::ClickOnAnItemWhenPowerIsPending")) ScreenElements::Show(screen->topPowerTextGroup, false);
    if (machine) {
        machine->ChangeBattleStateToThis(BattleState::INTERACTING_WITH_ITEM_AFTER_CLICK, "BattlePowerLogic/TargetTap");
        machine->SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.05f, "BattlePowerLogic/TargetTap");
    }
    // The stored ID matches at most one of these lines. The effects for monsters and coins check
    // the tapped item themselves, so a tap on a wrong one changes nothing on the board.
    if (powerIDThatIsWaitingForPlayerToTapTheItem == 2) ChainLightningOnThisItem(itemObject);
    if (powerIDThatIsWaitingForPlayerToTapTheItem == 4) ShiftTheRowOrColumnOfThisItem(itemObject);
    if (powerIDThatIsWaitingForPlayerToTapTheItem == 6) KillThisEnemyInOneHit(itemObject);
    if (powerIDThatIsWaitingForPlayerToTapTheItem == 7) TurnThisItemIntoOneOfItsNeighbours(itemObject);
    if (powerIDThatIsWaitingForPlayerToTapTheItem == 8) ExplodeThisCoin(itemObject);
    if (machine) {
        // The effect may have removed or replaced items, so the locks are worked out again before
        // the tiles are shown.
        machine->UpdateLockedUndiscoveredTiles();
        machine->ShowUndiscoveredTiles();
    }
    HideHighlightsAndArrows();
}

// Lights up the items that pass the test and leaves all others untouched, including those lit
// earlier. A cell needs both an Item and an ItemNamesHolder to be considered.
void BattlePowerLogic::HighlightItems(const std::function<bool(const Item&)>& isTarget) {
    BattleData* data = battle.Data("BattlePowerLogic::HighlightItems");
    if (!data) return;
    for (int32_t column = 0; column < kColumns; ++column)
        for (int32_t row = 0; row < kRows; ++row) {
            SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row);
            Item* item = ItemOf(object);
            ItemNamesHolder* parts = PartsOf(object);
            if (item && parts && isTarget(*item)) ScreenElements::Show(parts->tileFlashingLayerForPowerActivation, true);
        }
}

void BattlePowerLogic::ShowDirectionArrowsOnTheEdgeTiles() {
    BattleData* data = battle.Data("BattlePowerLogic::ShowDirectionArrowsOnTheEdgeTiles");
    if (!data) return;
    for (int32_t column = 0; column < kColumns; ++column)
        for (int32_t row = 0; row < kRows; ++row) {
            ItemNamesHolder* parts = PartsOf(data->GetItemObjectAtThisCoordinate(column, row));
            SceneObject* arrow = parts ? parts->tileDirectionArrowHolder : nullptr;
            if (!arrow) continue;
            // Starts hidden, so a tile in the middle of the grid, which none of the four edge
            // tests below matches, ends up without an arrow.
            arrow->SetActive(false);
            auto point = [arrow](float degrees) {
                arrow->SetActive(true);
                arrow->localRotation = Quaternion::EulerZ(degrees);
            };
            // Rotation 0 points up; in the corners the column's sideways arrow wins.
            if (row == kRows - 1) point(0);
            if (row == 0) point(180);
            // The column tests have to follow the row tests, because the last call sets the
            // rotation. The tile at column 4, row 5 is first turned to 0 and then to 270, which
            // agrees with ShiftTheRowOrColumnOfThisItem, where the column is also decisive.
            if (column == kColumns - 1) point(270);
            if (column == 0) point(90);
        }
}

void BattlePowerLogic::HideHighlightsAndArrows() {
    BattleData* data = battle.Data("BattlePowerLogic::HideHighlightsAndArrows");
    if (!data) return;
    // Goes through the list of item objects rather than the grid positions, and hides both kinds
    // of mark, so callers need not know which power set them.
    for (const ObjectRef& ref : data->listOfAllItemObjectsOnTheMap)
        if (ItemNamesHolder* parts = PartsOf(ref.get())) {
            ScreenElements::Show(parts->tileFlashingLayerForPowerActivation, false);
            ScreenElements::Show(parts->tileDirectionArrowHolder, false);
        }
}

// Returns the first item that passes, scanning the whole grid from a random cell. Each cell is
// visited once, so nullptr means that no item passes, or that there is no battle data.
Item* BattlePowerLogic::FindFromARandomStart(const std::function<bool(int32_t, int32_t, const Item&)>& passes) const {
    BattleData* data = battle.Data("BattlePowerLogic::FindFromARandomStart");
    if (!data) return nullptr;
    // Column 0 and row 0 are never the start, only reached by the wrap-around.
    const int32_t firstColumn = Random::Range(1, 5);
    const int32_t firstRow = Random::Range(1, 6);
    for (int32_t i = 0; i < kColumns; ++i) {
        // The remainder wraps the scan around: a start at column 3 gives 3, 4, 0, 1, 2, and a
        // start at row 4 gives 4, 5, 0, 1, 2, 3 within each of these columns.
        const int32_t column = (firstColumn + i) % kColumns;
        for (int32_t k = 0; k < kRows; ++k) {
            const int32_t row = (firstRow + k) % kRows;
            Item* item = data->GetItemAtThisCoordinate(column, row);
            if (item && passes(column, row, *item)) return item;
        }
    }
    return nullptr;
}

void BattlePowerLogic::HealTheCharacter() {
    // Adds the strength to the present health without applying an upper limit here.
    if (BattleData* data = battle.Data("BattlePowerLogic::HealTheCharacter"))
        data->SetCurrentCharacterHealth(data->CurrentCharacterHealth() + CurrentStrengthOfPower(0));
}

// Opens up to as many locked tiles as the power's strength, one per round, and does so by clicking
// the tile for the player.
void BattlePowerLogic::OpenLockedTiles() {
    BattleData* data = battle.Data("BattlePowerLogic::OpenLockedTiles");
    BattleStateMachine* machine = battle.Machine("BattlePowerLogic::OpenLockedTiles");
    if (!data || !machine) return;
    const int32_t tiles = CurrentStrengthOfPower(1);
    for (int32_t n = 0; n < tiles; ++n) {
        // The search reads thisTileIsLockedByEnemyArray, so the locks must be current before every
        // round: the tile opened in the round before may have changed them.
        machine->UpdateLockedUndiscoveredTiles();
        Item* tile = FindFromARandomStart([data](int32_t column, int32_t row, const Item& item) {
            return IsClosedTile(item) && data->thisTileIsLockedByEnemyArray[static_cast<size_t>(column)][static_cast<size_t>(row)];
        });
        if (!tile) continue;
        tile->ClickOnThisItem();
        machine->UpdateLockedUndiscoveredTiles();
        machine->ShowUndiscoveredTiles();
    }
}

// A monster poisoned in one round no longer passes the NoEffect test, so the next round finds
// another. With a strength of 3 and two unaffected monsters, both are poisoned and the third round
// does nothing.
void BattlePowerLogic::PoisonRandomMonsters() {
    const int32_t monsters = CurrentStrengthOfPower(3);
    for (int32_t n = 0; n < monsters; ++n) {
        Item* monster = FindFromARandomStart([](int32_t, int32_t, const Item& item) {
            return IsMonster(item) && item.ThisTtemCurrentEffect() == ItemCurrentEffect::NoEffect;
        });
        if (monster) monster->SetThisTtemCurrentEffect(ItemCurrentEffect::ItemIsPoisoned);
    }
}

void BattlePowerLogic::DamageAllMergedEnemies() {
    BattleData* data = battle.Data("BattlePowerLogic::DamageAllMergedEnemies");
    AlchemyLogic* alchemy = AlchemyLogic::Instance();
    if (!data || !alchemy) return;
    const int32_t damage = CurrentStrengthOfPower(5);
    for (int32_t column = 0; column < kColumns; ++column)
        for (int32_t row = 0; row < kRows; ++row) {
            Item* item = data->GetItemAtThisCoordinate(column, row);
            // A monster counts as merged when its type has a recipe of at least two ingredients;
            // monsters with a shorter list are spared.
            if (!item || !IsMonster(*item) || alchemy->GetListOfTwoIngredientsToCreateThisitemType(item->thisItemType).size() <= 1) continue;
            HitWithTheRule(*item, damage, DamageType::Explosion);
            // Placed by the loop's own coordinates, so nothing is read from the item after the
            // hit, which may have killed it.
            if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowPurpleOrbExplosion(column, row);
        }
}

// Strikes the tapped monster first and then lets the lightning spread from it. The damage is read
// once, so the first hit and all the waves use the same value.
void BattlePowerLogic::ChainLightningOnThisItem(SceneObject* itemObject) {
    Item* monster = ItemOf(itemObject);
    BattleStateMachine* machine = battle.Machine("BattlePowerLogic::ChainLightningOnThisItem");
    if (!monster || !IsMonster(*monster) || !machine) return;
    machine->SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.3f, "BattlePowerLogic/ChainLightning");
    PlayGameSound(GameSound::LightningGold);
    const int32_t damage = CurrentStrengthOfPower(2);
    HitWithTheRule(*monster, damage, DamageType::Electricity);
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowLightHitEffectOnThisItem(itemObject, false);
    // The tapped monster is the first entry, and the same list is handed to all ten waves as the
    // record of what has been struck.
    std::vector<ObjectRef> struck{ObjectRef(itemObject)};
    for (int wave = 0; wave < 10; ++wave) machine->SpreadTheLightning(struck, damage);
}

// Moves nothing itself: it only records which row or column is to shift and in which direction. A
// tile away from the edges leaves the pending data unchanged.
void BattlePowerLogic::ShiftTheRowOrColumnOfThisItem(SceneObject* itemObject) {
    Item* item = ItemOf(itemObject);
    BattleData* data = battle.Data("BattlePowerLogic::ShiftTheRowOrColumnOfThisItem");
    if (!item || !data) return;
    // Columns are tested before rows, which settles the corners: a tap on column 4, row 0 shifts
    // row 0 to the right, not column 4 down. This has to match the arrow that
    // ShowDirectionArrowsOnTheEdgeTiles shows there.
    if (item->column == kColumns - 1)
        data->rowOrColumnPendingData = RowOrColumnPendingData{kColumns - 1, item->row, Direction::RIGHT};
    else if (item->column == 0)
        data->rowOrColumnPendingData = RowOrColumnPendingData{0, item->row, Direction::LEFT};
    else if (item->row == kRows - 1)
        data->rowOrColumnPendingData = RowOrColumnPendingData{item->column, kRows - 1, Direction::UP};
    else if (item->row == 0)
        data->rowOrColumnPendingData = RowOrColumnPendingData{item->column, 0, Direction::DOWN};
}

void BattlePowerLogic::KillThisEnemyInOneHit(SceneObject* itemObject) {
    Item* monster = ItemOf(itemObject);
    if (!monster || !IsMonster(*monster)) return;
    // Drawn before the hit, while the monster's column and row can still be read.
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowSwordSheetAndParticles(monster->column, monster->row);
    PlayGameSound(GameSound::Sword1);
    // The damage equals the monster's present health, so the power's strength plays no part.
    HitWithTheRule(*monster, monster->Health(), DamageType::Electricity);
}

// Replaces the item with a new one of a neighbour's type. The new item's health is the strength of
// power 7, not the health of the neighbour it copies.
void BattlePowerLogic::TurnThisItemIntoOneOfItsNeighbours(SceneObject* itemObject) {
    Item* item = ItemOf(itemObject);
    BattleData* data = battle.Data("BattlePowerLogic::TurnThisItemIntoOneOfItsNeighbours");
    BattleStateMachine* machine = battle.Machine("BattlePowerLogic::TurnThisItemIntoOneOfItsNeighbours");
    if (!item || IsMonster(*item) || !data || !machine) return;
    const int32_t health = CurrentStrengthOfPower(7);
    std::vector<ItemType> neighbours;
    const int32_t offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Every opened neighbour adds one entry, so a type that occurs twice is twice as likely: two
    // coins and one other item give the coin two chances in three. Monsters are opened neighbours
    // too, so the item can become one. The test also guarantees that the item read in the next
    // line exists.
    for (const auto& offset : offsets)
        if (IsOpenedNeighbour(*data, item->column + offset[0], item->row + offset[1]))
            neighbours.push_back(data->GetItemAtThisCoordinate(item->column + offset[0], item->row + offset[1])->thisItemType);
    // Must come before the random pick, which would otherwise index an empty list.
    if (neighbours.empty()) return;
    const ItemType type = neighbours[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(neighbours.size())))];
    machine->ReplaceThisItemObjectWithThisObjectTypeAndHealth(itemObject, type, health);
}

void BattlePowerLogic::ExplodeThisCoin(SceneObject* itemObject) {
    Item* coin = ItemOf(itemObject);
    BattleData* data = battle.Data("BattlePowerLogic::ExplodeThisCoin");
    BattleStateMachine* machine = battle.Machine("BattlePowerLogic::ExplodeThisCoin");
    if (!coin || !IsCoin(*coin) || !data || !machine) return;
    machine->SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.3f, "BattlePowerLogic/CoinExplosion");
    // The explosion deals at least 1 damage, even where the strength comes out as 0.
    const int32_t damage = std::max(1, CurrentStrengthOfPower(8));
    if (AchievementLogic* achievements = AchievementLogic::Instance()) achievements->BombHasBeenExploded();
    PlayGameSound(GameSound::Bomb);
    // Copied now because the coin is replaced further down, while the loop over its neighbours
    // still needs its position.
    const int32_t column = coin->column, row = coin->row;
    if (BattleEffects* graphics = BattleEffects::Find()) {
        graphics->ShowBombExplosion(column, row);
        graphics->ShowCameraShakeAnimation1();
    }
    // The coin's cell is emptied before the neighbours are hit, so whatever their damage sets off
    // no longer meets the coin.
    machine->ReplaceThisItemObjectWithThisObjectTypeAndHealth(itemObject, ItemType::Null, 0);
    const int32_t offsets[4][2] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
    // Hits whatever lies on the four sides, not just monsters, which is why it calls
    // GetThisMuchDamage instead of HitWithTheRule. The offset doubles as the direction of the
    // blow, away from the coin: the neighbour at {1, 0} is struck along {1, 0}.
    for (const auto& offset : offsets)
        if (Item* hit = data->GetItemAtThisCoordinate(column + offset[0], row + offset[1]))
            hit->GetThisMuchDamage(damage, {static_cast<float>(offset[0]), static_cast<float>(offset[1])}, DamageType::Explosion);
}

namespace {
// The battle below reaches its powers through this.
class InstalledBattlePowers final : public BattlePowers {
public:
    // Each call looks the instance up again, so this object keeps no pointer that could outlive a
    // BattlePowerLogic. While there is none, the calls do nothing.
    void PlaceAndInitiateBattlePowers() const override {
        if (BattlePowerLogic* powers = BattlePowerLogic::Instance()) powers->PlaceAndInitiateBattlePowers();
    }
    void RemoveAllPowerObjects() const override {
        if (BattlePowerLogic* powers = BattlePowerLogic::Instance()) powers->RemoveAllPowerObjects();
    }
    void DecreasePowerValues(int32_t amount) const override {
        if (BattlePowerLogic* powers = BattlePowerLogic::Instance()) powers->DecreasePowerValues(amount);
    }
    void ClickOnAnItemWhenPowerIsPending(SceneObject* itemObject) const override {
        if (BattlePowerLogic* powers = BattlePowerLogic::Instance())
            powers->ClickOnAnItemWhenPowerIsPending(itemObject);
    }
};

// Install receives the address of this object, so it has to live as long as the program; it holds
// no state of its own.
const InstalledBattlePowers installedBattlePowers;
}  // namespace

// Has to run before the battle uses its powers, because this call is what connects BattlePowers to
// the code above.
void BattlePowerLogic::InstallAsBattlePowers() { BattlePowers::Install(&installedBattlePowers); }
