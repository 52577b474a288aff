/*
 * Keeps the battle's values and two views of its items: the ordered object list, which is the
 * authority, and a grid of claimants per tile that answers coordinate lookups without walking the
 * list. Changes to the board update both together, and each item's entriesOnTheMap_ count tells
 * whether the grid can be patched or has to be read again from the list. The setters for health,
 * score and effect store the new value before they call the listener, so whoever is told already
 * reads the new state.
 */
#include "game/battle/BattleData.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "game/battle/BattleDataListener.h"
#include "game/battle/BattleStateMachine.h"
#include "game/items/Item.h"
#include "game/items/Monsters.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/UnlockManager.h"

// The order matters to what the setters set off. The board list is already empty when the health
// drops to 0 and asks for a recolouring, and the score is cleared while currentLevelID still holds
// the old level, so the unlock check for a score that was above 0 gets that level's ID.
void BattleData::NullifyBattleData() {
    battleState = BattleState::CREATING_LEVEL;
    ForgetTheGrid();
    thisTileIsLockedByEnemyArray = LockArray{};
    maxCharacterHealth = 0;
    SetCurrentCharacterHealth(0);
    characterWeaponObject.reset();
    SetGameScore(0);
    characterLevel = 0;
    currentLevelID = 0;
    characterID = 0;
    listOfItemsSwapPendingData = {};
    rowOrColumnPendingData.reset();
    battleWasSettled = false;
    currentDifficulty = 0;
    numberOfTurnsSinceBattleStart = 0;
    SetCharacterCurrentEffect(ItemCurrentEffect::NoEffect);
    numberOfTurnsThatBluePotionShouldWork = 3;
}

BattleDataListener* BattleData::listener = nullptr;

void BattleData::SetListener(BattleDataListener* newListener) { listener = newListener; }

void BattleData::SetCurrentCharacterHealth(int32_t value) {
    int32_t old = currentCharacterHealth;
    // The maximum must be set before the health, since a maximum of 0 turns every value into 0.
    // With a maximum of 10, 12 becomes 10 and -3 becomes 0.
    currentCharacterHealth = value < 0 ? 0 : (value < maxCharacterHealth ? value : maxCharacterHealth);
    if (listener) listener->CharacterHealthShown(currentCharacterHealth);
    // Coming from 0, as at the start of a battle, the recolouring is skipped too.
    if (old == 0) return;
    if (listener) listener->CharacterHealthChanged(old, currentCharacterHealth);
    if (currentCharacterHealth != old)
        if (BattleStateMachine* machine = BattleStateMachine::Instance())
            machine->ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem();
}

void BattleData::SetGameScore(int32_t value) {
    int32_t old = gameScore;
    gameScore = value < 0 ? 0 : value;
    if (listener) listener->GameScoreShown(gameScore);
    // Setting the same score again, or a negative one while it is 0, ends here without an unlock
    // check.
    if (gameScore == old) return;
    if (UnlockManager* unlocks = UnlockManager::Instance()) unlocks->CheckForUnlocksAndShowMessages(currentLevelID, gameScore);
    if (listener) listener->GameScoreChanged(old, gameScore);
}

void BattleData::SetCharacterCurrentEffect(ItemCurrentEffect effect) {
    characterCurrentEffect = effect;
    // Setting an effect restarts its count, even when it is the effect already in force.
    numberOfTimesCurrentStatusHasBeenApplied = 0;
    if (listener) listener->CharacterEffectShown(effect);
}

bool BattleData::ThisTileIsLocked(int32_t column, int32_t row) const {
    // A tile outside the array reads as unlocked. The column is checked before it is used to find
    // the row limit.
    if (column < 0 || row < 0 || static_cast<size_t>(column) >= thisTileIsLockedByEnemyArray.size() ||
        static_cast<size_t>(row) >= thisTileIsLockedByEnemyArray[column].size())
        return false;
    return thisTileIsLockedByEnemyArray[column][row];
}

// ---- The board list and its grid ---------------------------------------------------------------

void BattleData::ForgetTheGrid() {
    // The old list is dropped, not emptied: the level teardown destroys its objects itself.
    for (const ObjectRef& ref : itemObjectsOnTheMap_)
        if (SceneObject* object = ref.get())
            if (Item* item = object->GetComponent<Item>()) item->entriesOnTheMap_ = 0;
    // The counts above are zeroed because the items can outlive the list: with a count left over,
    // a later move would treat the item as still listed.
    itemObjectsOnTheMap_ = {};
    for (auto& column : grid_)
        for (Claimants& claimants : column) claimants.clear();
    offTheBoard_.clear();
    withoutItem_.clear();
}

