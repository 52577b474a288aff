#include "game/items/Devices.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/core/BattleEffects.h"
#include "game/core/BoardMovement.h"
#include "game/core/BoardSize.h"
#include "game/core/GameSound.h"
#include "game/items/BattleTurn.h"
#include "game/items/Bombs.h"
#include "game/items/Coins.h"
#include "game/items/ItemBoard.h"
#include "game/items/ItemNamesHolder.h"
#include "game/items/Materials.h"
#include "game/items/Monsters.h"
#include "game/items/UndiscoveredTile.h"
#include "game/items/Weapons.h"

namespace {
SceneObject* ObjectAt(int32_t column, int32_t row) {
    ItemBoard* data = ItemBoard::Find("ObjectAt in Devices.cpp");
    return data ? data->GetItemObjectAtThisCoordinate(column, row) : nullptr;
}

EnemyItem* EnemyAt(int32_t column, int32_t row) {
    SceneObject* object = ObjectAt(column, row);
    return object ? object->GetComponent<EnemyItem>() : nullptr;
}

bool IsClosedTile(SceneObject* object) { return object && object->GetComponent<UndiscoveredTile>(); }

// Board steps of a direction; NULL counts as RIGHT, as its vector does.
struct Step {
    int32_t columns;
    int32_t rows;
};
Step StepOf(Direction direction) {
    Vector2 vector = BoardMovement::GetDirectionV2FromDirection(direction);
    return {static_cast<int32_t>(vector.x), static_cast<int32_t>(vector.y)};
}

// As for coins: the score stops at the largest int instead of wrapping to a negative value.
void AddToTheScore(int32_t amount) {
    ItemBoard* data = ItemBoard::Find("AddToTheScore in Devices.cpp");
    if (!data) return;
    int64_t score = static_cast<int64_t>(data->GameScore()) + amount;
    data->SetGameScore(static_cast<int32_t>(std::min<int64_t>(score, std::numeric_limits<int32_t>::max())));
}

void QueueRowOrColumnMove(int32_t column, int32_t row, Direction direction) {
    // One slot: a later request this turn replaces an earlier one.
    if (ItemBoard* data = ItemBoard::Find("QueueRowOrColumnMove in Devices.cpp")) data->rowOrColumnPendingData = RowOrColumnPendingData(column, row, direction);
}

// Every closed tile of the row opens, from column 0 rightwards.
void OpenClosedTilesOfThisRow(int32_t row) {
    BattleTurn* machine = BattleTurn::Find("OpenClosedTilesOfThisRow in Devices.cpp");
    if (!machine) return;
    for (int32_t column = 0; column < BoardSize::columns; ++column) machine->OpenUndiscoveredTileAtThisCoordinate(column, row);
}

// Removes a closed tile without opening it; anything else stays.
void RemoveClosedTileAt(int32_t column, int32_t row) {
    SceneObject* object = ObjectAt(column, row);
    if (!IsClosedTile(object)) return;
    if (BattleTurn* machine = BattleTurn::Find("RemoveClosedTileAt in Devices.cpp"))
        machine->ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt(object, ItemType::Null);
}

void RemoveWithoutEffects(SceneObject* object) {
    if (!object || object->IsDestroyPending()) return;
    if (BattleTurn* machine = BattleTurn::Find("RemoveWithoutEffects in Devices.cpp"))
        machine->ReplaceThisItemObjectWithThisObjectTypeAndHealth(object, ItemType::Null, 0);
}

// Every branch on the board but the totem's own tile opens the closed tiles around it; the
// character's totem first clears the closed tiles beside each branch.
void OpenAroundEveryBranch(const Item& totem, bool removeClosedTilesBesideFirst) {
    BoardSize::ForEveryTile(BoardWalk::ColumnByColumn, [&](int32_t column, int32_t row) {
        if (column == totem.column && row == totem.row) return;
        SceneObject* object = ObjectAt(column, row);
        Branch* branch = object ? object->GetComponent<Branch>() : nullptr;
        if (!branch) return;
        if (removeClosedTilesBesideFirst) {
            RemoveClosedTileAt(column - 1, row);
            RemoveClosedTileAt(column + 1, row);
        }
        branch->OpenAjacentItemsInAllDirections();
    });
}

// A device that its own blast destroyed has already left the board with its death effect; its
// tap must not remove it a second time.
void DefaultTapUnlessAlreadyGone(Item& item) {
    if (item.gameObject()->IsDestroyPending()) return;
    item.Item::ClickOnThisItem();
}

// Turns the item picture, the one OrientSpriteAccordingToDirection sets, over 0.2 s.
void TurnPictureTowards(Item& item, Direction direction) {
    ItemNamesHolder* names = item.namesHolder();
    BoardMovement* movement = BoardMovement::Find();
    if (!names || !names->itemSprite || !movement) return;
    item.StartRoutine(
        movement->RotateObjectInDesiredDirectionInSetTime(ObjectRef(names->itemSprite->gameObject()), direction, 0.2f, 0));
}

// The detonators look one column and one row past the board; those tiles are simply empty.
constexpr int32_t kDetonatorColumns = 6;
constexpr int32_t kDetonatorRows = 7;

// Every drop of the class still on the board explodes with its own blast and is removed. A drop
// that an earlier explosion destroyed is no longer found.
template <class Drop>
void ExplodeEveryDropOfThisKind() {
    for (int32_t column = 0; column < kDetonatorColumns; ++column) {
        for (int32_t row = 0; row < kDetonatorRows; ++row) {
            SceneObject* object = ObjectAt(column, row);
            Drop* drop = object ? object->GetComponent<Drop>() : nullptr;
            if (!drop) continue;
            drop->ShowExplosionAndCameraShake();
            drop->DealDamageToCellsOrHealThem();
            RemoveWithoutEffects(object);
        }
    }
}
}  // namespace

