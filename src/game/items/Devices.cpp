#include "game/items/Devices.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/Movement.h"

NewItemData Box::GetRandomItemData() {
    float u = Random::value();
    if (u < 0.3f) return {ItemType::Coin, Random::Range(1, 3)};
    if (u < 0.6f) return {ItemType::WoodenClub1, Health()};
    if (u < 0.9f) return {ItemType::FireWand1, Random::Range(1, 3)};
    return {ItemType::Ruby, Random::Range(1, 3)};
}

NewItemData BoxGold::GetRandomItemData() {
    float u = Random::value();
    if (u < 0.2f) return {ItemType::HealingPotion, Health()};
    if (u < 0.6f) return {ItemType::CopySpell, Health()};
    if (u < 0.9f) return {ItemType::BloodBones, 1};
    return {ItemType::Ruby, Random::Range(2, 6)};
}

// Crystals, cannons and flamethrowers turn about their centre, so they sit centred on the tile.
Vector3 Crystal::GetItemSpriteShift() { return {0, 0, 0}; }
ItemType Crystal::GetNextItemTypeForThisType() { return ItemType::Coin; }

void Crystal::OrientSpriteAccordingToDirection() {
    ItemNamesHolder* names = namesHolder();
    if (!names || !names->itemSprite) return;
    names->itemSprite->gameObject()->localRotation = Movement::GetQuaternionFromDirection(moveDirection);
}

// The hit comes with the crystals' rules; until then it changes nothing.
void Crystal2::DealDamageToEnemyInThisCoordinate(int32_t, int32_t) {}

Vector3 CrystalCannon::GetItemSpriteShift() { return {0, 0, 0}; }
ItemType CrystalCannon::GetNextItemTypeForThisType() { return ItemType::Coin; }
// The shot comes with the cannons' rules; until then a cannon holds its fire.
void CrystalCannon::Shoot() {}
void CrystalCannon::DiscoverTiles() {}
void CrystalCannon::ShootLightning(SceneObject*, int32_t) {}

// Not used by the cannon's own shot, which passes its damage directly.
int32_t CrystalCannonLightning::GetAttackValue(SceneObject* enemyObject) {
    Item* enemy = enemyObject ? enemyObject->GetComponent<Item>() : nullptr;
    return enemy ? std::min(enemy->Health(), Health()) : 0;
}

Vector3 Flamethrower::GetItemSpriteShift() { return {0, 0, 0}; }

void Ore::SetItemColor() { thisItemColor = Color::FromBytes(244, 180, 27); }
int32_t Ore::GetInitialHealth() { return Random::Range(1, 5); }

// Opening the row comes with the tools' rules; until then it opens nothing.
void ToolsGold::DiscoverRow() {}
