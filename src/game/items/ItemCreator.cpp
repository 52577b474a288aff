/*
 * Builds board items as copies of one template: a table of type ranges picks the component class,
 * then the creation method fills in the copy and hands it to the board. The ranges are expanded
 * once into an array indexed by type value, so a later lookup is a single index. Creation runs in
 * a fixed order: tile check, copy, class, board list, position, type and looks, health, then
 * contract badge and tile sprites. Each failure returns null before the board list is touched. The
 * variant with a given health runs all of this first and then overwrites the number.
 */
#include "game/items/ItemCreator.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/core/AnimationCalls.h"
#include "game/core/BattleAssets.h"
#include "game/items/Bombs.h"
#include "game/items/Coins.h"
#include "game/items/Devices.h"
#include "game/items/Item.h"
#include "game/items/ItemBoard.h"
#include "game/items/ItemNamesHolder.h"
#include "game/items/Materials.h"
#include "game/items/Monsters.h"
#include "game/items/Potions.h"
#include "game/items/Spells.h"
#include "game/items/UndiscoveredTile.h"
#include "game/items/Weapons.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/ContractsLogic.h"
#include "game/progression/GameData.h"

// ---- the type-to-class table ----

namespace {
using T = ItemType;
// Attaches one class and makes the settings of its row.
using AttachFunction = Item* (*)(SceneObject*);

// For classes that need no setting from the table. C must derive from Item, because the returned
// pointer is converted to Item* to match AttachFunction.
template <class C>
Item* Plain(SceneObject* object) {
    return object->AddComponent<C>();
}

// Monsters carry the item they leave when they die.
template <class C, ItemType drop>
Item* WithDrop(SceneObject* object) {
    C* item = object->AddComponent<C>();
    // The drop is a template argument, so each class and drop pair becomes its own plain function
    // and a table row needs nothing but a pointer. It is written after the component exists, so it
    // replaces the value the class started with. T::Null, as in the row of Zombie1, names no item.
    item->assignedNextItemType = drop;
    return item;
}

// C needs a facingDirection field. The cannons get a helper of their own because their direction
// is kept in moveDirection.
template <class C>
Item* FlameFacingUp(SceneObject* object) {
    C* item = object->AddComponent<C>();
    item->facingDirection = Direction::UP;
    return item;
}

template <class C>
Item* CannonFacingUp(SceneObject* object) {
    C* item = object->AddComponent<C>();
    item->moveDirection = Direction::UP;
    return item;
}

template <class C>
Item* CrystalMovingRight(SceneObject* object) {
    C* item = object->AddComponent<C>();
    item->moveDirection = Direction::RIGHT;
    // Comes after the direction is set, so that the sprite is turned to the new value. During
    // creation this runs before the item has its type or tile, so the call must not depend on
    // either.
    item->OrientSpriteAccordingToDirection();
    return item;
}

// A run is counted by numeric value: Sword1 to Sword5 gives each value between the two the same
// class. A type inserted into the enum inside a run therefore takes that row's class without any
// change here, and reordering the enum can move types from one row to another. A row whose last
// lies below its first fills nothing.
struct TableRow {
    ItemType first;
    ItemType last;  // inclusive
    AttachFunction attach;
};

// In value order; a row covers a run of consecutive types.
constexpr TableRow kTableRows[] = {
    {T::UndiscoveredTile, T::UndiscoveredTile, &Plain<UndiscoveredTile>},

    // Monsters.
    {T::SkeletonCommon, T::SkeletonCommon, &WithDrop<SkeletonCommon, T::Bones>},
    {T::Skeleton2, T::Skeleton15, &WithDrop<SkeletonCommon, T::Coin>},
    {T::Skeleton16, T::Skeleton16, &WithDrop<SkeletonExploding, T::Ruby>},
    {T::Zombie1, T::Zombie1, &WithDrop<Zombie, T::Null>},
    {T::Zombie2, T::Zombie14, &WithDrop<Zombie, T::Coin>},
    {T::Zombie15, T::Zombie15, &WithDrop<ZombieExploding, T::Ruby>},
    {T::Tree1, T::Tree1, &WithDrop<Tree, T::Branch>},
    {T::Tree2, T::Tree14, &WithDrop<Tree, T::Coin>},
    {T::Tree15, T::Tree15, &WithDrop<Tree, T::FireWand7>},
    {T::FireElement1, T::FireElement1, &WithDrop<FireElement, T::Embers>},
    {T::FireElement2, T::FireElement18, &WithDrop<FireElement, T::Coin>},
    {T::Mushroom1, T::Mushroom1, &WithDrop<Mushroom, T::PoisonDrop>},
    {T::Mushroom2, T::Mushroom19, &WithDrop<Mushroom, T::Coin>},
    {T::MushroomDiscovery, T::MushroomDiscovery, &WithDrop<MushroomDiscovery, T::Null>},
    {T::MushroomVampireCharacter, T::MushroomVampireCharacter, &Plain<HealingPotion>},
    {T::Gellyfish1, T::Gellyfish1, &WithDrop<Gellyfish, T::WaterDrop>},
    {T::Gellyfish2, T::Gellyfish14, &WithDrop<Gellyfish, T::Coin>},
    {T::IronKnight1, T::IronKnight1, &WithDrop<IronKnight, T::Iron>},
    {T::IronKnight2, T::IronKnight12, &WithDrop<IronKnight, T::Coin>},
    {T::Mage1, T::Mage1, &WithDrop<Mage, T::Rope>},
    {T::Mage2, T::Mage12, &WithDrop<Mage, T::Coin>},
    {T::StoneMonster1, T::StoneMonster1, &WithDrop<StoneMonster, T::Stone>},
    {T::StoneMonster2, T::StoneMonster14, &WithDrop<StoneMonster, T::Coin>},
    {T::CrystalMonster1, T::CrystalMonster1, &WithDrop<CrystalMonster, T::Crystal>},
    {T::CrystalMonster2, T::CrystalMonster9, &WithDrop<CrystalMonster, T::Coin>},
    {T::CrystalMonster10, T::CrystalMonster12, &WithDrop<CrystalMonster, T::Ruby>},

    // Healing potions.
    {T::HealingPotion, T::HealingPotion, &Plain<HealingPotion>},
    {T::HealingPotionBig, T::HealingPotionBig, &Plain<HealingPotionBig>},
    {T::HealingPotionBlue1, T::HealingPotionBlue2, &Plain<HealingPotionBlue>},
    {T::HealingPotionBlueSpell, T::HealingPotionBlueSpell, &Plain<HealingPotionBlueSpell>},
    {T::VampireHealingSmall, T::VampireHealingBig, &Plain<HealingPotion>},

    // Weapons.
    {T::Sword1, T::Sword5, &Plain<Sword>},
    {T::Sword6, T::Sword7, &Plain<SwordVampire>},
    {T::Sword8, T::Sword13, &Plain<Sword>},
    {T::Sword14, T::Sword15, &Plain<SwordPoisoned>},
    {T::Sword16, T::Sword18, &Plain<Sword>},
    {T::SwordCat, T::SwordCat, &Plain<SwordCat>},
    {T::SwordVampireCharacter, T::SwordVampireCharacter, &Plain<SwordVampireCharacter>},
    {T::Club1, T::Club4, &Plain<Club>},
    {T::Club5, T::Club6, &Plain<ClubVampire>},
    {T::Club7, T::Club7, &Plain<Club>},
    {T::WoodenClub1, T::WoodenClub7, &Plain<Club>},
    {T::WoodenClub8, T::WoodenClub10, &Plain<ClubVampire>},
    {T::WoodenClub11, T::WoodenClub13, &Plain<Club>},
    {T::WoodenClub14, T::WoodenClub14, &Plain<ClubVampire>},
    {T::ClubDiscoverySpell, T::ClubDiscoverySpell, &Plain<ClubDiscoverySpell>},
    {T::ClubVampireCharacter, T::ClubVampireCharacter, &Plain<ClubVampireCharacter>},
    {T::FireWand1, T::FireWand14, &Plain<FireWand>},
    {T::FireWandLightning, T::FireWandLightning, &Plain<FireWandLightning>},
    {T::PoisonBottleSmall, T::PoisonBottleSmall, &Plain<PoisonBottle>},
    {T::PoisonBottleBig, T::PoisonBottleBig, &Plain<PoisonBottlePurple>},
    {T::Scythe1, T::Scythe6, &Plain<Scythe>},
    {T::Scythe7, T::Scythe9, &Plain<ScytheVampire>},
    {T::Scythe10, T::Scythe10, &Plain<Scythe>},
    {T::ScytheCat, T::ScytheCat, &Plain<ScytheCat>},
    {T::ScytheVampireCharacter, T::ScytheVampireCharacter, &Plain<ScytheVampireCharacter>},
    {T::Whip1, T::Whip10, &Plain<Whip>},
    {T::Whip11, T::Whip15, &Plain<WhipVampire>},
    {T::WhipCharacter, T::WhipCharacter, &Plain<WhipCharacter>},
    {T::WhipLightning, T::WhipLightning, &Plain<WhipLightning>},
    {T::Hook1, T::Hook10, &Plain<Hook>},
    {T::Hook11, T::Hook15, &Plain<HookVampire>},
    {T::Lasso1, T::Lasso2, &Plain<Lasso>},
    {T::StoneHammer1, T::StoneHammer5, &Plain<Hammer>},
    {T::StoneHammer6, T::StoneHammer7, &Plain<HammerVampire>},
    {T::StoneHammer8, T::StoneHammer10, &Plain<Hammer>},
    {T::StoneHammerWanderer, T::StoneHammerWanderer, &Plain<StoneHammerWanderer>},
    {T::StoneHammerVampireCharacter, T::StoneHammerVampireCharacter, &Plain<StoneHammerVampireCharacter>},
    {T::LightningSpell1, T::LightningSpell6, &Plain<LightningSpell>},
    {T::LighntingSpellSkeletons, T::LighntingSpellSkeletons, &Plain<LighntingSpellSkeletons>},
    {T::LightningSpellMushroom, T::LightningSpellMushroom, &Plain<LightningSpellMushroom>},

    // Bombs and dynamite.
    {T::BombCommon, T::BombCommon, &Plain<BombCommon>},
    {T::BombSmart, T::BombSmart, &Plain<BombSmart>},
    {T::BombHealing, T::BombHealing, &Plain<BombHealing>},
    {T::BombBig, T::BombBig, &Plain<BombBig>},
    {T::BombPoison, T::BombPoison, &Plain<BombPoison>},
    {T::BombSkeletonHead, T::BombFireElemental, &Plain<Bomb>},
    {T::BombGreenGellyfish, T::BombGreenGellyfish, &Plain<BombPoison>},
    {T::BombGoldMage, T::BombGoldCrystal, &Plain<Bomb>},
    {T::Dynamite1, T::Dynamite4, &Plain<Dynamite>},
    {T::DynamitePoison1, T::DynamitePoison2, &Plain<DynamitePoison>},

    // Coins, spells, devices and materials.
    {T::Bones, T::Bones, &Plain<Bones>},
    {T::Coin, T::Coin, &Plain<Coin>},
    {T::Ruby, T::RubyBig, &Plain<Ruby>},
    {T::CopySpell, T::CopySpell, &Plain<CopySpell>},
    {T::BloodBones, T::BloodBones, &Plain<BloodBones>},
    {T::SkeletonHeadSpell, T::SkeletonHeadSpell, &Plain<SkeletonHeadSpell>},
    {T::Branch, T::Branch, &Plain<Branch>},
    {T::Embers, T::Embers, &Plain<Embers>},
    {T::Box, T::Box, &Plain<Box>},
    {T::BoxGold, T::BoxGold, &Plain<BoxGold>},
    {T::Totem, T::Totem, &Plain<Totem>},
    {T::TotemCharacter, T::TotemCharacter, &Plain<TotemCharacter>},
    {T::Flamethrower1, T::Flamethrower4, &FlameFacingUp<Flamethrower>},
    {T::FlamethrowerCat, T::FlamethrowerCat, &FlameFacingUp<FlamethrowerCat>},
    {T::WaterDrop, T::WaterDrop, &Plain<WaterDrop>},
    {T::PoisonDrop, T::PoisonDrop, &Plain<PoisonDrop>},
    {T::Whirlpool, T::Whirlpool, &Plain<Whirlpool>},
    {T::PoisonDropsDetonator, T::PoisonDropsDetonator, &Plain<PoisonDropsDetonator>},
    {T::WaterDropsDetonator, T::WaterDropsDetonator, &Plain<WaterDropsDetonator>},
    {T::CoinDetonator, T::CoinDetonator, &Plain<CoinDetonator>},
    {T::Rope, T::Rope, &Plain<Rope>},
    {T::Iron, T::Iron, &Plain<Iron>},
    {T::Tools, T::Tools, &Plain<Tools>},
    {T::ToolsGold, T::ToolsGold, &Plain<ToolsGold>},
    {T::Stone, T::Stone, &Plain<Stone>},
    {T::Crystal, T::Crystal, &CrystalMovingRight<Crystal>},
    {T::Crystal2, T::Crystal2, &CrystalMovingRight<Crystal2>},
    {T::MovementCatBig, T::MovementCatBig, &CrystalMovingRight<CrystalBigCat>},
    {T::Ore1, T::Ore3, &Plain<Ore>},
    {T::CrystalCannon1, T::CrystalCannon3, &CannonFacingUp<CrystalCannon>},
    {T::CrystalCannonGold, T::CrystalCannonGold, &CannonFacingUp<CrystalCannonGold>},
    {T::CrystalCannonLightning, T::CrystalCannonLightning, &CannonFacingUp<CrystalCannonLightning>},

    // The characters' own items.
    {T::DiscoverySpell, T::DiscoverySpell, &Plain<DiscoverySpell>},
    {T::DestroyUndiscoveredItemsSpell, T::DestroyUndiscoveredItemsSpell, &Plain<DestroyUndiscoveredItemsSpell>},
    {T::MoveRowOrColumnCharacterSpell, T::MoveRowOrColumnCharacterSpell, &CrystalMovingRight<Crystal>},
    {T::VampireHealing, T::VampireHealing, &Plain<HealingPotion>},
    {T::CharacterLightning, T::CharacterLightning, &Plain<LightningSpell>},
    {T::CharacterGoldBomb, T::CharacterGoldBomb, &Plain<Bomb>},
};

// One entry per value; null for the types that never stand on the board.
const std::array<AttachFunction, kItemTypeCount>& AttachFunctionsByType() {
    // Built on the first call and kept until the program ends; the language guarantees that a
    // local static is initialised once, even with several threads.
    static const std::array<AttachFunction, kItemTypeCount> table = [] {
        // The empty braces make every entry null, which is how a type without a row is recognised
        // later. Rows are written in table order, so where two overlap the later one wins. The
        // writes are not range checked: each row must end below kItemTypeCount.
        std::array<AttachFunction, kItemTypeCount> byType{};
        for (const TableRow& row : kTableRows)
            for (int32_t value = static_cast<int32_t>(row.first); value <= static_cast<int32_t>(row.last); ++value)
                byType[static_cast<size_t>(value)] = row.attach;
        return byType;
    }();
    return table;
}

// When ToString gives an empty name the number is used, so the log line still identifies the
// value.
std::string DescribeType(ItemType type) {
    std::string name = ToString(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : name;
}
}  // namespace

// Returns nothing: the caller learns whether it worked by looking for an Item component on the
// object afterwards, as the creation method does.
void ITEMS::AddScriptToThisItemObjectWithThisType(SceneObject* itemObject, ItemType itemType) {
    if (!itemObject) {
        Log::Write("ERROR! trying to add an item script to a null object");
        return;
    }
    auto value = static_cast<int32_t>(itemType);
    // The range is tested before the table is read, so a value outside the enum becomes null and
    // takes the same logged exit as a type without a row.
    AttachFunction attach = value >= 0 && value < kItemTypeCount ? AttachFunctionsByType()[static_cast<size_t>(value)] : nullptr;
    if (!attach) {
        Log::Write("ERROR! there is no item class for this item type: " + DescribeType(itemType));
        return;
    }
    attach(itemObject);
}

// ---- creation ----

SceneObject* ItemCreator::CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(int32_t column, int32_t row, ItemType itemType) {
    ItemBoard* data = ItemBoard::Find("ItemCreator::CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt");
    if (!data) return nullptr;
    // Tested before the copy is made, so a refused call has nothing to undo. A coordinate off the
    // board is not refused here: the lookup finds nothing there and creation goes on.
    if (data->GetItemObjectAtThisCoordinate(column, row)) {
        Log::Write("ERROR! trying to place item on top of another item");
        return nullptr;
    }
    BattleAssets* catalogue = BattleAssets::Find();
    // A missing catalogue and a missing template both end as null here, so past the next test the
    // catalogue is known to exist and is used without another check.
    const Template* prefab = catalogue ? catalogue->GetitemObjectPrefab() : nullptr;
    if (!prefab) return nullptr;  // the catalogue has logged the missing template

    SceneObject* itemObject = Instantiate(prefab);
    if (!itemObject) return nullptr;
    // A temporary place. The real position is set further down, once the item has been given its
    // tile.
    itemObject->SetPosition({100, 0, 0});
    itemObject->SetRotation(Quaternion::Identity());

    ITEMS::AddScriptToThisItemObjectWithThisType(itemObject, itemType);
    // The lookup by base class finds whichever class the table attached, and null is the only sign
    // that none was.
    Item* item = itemObject->GetComponent<Item>();
    if (!item) {
        // Only types that never stand on the board have no class; the copy must not stay behind.
        Log::Write("ERROR! item of this type cannot be created: " + DescribeType(itemType));
        Destroy(itemObject);
        return nullptr;
    }

    // Must come before the positioning call, which takes no arguments and so relies on the item's
    // own tile. Until the item has joined the list, its column and row are both still 0.
    data->AddItemObjectToTheMapList(itemObject, column, row);
    item->PlaceThisItemAtTheCorrectPosition();
    item->SetCorrectLocalScale();
    item->PlaceItemSpriteAtTheCorrectLocalPosition();

    // Stored before the virtual calls that follow, because one class can serve many types (Zombie
    // covers Zombie2 to Zombie14) and its overrides can only tell them apart by this field.
    item->thisItemType = itemType;
    item->numberOfTurnsThisItemExists = 0;
    item->thisItemFellDown = false;
    item->SetIdleAnimationType();
    item->SetItemColor();
    item->SetStartingEffect();

    ItemNamesHolder* names = itemObject->GetComponent<ItemNamesHolder>();
    // An undiscovered tile chooses its own sprite and keeps its lock group as the template has it.
    // Other types take their sprite from the catalogue and have the lock group switched off.
    if (itemType == ItemType::UndiscoveredTile) {
        if (auto* tile = itemObject->GetComponent<UndiscoveredTile>()) tile->ShowUndiscoveredTileSprite();
    } else if (names) {
        if (names->itemSprite) names->itemSprite->sprite = catalogue->GetSpriteForTheItemOfThisType(itemType);
        if (names->undiscoveredTileLockGroup) names->undiscoveredTileLockGroup->SetActive(false);
    }
    if (names && names->itemLightningEffectSprite) names->itemLightningEffectSprite->SetActive(false);

    // The setter stores a negative value as 0 and shows the number.
    item->SetHealth(item->GetInitialHealth());

    if (names) {
        // The appear clip's last event leads to the idle animation, so the idle type has to be set
        // before the clip starts, as it is above.
        StopAndPlayAnimation(names->spriteHolderForScaleAnimation, "ItemAppearScale");
        if (names->tileFlashingLayerForPowerActivation) names->tileFlashingLayerForPowerActivation->SetActive(false);
        if (names->tileDirectionArrowHolder) names->tileDirectionArrowHolder->SetActive(false);
    }
    // Has to follow the attaching of the class, because the badge is decided by whether the object
    // carries an EnemyItem.
    ShowOrHideContractInfo(itemObject, itemType);
    SetTileSpriteAndUnlockUpSprite(itemObject);
    // Only T::Ruby counts. RubyBig does not, although the table gives both the same class.
    if (itemType == ItemType::Ruby)
        if (AchievementLogic* achievements = AchievementLogic::Instance()) achievements->RubieWasCreated();
    return itemObject;
}

// The full creation runs first, so the generated health is still drawn and a new Ruby is still
// counted. For Bones with a health of 7, the draw gives 1 or 2 and then 7 replaces it; a health of
// -3 ends as 0.
SceneObject* ItemCreator::CreateItemOfThisTypeAtThisPositionWithThisHealth(int32_t column, int32_t row, ItemType itemType,
                                                                          int32_t health) {
    SceneObject* itemObject = CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(column, row, itemType);
    if (!itemObject) return nullptr;
    // The given health replaces the generated one; the setter keeps it at 0 or above.
    if (Item* item = itemObject->GetComponent<Item>()) item->SetHealth(health);
    return itemObject;
}

// The badge shows only on an enemy whose type is the contract monster of the current level. It is
// worked out afresh from the current data, so calling this again after the progress has changed
// brings the icons up to date.
void ItemCreator::ShowOrHideContractInfo(SceneObject* itemObject, ItemType itemType) {
    ItemNamesHolder* names = itemObject ? itemObject->GetComponent<ItemNamesHolder>() : nullptr;
    if (!names || !names->contractGroupHolder) return;
    SceneObject* group = names->contractGroupHolder;
    if (!itemObject->GetComponent<EnemyItem>()) {
        group->SetActive(false);
        return;
    }
    ItemBoard* data = ItemBoard::Find("ItemCreator::ShowOrHideContractInfo");
    ContractsLogic* contracts = ContractsLogic::Instance();
    // The two pointers are tested first because the last condition reads through both. A missing
    // record therefore hides the badge in the same way as a monster that is not wanted.
    if (!data || !contracts || itemType != contracts->GetCurrentContractMonsterTypeForThisLevelID(data->currentLevelID)) {
        group->SetActive(false);
        return;
    }
    GameData* gameData = GameData::Instance();
    auto level = static_cast<size_t>(data->currentLevelID);
    // Both arrays are read with the same index and nothing here ties their lengths together, so
    // each is checked. The sign is tested on the original number, since the unsigned copy of a
    // negative level is a huge value.
    if (!gameData || data->currentLevelID < 0 || level >= gameData->arrayOfContractMonsterKillProgressForEachLevel.size() ||
        level >= gameData->arrayOfContractMaxNumberOfMonstersForEachLevel.size()) {
        Log::Write("ERROR! no contract progress for this level: " + std::to_string(data->currentLevelID));
        group->SetActive(false);
        return;
    }
    group->SetActive(true);
    // With 3 of 5 killed the contract is open; at 5 of 5 it is complete, and kills beyond the
    // maximum keep it so. A maximum of 0 counts as complete from the start.
    bool stillOpen = gameData->arrayOfContractMonsterKillProgressForEachLevel[level] <
                     gameData->arrayOfContractMaxNumberOfMonstersForEachLevel[level];
    // The two icons get opposite states, so they are never both on or both off when the template
    // has both.
    if (names->completedContractIcon) names->completedContractIcon->SetActive(!stillOpen);
    if (names->incompleteContractIcon) names->incompleteContractIcon->SetActive(stillOpen);
}

// Runs for every created item, not just undiscovered tiles. Without a names holder or a catalogue
// the template's sprites stay as they are.
void ItemCreator::SetTileSpriteAndUnlockUpSprite(SceneObject* itemObject) {
    ItemNamesHolder* names = itemObject ? itemObject->GetComponent<ItemNamesHolder>() : nullptr;
    BattleAssets* catalogue = BattleAssets::Find();
    if (!names || !catalogue) return;
    if (names->tileSpriteObject) names->tileSpriteObject->sprite = catalogue->GetBackgroundTileSprite();
    // One sprite serves all four sides. Nothing is turned here, so any difference in direction has
    // to come from the renderers themselves.
    auto lockUp = catalogue->GetUndiscoveredTileLockUpSprite();
    for (SpriteRenderer* lock : {names->undiscoveredTileUp, names->undiscoveredTileRight, names->undiscoveredTileDown,
                                 names->undiscoveredTileLeft})
        if (lock) lock->sprite = lockUp;
}