// ---- Box ----

void Box::ClickOnThisItem() {
    NewItemData loot = GetRandomItemData();
    if (BattleTurn* machine = BattleTurn::Find("Box::ClickOnThisItem"))
        machine->ReplaceThisItemObjectWithThisObjectTypeAndHealth(gameObject(), loot.newItemType, loot.newItemHealth);
    ShowActivationEffect();
    PlayActivationSound();
}

void Box::ShowDeathEffect() {
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowWoodExplosion(column, row);
}
void Box::PlayDeathSound() { PlayGameSound(GameSound::BoxBreak); }
void Box::ShowActivationEffect() { ShowDeathEffect(); }
void Box::PlayActivationSound() { PlayGameSound(GameSound::BoxBreak); }

// Random::Range excludes its upper end: Range(1, 3) is 1 or 2.
NewItemData Box::GetRandomItemData() {
    float u = Random::value();
    if (u < 0.3f) return {ItemType::Coin, Random::Range(1, 3)};
    if (u < 0.6f) return {ItemType::WoodenClub1, Health()};
    if (u < 0.9f) return {ItemType::FireWand1, Random::Range(1, 3)};
    return {ItemType::Ruby, Random::Range(1, 3)};
}

void BoxGold::ClickOnThisItem() {
    OpenClosedTilesOfThisRow(row);
    Box::ClickOnThisItem();
}

NewItemData BoxGold::GetRandomItemData() {
    float u = Random::value();
    if (u < 0.2f) return {ItemType::HealingPotion, Health()};
    if (u < 0.6f) return {ItemType::CopySpell, Health()};
    if (u < 0.9f) return {ItemType::BloodBones, 1};
    return {ItemType::Ruby, Random::Range(2, 6)};
}

// ---- Totems ----

void Totem::ClickOnThisItem() {
    OpenAroundEveryBranch(*this, false);
    DefaultTapUnlessAlreadyGone(*this);
}

void TotemCharacter::ClickOnThisItem() {
    OpenAroundEveryBranch(*this, true);
    DefaultTapUnlessAlreadyGone(*this);
}

// ---- Crystals ----

// Crystals, cannons and flamethrowers turn about their centre, so they sit centred on the tile.
Vector3 Crystal::GetItemSpriteShift() { return {0, 0, 0}; }
ItemType Crystal::GetNextItemTypeForThisType() { return ItemType::Coin; }

void Crystal::ClickOnThisItem() {
    QueueRowOrColumnMove(column, row, moveDirection);
    Item::ClickOnThisItem();
}

// A crystal keeps its direction through the turn it was made in.
void Crystal::ExecuteLogicAfterNewTurn() {
    if (numberOfTurnsThisItemExists <= 1) return;
    moveDirection = BoardMovement::GetDirectionRotated90DegreesCW(moveDirection);
    TurnPictureTowards(*this, moveDirection);
}

void Crystal::OrientSpriteAccordingToDirection() {
    ItemNamesHolder* names = namesHolder();
    if (!names || !names->itemSprite) return;
    names->itemSprite->gameObject()->localRotation = BoardMovement::GetQuaternionFromDirection(moveDirection);
}

// The hit line lies across the push: a crystal pushing its row sideways hits its column.
void Crystal2::ClickOnThisItem() {
    Direction across = BoardMovement::GetDirectionRotated90DegreesCW(moveDirection);
    if (across == Direction::LEFT || across == Direction::RIGHT) {
        for (int32_t c = 0; c < BoardSize::columns; ++c) DealDamageToEnemyInThisCoordinate(c, row);
    } else if (across == Direction::UP || across == Direction::DOWN) {
        for (int32_t r = 0; r < BoardSize::rows; ++r) DealDamageToEnemyInThisCoordinate(column, r);
    }
    Crystal::ClickOnThisItem();
}

