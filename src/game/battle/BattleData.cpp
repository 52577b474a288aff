#include "game/battle/BattleData.h"

#include <cassert>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "game/battle/BattleDataListener.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/items/Item.h"
#include "game/items/Monsters.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/UnlockManager.h"

void BattleData::NullifyBattleData() {
    battleState = BattleState::CREATING_LEVEL;
    listOfAllItemObjectsOnTheMap = {};
    if (gridRead_) ReadGrid();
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
    currentCharacterHealth = value < 0 ? 0 : (value < maxCharacterHealth ? value : maxCharacterHealth);
    BattleScreen* screen = BattleScreen::Instance();
    if (screen && screen->characterHealthText) screen->characterHealthText->text = std::to_string(currentCharacterHealth);
    if (old == 0) return;
    if (listener) listener->CharacterHealthChanged(old, currentCharacterHealth);
    if (currentCharacterHealth != old)
        if (BattleStateMachine* machine = BattleStateMachine::Instance())
            machine->ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem();
}

void BattleData::SetGameScore(int32_t value) {
    int32_t old = gameScore;
    gameScore = value < 0 ? 0 : value;
    BattleScreen* screen = BattleScreen::Instance();
    if (screen && screen->scoreText) screen->scoreText->text = std::to_string(gameScore);
    if (gameScore == old) return;
    if (UnlockManager* unlocks = UnlockManager::Instance()) unlocks->CheckForUnlocksAndShowMessages(currentLevelID, gameScore);
    if (listener) listener->GameScoreChanged(old, gameScore);
}

void BattleData::SetCharacterCurrentEffect(ItemCurrentEffect effect) {
    characterCurrentEffect = effect;
    numberOfTimesCurrentStatusHasBeenApplied = 0;
    BattleScreen* screen = BattleScreen::Instance();
    if (!screen) return;
    // Missing pictures are tolerated here: the effect itself is what matters.
    if (screen->characterEffectsHolder) screen->characterEffectsHolder->SetActive(true);
    for (SceneObject* picture : {screen->characterFireEffectSprite, screen->characterPoisonedEffectSprite,
                                 screen->characterHealingEffectSprite})
        if (picture) picture->SetActive(false);
    SceneObject* shown = nullptr;
    switch (effect) {
        case ItemCurrentEffect::ItemIsBurning: shown = screen->characterFireEffectSprite; break;
        case ItemCurrentEffect::ItemIsPoisoned: shown = screen->characterPoisonedEffectSprite; break;
        case ItemCurrentEffect::HealingOverTime: shown = screen->characterHealingEffectSprite; break;
        case ItemCurrentEffect::NoEffect: break;
    }
    if (shown) shown->SetActive(true);
}

bool BattleData::ThisTileIsLocked(int32_t column, int32_t row) const {
    if (column < 0 || row < 0 || static_cast<size_t>(column) >= thisTileIsLockedByEnemyArray.size() ||
        static_cast<size_t>(row) >= thisTileIsLockedByEnemyArray[column].size())
        return false;
    return thisTileIsLockedByEnemyArray[column][row];
}

BattleData::BoardReading::BoardReading(BattleData* data) : data_(data) {
    if (!data_ || data_->readings_++ > 0) return;  // an outer reading's grid still holds
    data_->ReadGrid();
}

BattleData::BoardReading::~BoardReading() {
    if (data_ && --data_->readings_ == 0) data_->gridRead_ = false;
}

void BattleData::BoardReading::Refresh() {
    if (data_) data_->ReadGrid();
}

void BattleData::ReadGrid() {
    gridRead_ = false;
    for (auto& cells : readGrid_)
        for (SceneObject*& cell : cells) cell = nullptr;
    for (const auto& ref : listOfAllItemObjectsOnTheMap) {
        SceneObject* object = ref.get();
        if (!object) continue;
        auto* item = object->GetComponent<Item>();
        // An object without its item is reported by every lookup that meets it; those keep doing so.
        if (!item) return;
        int32_t c = item->column + 1, r = item->row + 1;
        if (c >= 0 && c < kReadColumns && r >= 0 && r < kReadRows && !readGrid_[c][r]) readGrid_[c][r] = object;
    }
    gridRead_ = true;
}

void BattleData::NoteItemAppended(SceneObject* object, int32_t column, int32_t row) {
    if (!gridRead_ || column < -1 || column + 1 >= kReadColumns || row < -1 || row + 1 >= kReadRows) return;
    SceneObject*& cell = readGrid_[column + 1][row + 1];
    if (!cell) cell = object;
}

SceneObject* BattleData::FirstInListAt(int32_t column, int32_t row) const {
    for (const auto& ref : listOfAllItemObjectsOnTheMap) {
        SceneObject* object = ref.get();
        Item* item = object ? object->GetComponent<Item>() : nullptr;
        if (item && item->column == column && item->row == row) return object;
    }
    return nullptr;
}

SceneObject* BattleData::GetItemObjectAtThisCoordinate(int32_t column, int32_t row) const {
    if (gridRead_ && column >= -1 && column + 1 < kReadColumns && row >= -1 && row + 1 < kReadRows) {
        SceneObject* read = readGrid_[column + 1][row + 1];
        assert(read == FirstInListAt(column, row) && "a board reading went stale: the board changed under it");
        return read;
    }
    for (const auto& ref : listOfAllItemObjectsOnTheMap) {
        SceneObject* object = ref.get();
        if (!object) continue;
        auto* item = object->GetComponent<Item>();
        if (!item) {
            Log::Write("error! item object without item script");
            continue;
        }
        if (item->column == column && item->row == row) return object;
    }
    return nullptr;
}

Item* BattleData::GetItemAtThisCoordinate(int32_t column, int32_t row) const {
    SceneObject* object = GetItemObjectAtThisCoordinate(column, row);
    return object ? object->GetComponent<Item>() : nullptr;
}

ItemTypeFieldArray BattleData::GetItemTypeFieldArray() const {
    ItemTypeFieldArray field(static_cast<size_t>(roomWidth), std::vector<ItemType>(static_cast<size_t>(roomHeight), ItemType::Null));
    for (const auto& ref : listOfAllItemObjectsOnTheMap) {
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
            Log::Write("WARNING! converting null direction to vector");
            return {0, 0};
    }
}

void BattleData::RemoveItemObjectFromTheMapList(SceneObject* object) {
    auto& list = listOfAllItemObjectsOnTheMap;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == object) {
            list.erase(it);
            break;
        }
    // A reading in progress answers at the object's tile with whatever the list holds there now.
    if (gridRead_)
        for (int32_t c = 0; c < kReadColumns; ++c)
            for (int32_t r = 0; r < kReadRows; ++r)
                if (readGrid_[c][r] == object) readGrid_[c][r] = FirstInListAt(c - 1, r - 1);
}

namespace {
// The achievements below ask whether a monster is left on the board.
std::optional<bool> AnEnemyIsOnTheBoard() {
    BattleData* battle = BattleData::Instance();
    if (!battle) return std::nullopt;
    for (const ObjectRef& object : battle->listOfAllItemObjectsOnTheMap)
        if (SceneObject* itemObject = object.get(); itemObject && itemObject->GetComponent<EnemyItem>()) return true;
    return false;
}
}  // namespace

void BattleData::InstallAsBoardOfTheAchievements() {
    AchievementLogic::SetEnemyOnTheBoardQuery(&AnEnemyIsOnTheBoard);
}