BattleData::Claimants& BattleData::ClaimantsAt(int32_t column, int32_t row) {
    // All positions off the board share one list, so whoever reads it must still compare the
    // item's own coordinates.
    return BoardSize::Contains(column, row) ? grid_[column][row] : offTheBoard_;
}

void BattleData::ReadClaimantsFromTheList(int32_t column, int32_t row) {
    const bool onTheBoard = BoardSize::Contains(column, row);
    Claimants& claimants = ClaimantsAt(column, row);
    claimants.clear();
    for (const ObjectRef& ref : itemObjectsOnTheMap_) {
        SceneObject* object = ref.get();
        Item* item = object ? object->GetComponent<Item>() : nullptr;
        // A count of 0 belongs to an object that had no item component when it was listed;
        // withoutItem_ holds it instead.
        if (!item || item->entriesOnTheMap_ == 0) continue;
        if (onTheBoard ? item->column == column && item->row == row : !BoardSize::Contains(item->column, item->row))
            claimants.push_back(ref);
    }
}

// Finds the tile through the item's coordinates, so it must run before they change. All of the
// object's entries on the tile go at once.
void BattleData::LeaveTheGrid(SceneObject* object, const Item& item) {
    Claimants& claimants = ClaimantsAt(item.column, item.row);
    claimants.erase(std::remove_if(claimants.begin(), claimants.end(), [&](const ObjectRef& ref) { return ref.get() == object; }),
                    claimants.end());
}

void BattleData::JoinTheGrid(SceneObject* object, const Item& item) {
    Claimants& claimants = ClaimantsAt(item.column, item.row);
    // The shortcut holds only for an empty tile and an object listed once. An object listed twice
    // needs two claimants, and a tile with others on it needs them in list order.
    if (claimants.empty() && item.entriesOnTheMap_ == 1)
        claimants.emplace_back(object);
    else  // the order among several comes from the list
        ReadClaimantsFromTheList(item.column, item.row);
}

void BattleData::AddItemObjectToTheMapList(SceneObject* object, int32_t column, int32_t row) {
    if (!object) return;
    Item* item = object->GetComponent<Item>();
    if (item) {
        // Listed already: all of its entries stand where it goes now.
        if (item->entriesOnTheMap_ > 0) LeaveTheGrid(object, *item);
        // Written after leaving the old tile and before joining the new one, because both steps
        // look the tile up through these fields.
        item->tileColumn_ = column;
        item->tileRow_ = row;
    }
    // The list entry and the raised count must both be in place before JoinTheGrid, which may
    // rebuild the tile from the list. Adding a listed object again gives it a second entry.
    itemObjectsOnTheMap_.emplace_back(object);
    if (!item) {
        withoutItem_.emplace_back(object);
        return;
    }
    item->entriesOnTheMap_ += 1;
    JoinTheGrid(object, *item);
}

void BattleData::PlaceThisItemAtThisCoordinate(Item& item, int32_t column, int32_t row) {
    if (item.entriesOnTheMap_ == 0) {  // not on the board list: nothing else knows its tile
        item.tileColumn_ = column;
        item.tileRow_ = row;
        return;
    }
    SceneObject* object = item.gameObject();
    // Leave, write, join, in this order. If A moves from (1, 2) to (1, 3) while B still stands
    // there, the second tile holds both in list order, and lookups give whichever was listed first
    // until one of them goes.
    LeaveTheGrid(object, item);
    item.tileColumn_ = column;
    item.tileRow_ = row;
    JoinTheGrid(object, item);
}

void BattleData::RemoveItemObjectFromTheMapList(SceneObject* object) {
    auto& list = itemObjectsOnTheMap_;
    // Takes out one entry, the first that matches. A null argument matches the first entry whose
    // object is gone.
    auto entry = std::find_if(list.begin(), list.end(), [&](const ObjectRef& ref) { return ref.get() == object; });
    if (entry == list.end()) return;
    list.erase(entry);
    // A gone object's places in the grid read as null and are passed over.
    if (!object) return;
    Item* item = object->GetComponent<Item>();
    // Such an object was filed under withoutItem_ when it was added, so its entry is taken from
    // there and the grid stays as it is.
    if (!item || item->entriesOnTheMap_ == 0) {
        auto listed =
            std::find_if(withoutItem_.begin(), withoutItem_.end(), [&](const ObjectRef& ref) { return ref.get() == object; });
        if (listed != withoutItem_.end()) withoutItem_.erase(listed);
        return;
    }
    // Lowered before the tile is read again, so that an object with no entries left is passed
    // over, while one listed twice keeps its remaining claim.
    item->entriesOnTheMap_ -= 1;
    Claimants& claimants = ClaimantsAt(item->column, item->row);
    if (claimants.size() == 1 && claimants[0].get() == object && item->entriesOnTheMap_ == 0)
        claimants.clear();
    else
        ReadClaimantsFromTheList(item->column, item->row);
}