void Crystal2::DealDamageToEnemyInThisCoordinate(int32_t column_, int32_t row_) {
    EnemyItem* enemy = EnemyAt(column_, row_);
    if (!enemy || enemy->Health() < 2) return;
    enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(thisItemType, 1, {0, 1}, DamageType::Sword);
}

void CrystalBigCat::DealDamageToEnemyInThisCoordinate(int32_t column_, int32_t row_) {
    EnemyItem* enemy = EnemyAt(column_, row_);
    if (!enemy || enemy->Health() <= 1) return;
    int32_t health = enemy->Health();
    int32_t damage = health / 2 + 1;
    if (health - damage < 1) damage = health - 1;
    enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(thisItemType, damage, {0, 1},
                                                                                       DamageType::Sword);
}

// ---- Cannons ----

Vector3 CrystalCannon::GetItemSpriteShift() { return {0, 0, 0}; }
ItemType CrystalCannon::GetNextItemTypeForThisType() { return ItemType::Coin; }

void CrystalCannon::ExecuteLogicAfterNewTurn() {
    Shoot();
    // A cannon that its target broke has turned into a coin and turns no more.
    if (Health() <= 0 || numberOfTurnsThisItemExists <= 1) return;
    moveDirection = BoardMovement::GetDirectionRotated90DegreesCW(moveDirection);
    TurnPictureTowards(*this, moveDirection);
}

void CrystalCannon::Shoot() {
    if (numberOfTurnsThisItemExists < 2) return;
    Step step = StepOf(moveDirection);
    int32_t targetColumn = column + step.columns, targetRow = row + step.rows;
    SceneObject* target = ObjectAt(targetColumn, targetRow);
    if (!target || !target->GetComponent<EnemyItem>()) return;

    DiscoverTiles();

    // Recoil: the picture jumps back against the shot and returns.
    Vector2 direction = BoardMovement::GetDirectionV2FromDirection(moveDirection);
    ItemNamesHolder* names = namesHolder();
    BoardMovement* movement = BoardMovement::Find();
    if (names && names->itemSprite && movement) {
        SceneObject* picture = names->itemSprite->gameObject();
        Vector3 rest = picture->localPosition;
        auto wayPoints = std::make_shared<std::vector<Vector3>>(
            std::vector<Vector3>{rest - Vector3(0.3f * direction.x, 0.3f * direction.y, 0), rest});
        StartRoutine(movement->MoveObjectToListOfPositionsWithSetSpeed(ObjectRef(picture), wayPoints, 5, 0));
    }

    int32_t damage = std::min(3, Health());
    ShootLightning(target, damage);

    // The chain never strikes the monster it starts from, but look again rather than trust it.
    if (ObjectAt(targetColumn, targetRow) != target) return;
    auto* enemy = target->GetComponent<EnemyItem>();
    if (!enemy) return;
    int32_t dealt = enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
        thisItemType, damage, direction, DamageType::Electricity);
    GetThisMuchDamage(dealt, {0, 0}, DamageType::Explosion);
}

void CrystalCannon::DiscoverTiles() {}
void CrystalCannon::ShootLightning(SceneObject*, int32_t) {}

// Nearest first; the tiles past the board's edge hold nothing.
void CrystalCannonGold::DiscoverTiles() {
    BattleTurn* machine = BattleTurn::Find("CrystalCannonGold::DiscoverTiles");
    if (!machine) return;
    Step step = StepOf(moveDirection);
    for (int32_t distance = 1; distance <= 9; ++distance)
        machine->OpenUndiscoveredTileAtThisCoordinate(column + distance * step.columns, row + distance * step.rows);
}

void CrystalCannonLightning::ShootLightning(SceneObject* target, int32_t damage) {
    BattleTurn* machine = BattleTurn::Find("CrystalCannonLightning::ShootLightning");
    if (!target || !machine) return;
    PlayGameSound(GameSound::LightningGold);
    std::vector<ObjectRef> struck{ObjectRef(target)};
    for (int ring = 0; ring < 10; ++ring) machine->SpreadTheLightning(struck, damage);
}

// Not used by the cannon's own shot, which passes its damage directly.
int32_t CrystalCannonLightning::GetAttackValue(SceneObject* enemyObject) {
    Item* enemy = enemyObject ? enemyObject->GetComponent<Item>() : nullptr;
    return enemy ? std::min(enemy->Health(), Health()) : 0;
}

// ---- Flamethrowers ----

Vector3 Flamethrower::GetItemSpriteShift() { return {0, 0, 0}; }

void Flamethrower::ClickOnThisItem() { BurnTheTilesInFrontAndDisappear(); }

void Flamethrower::BurnTheTilesInFrontAndDisappear() {
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowFireWandShotAtThisCoordinate(column, row, facingDirection);
    PlayGameSound(GameSound::FireWandFire);
    Step step = StepOf(facingDirection);
    Vector2 direction = BoardMovement::GetDirectionV2FromDirection(facingDirection);
    // Each tile is looked at when the flame reaches it: a monster killed nearer leaves its drop.
    for (int32_t distance = 1; distance <= 3; ++distance)
        if (EnemyItem* enemy = EnemyAt(column + distance * step.columns, row + distance * step.rows))
            enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(thisItemType, Health(), direction,
                                                                                               DamageType::Fire);
    DefaultTapUnlessAlreadyGone(*this);
}

void Flamethrower::ExecuteLogicAfterNewTurn() {
    if (numberOfTurnsThisItemExists <= 1) return;
    facingDirection = BoardMovement::GetDirectionRotated90DegreesCW(facingDirection);
    TurnPictureTowards(*this, facingDirection);
}

void FlamethrowerCat::ClickOnThisItem() {
    QueueRowOrColumnMove(column, row, facingDirection);
    BurnTheTilesInFrontAndDisappear();
}

// ---- Ore ----

void Ore::SetItemColor() { thisItemColor = Color::FromBytes(244, 180, 27); }
int32_t Ore::GetInitialHealth() { return Random::Range(1, 5); }

void Ore::ClickOnThisItem() {
    int32_t value = Health();
    PlayGameSound(GameSound::Coin);
    AddToTheScore(value);
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowCoinUpPrefabWithThisTypeAndValue(column, row, ItemType::Coin, value);
    ItemType nextStage = ItemType::Null;
    if (thisItemType == ItemType::Ore1) nextStage = ItemType::Ore2;
    else if (thisItemType == ItemType::Ore2) nextStage = ItemType::Ore3;
    if (BattleTurn* machine = BattleTurn::Find("Ore::ClickOnThisItem"))
        machine->ReplaceThisItemObjectWithThisObjectTypeAndHealth(gameObject(), nextStage, std::max(value - 1, 1));
}

void Ore::ShowActivationEffect() {}
void Ore::PlayActivationSound() {}

// ---- Tools ----

void Tools::ClickOnThisItem() {
    if (ItemBoard* data = ItemBoard::Find("Tools::ClickOnThisItem"))
        if (SceneObject* held = data->CharacterWeaponObject())
            if (auto* weapon = held->GetComponent<WeaponItem>()) weapon->SetHealth(weapon->Health() + Health());
    Item::ClickOnThisItem();
}

void ToolsGold::DiscoverRow() { OpenClosedTilesOfThisRow(row); }

// ---- Whirlpool ----

void Whirlpool::ClickOnThisItem() {
    AddToTheScore(Health());
    ItemBoard* data = ItemBoard::Find("Whirlpool::ClickOnThisItem");
    const Step directions[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const Step& step : directions) {
        for (int32_t k = 0; k <= 6; ++k) {
            SceneObject* nearer = ObjectAt(column + (k + 1) * step.columns, row + (k + 1) * step.rows);
            SceneObject* farther = ObjectAt(column + (k + 2) * step.columns, row + (k + 2) * step.rows);
            if (!IsClosedTile(nearer) || !farther || !farther->GetComponent<Item>() || IsClosedTile(farther)) continue;
            // The item comes one step closer, the closed tile goes one step out.
            if (data) data->listOfItemsSwapPendingData.emplace_back(nearer, farther);
            break;
        }
    }
    Item::ClickOnThisItem();
}

// ---- Detonators ----

void WaterDropsDetonator::ClickOnThisItem() {
    ExplodeEveryDropOfThisKind<WaterDrop>();
    DefaultTapUnlessAlreadyGone(*this);
}

void PoisonDropsDetonator::ClickOnThisItem() {
    ExplodeEveryDropOfThisKind<PoisonDrop>();
    DefaultTapUnlessAlreadyGone(*this);
}

// Each coin explodes like a plain bomb of its number (no mines) and pays nothing.
void CoinDetonator::ClickOnThisItem() {
    for (int32_t c = 0; c < kDetonatorColumns; ++c) {
        for (int32_t r = 0; r < kDetonatorRows; ++r) {
            SceneObject* object = ObjectAt(c, r);
            Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
            if (!coin) continue;
            Bomb* bomb = object->AddComponent<Bomb>();
            if (ItemBoard* data = ItemBoard::Find("CoinDetonator::ClickOnThisItem")) data->PlaceThisItemAtThisCoordinate(*bomb, coin->column, coin->row);
            bomb->SetHealth(coin->Health());
            bomb->ShowExplosionAndCameraShake();
            bomb->DealDamageToCellsOrHealThem();
            RemoveWithoutEffects(object);
        }
    }
    DefaultTapUnlessAlreadyGone(*this);
}