SceneObject* BattleData::ScanTheListAt(int32_t column, int32_t row, bool reportObjectsWithoutItem) const {
    for (const auto& ref : itemObjectsOnTheMap_) {
        SceneObject* object = ref.get();
        if (!object) continue;
        auto* item = object->GetComponent<Item>();
        if (!item) {
            if (reportObjectsWithoutItem) Log::Write("error! item object without item script");
            continue;
        }
        if (item->column == column && item->row == row) return object;
    }
    return nullptr;
}

SceneObject* BattleData::GetItemObjectAtThisCoordinate(int32_t column, int32_t row) const {
    // One living object in withoutItem_ sends every lookup through the full scan; entries whose
    // object is gone do not count.
    if (std::any_of(withoutItem_.begin(), withoutItem_.end(), [](const ObjectRef& ref) { return ref.get() != nullptr; }))
        return ScanTheListAt(column, row, true);
    const bool onTheBoard = BoardSize::Contains(column, row);
    const Claimants& claimants = onTheBoard ? grid_[column][row] : offTheBoard_;
    SceneObject* found = nullptr;
    for (const ObjectRef& ref : claimants) {
        SceneObject* object = ref.get();
        if (!object) continue;
        // On the board, being in the tile's list is enough; the shared list for positions off the
        // board needs the exact coordinates compared.
        if (!onTheBoard) {
            Item* item = object->GetComponent<Item>();
            if (!item || item->column != column || item->row != row) continue;
        }
        found = object;
        break;
    }
    // In builds with assertions on, each quick answer is checked against a full scan. It passes
    // false so that the check itself logs nothing.
    assert(found == ScanTheListAt(column, row, false) && "the board's grid disagrees with its list");
    return found;
}

Item* BattleData::GetItemAtThisCoordinate(int32_t column, int32_t row) const {
    SceneObject* object = GetItemObjectAtThisCoordinate(column, row);
    return object ? object->GetComponent<Item>() : nullptr;
}

ItemTypeFieldArray BattleData::GetItemTypeFieldArray() const {
    // Sized by the room, with Null for empty tiles. Items outside the room are left out, and if
    // two share a tile, the later one in the list fills the cell.
    ItemTypeFieldArray field(static_cast<size_t>(roomWidth), std::vector<ItemType>(static_cast<size_t>(roomHeight), ItemType::Null));
    for (const auto& ref : itemObjectsOnTheMap_) {
        SceneObject* object = ref.get();
        if (!object) continue;
        auto* item = object->GetComponent<Item>();
        if (!item || item->column < 0 || item->column >= roomWidth || item->row < 0 || item->row >= roomHeight) continue;
        field[item->column][item->row] = item->thisItemType;
    }
    return field;
}

Direction BattleData::GetOppositeDirection(Direction direction) {
    switch (direction) {
        case Direction::UP: return Direction::DOWN;
        case Direction::DOWN: return Direction::UP;
        case Direction::LEFT: return Direction::RIGHT;
        case Direction::RIGHT: return Direction::LEFT;
        default: return Direction::NULL_;
    }
}

Vector2 BattleData::ConvertDirectionToVector2(Direction direction) {
    switch (direction) {
        case Direction::UP: return {0, 1};
        case Direction::DOWN: return {0, -1};
        case Direction::LEFT: return {-1, 0};
        case Direction::RIGHT: return {1, 0};
        default:
            // The zero vector means no step, so adding it to a tile leaves the tile unchanged.
            Log::Write("WARNING! converting null direction to vector");
            return {0, 0};
    }
}

namespace {
// The achievements below ask whether a monster is left on the board.
std::optional<bool> AnEnemyIsOnTheBoard() {
    BattleData* battle = BattleData::Instance();
    // No value, rather than false, lets the asker tell a missing battle from a board without
    // monsters.
    if (!battle) return std::nullopt;
    for (const ObjectRef& object : battle->listOfAllItemObjectsOnTheMap)
        if (SceneObject* itemObject = object.get(); itemObject && itemObject->GetComponent<EnemyItem>()) return true;
    return false;
}
}  // namespace

void BattleData::InstallAsBoardOfTheAchievements() {
    AchievementLogic::SetEnemyOnTheBoardQuery(&AnEnemyIsOnTheBoard);
}

namespace {
// Asks for the instance on each call, so the finder follows the current battle record instead of
// holding on to one.
ItemBoard* FindBattleData() { return BattleData::Instance(); }
}  // namespace

void BattleData::InstallAsItemBoard() { ItemBoard::SetFinder(&FindBattleData); }
