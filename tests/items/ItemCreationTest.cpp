// Making an item object: the order of the creation steps and what each leaves on the object, the
// refusals, the contract marker, the tile pictures, and the appear animation handing over to idle.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Scene.h"
#include "game/core/Direction.h"
#include "game/items/Coins.h"
#include "game/items/Devices.h"
#include "game/items/Monsters.h"
#include "game/items/Potions.h"
#include "game/items/UndiscoveredTile.h"
#include "game/items/Weapons.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"
#include "support/BoardFixture.h"

namespace {
using T = ItemType;

// The helpers here let the tests look at a board item from outside: the picture it shows, the clip
// it plays, and how many template copies the scene holds. The tests make items with the fixture's
// Create or CreateWithHealth, then read the item through ItemOf, its visible parts through
// NamesOf, and the board's records through data. What creation reads, such as the level, its
// contract or a tile's lock, is set before the item is made, because the tests expect a new item
// to show the state at its creation.
struct ItemCreation : ::testing::Test, ItemFixture {
    // A missing renderer and a renderer without a sprite both give an empty string, so a lost
    // picture fails the comparison instead of crashing the test.
    static std::string SpriteName(const SpriteRenderer* renderer) {
        return renderer && renderer->sprite ? renderer->sprite->name : std::string();
    }
    // The empty string stands for a missing holder, a holder without an Animation and an animation
    // that has stopped. A clip name therefore means that the clip is running at the moment of the
    // call.
    static std::string PlayingClip(SceneObject* holder) {
        auto* animation = holder ? holder->GetComponent<Animation>() : nullptr;
        return animation && animation->isPlaying() ? animation->currentClipName() : std::string();
    }
    // Searches the whole scene by object name instead of the board's list, so it also finds a copy
    // that was made but not entered on the board. Each comparison adds 1 for a match and 0
    // otherwise.
    int ItemPrefabCopiesInTheScene() {
        int copies = 0;
        Scene::Current()->ForEachObject([&](SceneObject* object) { copies += object->name == "ItemPrefab"; });
        return copies;
    }
    // A contract for `level`: `monster` wanted, `progress` of `quota` done.
    static void SetContract(int level, std::optional<std::string> monster, int progress, int quota) {
        // The three arrays are indexed by the same level and together describe one contract, so
        // they are written together. An empty monster means that the level has no contract.
        GameData* gameData = GameData::Instance();
        gameData->arrayOfContractMonsterTypesForEachLevel.at(level) = std::move(monster);
        gameData->arrayOfContractMonsterKillProgressForEachLevel.at(level) = progress;
        gameData->arrayOfContractMaxNumberOfMonstersForEachLevel.at(level) = quota;
    }
};

TEST_F(ItemCreation, TheNewItemStandsOnItsTileWithEverySettingOfTheCreation) {
    SceneObject* object = Create(3, 4, T::Sword3);
    Item* item = ItemOf(object);
    ItemNamesHolder* names = NamesOf(object);
    // These two stop the test on null, because the lines below read through both pointers.
    ASSERT_NE(item, nullptr);
    ASSERT_NE(names, nullptr);

    EXPECT_EQ(item->column, 3);
    EXPECT_EQ(item->row, 4);
    EXPECT_EQ(item->thisItemType, T::Sword3);
    EXPECT_EQ(item->numberOfTurnsThisItemExists, 0);
    EXPECT_FALSE(item->thisItemFellDown);
    EXPECT_EQ(item->ThisTtemCurrentEffect(), ItemCurrentEffect::NoEffect);
    // The board keeps the item in two records, the list of all items and the lookup by coordinate.
    // Both must name the same object, or code walking one would disagree with code asking the
    // other.
    ASSERT_EQ(data->listOfAllItemObjectsOnTheMap.size(), 1u);
    EXPECT_EQ(data->listOfAllItemObjectsOnTheMap[0].get(), object);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(3, 4), object);

    // On the tile under the items holder, whatever the copy's first position was.
    EXPECT_EQ(object->parent(), itemsHolder);
    // One tile is one unit, and the position is the tile's centre: column 3 gives 3 - 2.5 + 0.5 =
    // 1 and row 4 gives 4 - 3 + 0.5 = 1.5.
    EXPECT_EQ(object->localPosition, Vector3(3 - 2.5f + 0.5f, 4 - 3 + 0.5f, 0));
    EXPECT_EQ(object->localRotation, Quaternion::Identity());

    EXPECT_EQ(SpriteName(names->itemSprite), "Textures/Items/Sword3");
    EXPECT_FALSE(names->undiscoveredTileLockGroup->activeSelf());
    EXPECT_FALSE(names->itemLightningEffectSprite->activeSelf());
    EXPECT_FALSE(names->tileFlashingLayerForPowerActivation->activeSelf());
    EXPECT_FALSE(names->tileDirectionArrowHolder->activeSelf());
    EXPECT_FALSE(names->contractGroupHolder->activeSelf());
    EXPECT_FALSE(names->fireEffectSpriteObject->activeSelf());
    EXPECT_FALSE(names->poisonEffectSpriteObject->activeSelf());

    // The health was generated, so the expected text is built from the item's own value instead of
    // a fixed number.
    std::string number = std::to_string(item->Health());
    EXPECT_EQ(names->healthText->text, number);
    EXPECT_EQ(names->healthTextShadow->text, number);
    EXPECT_EQ(names->healthTextShadow2->text, number);
    // Unlike activeSelf, activeInHierarchy also requires the parents to be active, so this shows
    // that the number can really be seen.
    EXPECT_TRUE(names->healthText->gameObject()->activeInHierarchy());

    // No frame has run since Create, so the appear clip must be started by the creation itself.
    EXPECT_EQ(PlayingClip(names->spriteHolderForScaleAnimation), "ItemAppearScale");
}

TEST_F(ItemCreation, ATakenTileRefusesTheNewItem) {
    SceneObject* coin = Create(1, 1, T::Coin);
    ASSERT_NE(coin, nullptr);
    // Cleared after the coin is in place, so the message checked below can only come from the two
    // refusals.
    Log::Clear();
    EXPECT_EQ(Create(1, 1, T::Sword1), nullptr);
    EXPECT_EQ(CreateWithHealth(1, 1, T::Skeleton2, 4), nullptr);
    EXPECT_TRUE(Log::Contains("ERROR! trying to place item on top of another item"));
    // Both refusals must leave the board's records as they were: one entry in the list, and the
    // coin still found at its coordinate.
    EXPECT_EQ(data->listOfAllItemObjectsOnTheMap.size(), 1u);
    EXPECT_EQ(ItemOf(data->GetItemObjectAtThisCoordinate(1, 1))->thisItemType, T::Coin);
    // Nothing was copied for the refused items.
    EXPECT_EQ(ItemPrefabCopiesInTheScene(), 1);
    // A free tile next to it is fine.
    EXPECT_NE(Create(2, 1, T::Sword1), nullptr);
}

// The stored health is max(given, 0), and the number and its shadow are written from the stored
// value: -5 is kept and shown as 0. A given 0 is a real value and does not fall back to generated
// health.
TEST_F(ItemCreation, GivenHealthReplacesTheGeneratedOneAndNeverGoesBelowZero) {
    struct Case {
        ItemType type;
        int given;
        int stored;
    };
    int column = 0;
    for (const Case& c : {Case{T::Skeleton5, -5, 0}, Case{T::Coin, 17, 17}, Case{T::Sword2, 0, 0}, Case{T::BombBig, 250, 250}}) {
        // Each case gets its own column, since a taken tile would refuse the next item and return
        // null.
        SceneObject* object = CreateWithHealth(column++, 0, c.type, c.given);
        ASSERT_NE(object, nullptr) << ToString(c.type);
        EXPECT_EQ(ItemOf(object)->Health(), c.stored) << ToString(c.type);
        EXPECT_EQ(NamesOf(object)->healthText->text, std::to_string(c.stored));
        EXPECT_EQ(NamesOf(object)->healthTextShadow2->text, std::to_string(c.stored));
    }
}

TEST_F(ItemCreation, TypesThatNeverStandOnTheBoardAreRefusedWithoutLeavingACopy) {
    // The last two values are cast from plain numbers, so the refusal must also cope with a type
    // that is not one of the enum's named board items, including a negative one.
    for (ItemType type : {T::Null, T::NewLevel, T::AchievementItem, T::ContractItem, static_cast<ItemType>(kItemTypeCount),
                          static_cast<ItemType>(-3)}) {
        // Without clearing on each pass, the message of an earlier type would satisfy the check
        // for a later one.
        Log::Clear();
        EXPECT_EQ(Create(0, 0, type), nullptr);
        EXPECT_TRUE(Log::Contains("ERROR! there is no item class for this item type: ")) << static_cast<int>(type);
    }
    // The log still holds the last pass of the loop, which shows that the message ends with the
    // type's number.
    EXPECT_TRUE(Log::Contains("ERROR! there is no item class for this item type: -3"));
    EXPECT_TRUE(data->listOfAllItemObjectsOnTheMap.empty());
    // One frame runs before the count, so a copy whose removal waits for the end of the frame is
    // gone by then. The holder is checked too, as a leftover could hang there.
    Frames(1);
    EXPECT_EQ(ItemPrefabCopiesInTheScene(), 0);
    EXPECT_EQ(itemsHolder->childCount(), 0u);
}

TEST_F(ItemCreation, WithoutTheTemplateNothingIsCreated) {
    // With the registrations gone the template cannot be loaded, so Create must return null, log
    // the path it tried and leave the list empty.
    Assets::ClearRegistrations();
    EXPECT_EQ(Create(0, 0, T::Coin), nullptr);
    EXPECT_TRUE(Log::Contains("ERROR! no object at this path! Prefabs/ItemPrefab"));
    EXPECT_TRUE(data->listOfAllItemObjectsOnTheMap.empty());
}

// ItemType::Null is the answer for "nothing" in both questions asked here: Skeleton2 is no mine,
// and Zombie1 leaves no drop.
TEST_F(ItemCreation, MonsterDropsAndMinesOfTheEdgeCases) {
    SceneObject* exploding = Create(0, 0, T::Skeleton16);
    ASSERT_NE(exploding->GetComponent<SkeletonExploding>(), nullptr);
    // The exploding skeleton's drop is read from the assigned field, while the plain monsters
    // below are asked through GetNextItemTypeForThisType.
    EXPECT_EQ(ItemOf(exploding)->assignedNextItemType, T::Ruby);
    EXPECT_EQ(ItemOf(exploding)->GetBombItemTypeIfThisItemIsAMine(), T::BombCommon);

    SceneObject* stageTwo = Create(1, 0, T::Skeleton2);
    ASSERT_NE(stageTwo->GetComponent<SkeletonCommon>(), nullptr);
    EXPECT_EQ(ItemOf(stageTwo)->GetNextItemTypeForThisType(), T::Coin);
    EXPECT_EQ(ItemOf(stageTwo)->GetBombItemTypeIfThisItemIsAMine(), T::Null);

    SceneObject* common = Create(2, 0, T::SkeletonCommon);
    EXPECT_EQ(ItemOf(common)->GetNextItemTypeForThisType(), T::Bones);

    SceneObject* zombie = Create(3, 0, T::Zombie15);
    ASSERT_NE(zombie->GetComponent<ZombieExploding>(), nullptr);
    EXPECT_EQ(ItemOf(zombie)->GetBombItemTypeIfThisItemIsAMine(), T::BombCommon);
    EXPECT_EQ(ItemOf(Create(4, 0, T::Zombie1))->GetNextItemTypeForThisType(), T::Null);
}

TEST_F(ItemCreation, CannonsAndFlamethrowersFaceUpAndCrystalsPointRight) {
    SceneObject* cannon = Create(0, 0, T::CrystalCannonGold);
    ASSERT_NE(cannon->GetComponent<CrystalCannonGold>(), nullptr);
    // The component is asked for by its own class above and by CrystalCannon here. Both lookups
    // must succeed, as the direction is read through the more general class.
    EXPECT_EQ(cannon->GetComponent<CrystalCannon>()->moveDirection, Direction::UP);
    EXPECT_NEAR(NamesOf(cannon)->itemSprite->gameObject()->localRotation.zDegrees(), 0, 1e-3);

    for (ItemType type : {T::Flamethrower2, T::FlamethrowerCat}) {
        SceneObject* flamethrower = Create(1, 0, type);
        EXPECT_EQ(flamethrower->GetComponent<Flamethrower>()->facingDirection, Direction::UP);
        // Both types use the same tile, so the first must be off the board before the second is
        // created. No frame runs in between, so Remove has to free the tile at once.
        Remove(flamethrower);
    }

    int column = 0;
    for (ItemType type : {T::Crystal, T::Crystal2, T::MovementCatBig, T::MoveRowOrColumnCharacterSpell}) {
        SceneObject* crystal = Create(column++, 3, type);
        auto* component = crystal->GetComponent<Crystal>();
        ASSERT_NE(component, nullptr) << ToString(type);
        EXPECT_EQ(component->moveDirection, Direction::RIGHT);
        // The picture points up when unturned; right is a quarter turn clockwise.
        EXPECT_NEAR(NamesOf(crystal)->itemSprite->gameObject()->localRotation.zDegrees(), -90, 1e-3) << ToString(type);
    }

    // A merge turning the crystal turns its picture with it.
    auto* crystal = data->GetItemObjectAtThisCoordinate(0, 3)->GetComponent<Crystal>();
    // Setting the direction is one step and turning the picture is another. Code that changes
    // moveDirection has to call OrientSpriteAccordingToDirection afterwards.
    crystal->moveDirection = Direction::DOWN;
    crystal->OrientSpriteAccordingToDirection();
    // A half turn can be read as 180 or -180 degrees, and both are the same picture, so the sign
    // is dropped.
    EXPECT_NEAR(std::abs(NamesOf(crystal->gameObject())->itemSprite->gameObject()->localRotation.zDegrees()), 180, 1e-3);
}

TEST_F(ItemCreation, TheVampireHealingIsAPotionWithItsOwnPicture) {
    SceneObject* object = Create(2, 2, T::VampireHealing);
    // The type shares the healing potion's class, so the picture and the colour have to be chosen
    // by item type and not by class.
    ASSERT_NE(object->GetComponent<HealingPotion>(), nullptr);
    EXPECT_EQ(SpriteName(NamesOf(object)->itemSprite), "Textures/Items/VampireHealing");
    EXPECT_EQ(ItemOf(object)->thisItemColor, Color::FromBytes(230, 72, 46));
}

TEST_F(ItemCreation, OnlyACreatedRubyCountsForTheAchievements) {
    AchievementLogic* achievements = AchievementLogic::Instance();
    // The counter lives in a shared instance, so it is set back first and the counts below start
    // from zero.
    achievements->NullifyAllDataAtTheBeginningOfTheLevel();
    Create(0, 0, T::Ruby);
    EXPECT_EQ(achievements->rubiesCreatedInThisBattle, 1);
    SceneObject* big = Create(1, 0, T::RubyBig);
    // The big ruby is built from the same Ruby class but leaves the count at 1, so the count must
    // depend on the item type, not on the class.
    ASSERT_NE(big->GetComponent<Ruby>(), nullptr);
    EXPECT_EQ(achievements->rubiesCreatedInThisBattle, 1);
    // Creation with a given health counts as well, which takes the count from 1 to 2.
    CreateWithHealth(2, 0, T::Ruby, 3);
    EXPECT_EQ(achievements->rubiesCreatedInThisBattle, 2);
    // A refused ruby is not counted.
    Create(2, 0, T::Ruby);
    EXPECT_EQ(achievements->rubiesCreatedInThisBattle, 2);
    Create(3, 0, T::Coin);
    EXPECT_EQ(achievements->rubiesCreatedInThisBattle, 2);
}

TEST_F(ItemCreation, TheContractMarkerShowsOnMonstersOfTheContractType) {
    // The marker is looked up under the current level, so the contract has to be stored at this
    // same index to be found.
    data->currentLevelID = 2;
    SetContract(2, "Zombie3", 4, 5);

    SceneObject* wanted = Create(0, 0, T::Zombie3);
    ItemNamesHolder* names = NamesOf(wanted);
    // With 4 of 5 done the group shows and exactly one of its two icons is on. Reaching 5 of 5
    // swaps them.
    EXPECT_TRUE(names->contractGroupHolder->activeSelf());
    EXPECT_TRUE(names->incompleteContractIcon->activeSelf());
    EXPECT_FALSE(names->completedContractIcon->activeSelf());

    // Once the quota is reached, new monsters of the type show the completed marker.
    SetContract(2, "Zombie3", 5, 5);
    names = NamesOf(Create(1, 0, T::Zombie3));
    EXPECT_TRUE(names->contractGroupHolder->activeSelf());
    EXPECT_TRUE(names->completedContractIcon->activeSelf());
    EXPECT_FALSE(names->incompleteContractIcon->activeSelf());

    // Other monsters, non-monsters of the contract's name, and other levels' contracts show nothing.
    EXPECT_FALSE(NamesOf(Create(2, 0, T::Zombie4))->contractGroupHolder->activeSelf());
    // The stored name matches the created type exactly here, so only the check that the item is a
    // monster keeps the marker hidden.
    SetContract(2, "MushroomDiscovery", 0, 5);
    EXPECT_FALSE(NamesOf(Create(3, 0, T::MushroomDiscovery))->contractGroupHolder->activeSelf());
    // The current level is still 2. Emptying its contract while level 3 asks for the same monster
    // proves that the other level's entry is not used.
    SetContract(2, std::nullopt, 0, 0);
    SetContract(3, "Zombie3", 0, 5);
    EXPECT_FALSE(NamesOf(Create(4, 0, T::Zombie3))->contractGroupHolder->activeSelf());
    // A stored name that is no item type is no contract.
    SetContract(2, "Zombie99", 0, 5);
    EXPECT_FALSE(NamesOf(Create(0, 1, T::Zombie3))->contractGroupHolder->activeSelf());
}

TEST_F(ItemCreation, ALevelWithoutContractDataShowsNoMarker) {
    data->currentLevelID = 57;  // beyond the contract arrays
    SceneObject* object = Create(0, 0, T::Skeleton4);
    // A level outside the arrays must cost the item only its marker: the creation itself still has
    // to succeed.
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(NamesOf(object)->contractGroupHolder->activeSelf());
}

TEST_F(ItemCreation, TheTileAndTheLockArrowsTakeTheLevelsPictures) {
    data->currentLevelID = 4;
    ItemNamesHolder* names = NamesOf(Create(2, 5, T::Mage3));
    EXPECT_EQ(SpriteName(names->tileSpriteObject), "Textures/Tiles/LevelID4/BackgroundTile");
    // All four arrows load the one "Up" picture. They point in different directions because the
    // template turns their objects, so the picture must not be replaced by one already turned.
    for (SpriteRenderer* lock : {names->undiscoveredTileUp, names->undiscoveredTileRight, names->undiscoveredTileDown, names->undiscoveredTileLeft})
        EXPECT_EQ(SpriteName(lock), "Textures/Tiles/LevelID4/UndiscoveredTileLockUp");
}

TEST_F(ItemCreation, AClosedTileDrawsItselfAndHidesItsNumber) {
    data->currentLevelID = 1;
    SceneObject* open = Create(0, 0, T::UndiscoveredTile);
    ItemNamesHolder* names = NamesOf(open);
    ASSERT_NE(open->GetComponent<UndiscoveredTile>(), nullptr);
    EXPECT_EQ(SpriteName(names->itemSprite), "Textures/Tiles/LevelID1/UndiscoveredTile");
    EXPECT_FALSE(names->undiscoveredTileLockGroup->activeSelf());
    // The shadow copies of the number hide with it.
    EXPECT_FALSE(names->healthText->gameObject()->activeSelf());
    EXPECT_FALSE(names->healthTextShadow->gameObject()->activeInHierarchy());
    EXPECT_FALSE(names->healthTextShadow2->gameObject()->activeInHierarchy());

    // The array is indexed column first, then row, matching the Create(3, 2) below. It is set
    // before the creation because that is when the locked picture is chosen.
    data->thisTileIsLockedByEnemyArray[3][2] = true;
    SceneObject* locked = Create(3, 2, T::UndiscoveredTile);
    EXPECT_EQ(SpriteName(NamesOf(locked)->itemSprite), "Textures/Tiles/LevelID1/UndiscoveredTileLocked");
}

TEST_F(ItemCreation, TheAppearAnimationHandsOverToTheIdleLoopOfTheType) {
    SceneObject* coin = Create(0, 0, T::Coin);
    SceneObject* skeleton = Create(1, 0, T::Skeleton2);
    SceneObject* closed = Create(2, 0, T::UndiscoveredTile);
    // The scale is read before any frame runs, so the clip's first sample must already be applied
    // when Create returns. Otherwise the picture could flash at full size.
    EXPECT_EQ(NamesOf(coin)->spriteHolderForScaleAnimation->localScale.x, 0);  // grows from nothing

    // 0.3 s of appearing, then up to 2 s of random delay.
    Frames(160);
    // The frames above must cover 0.3 + 2 = 2.3 s, which over 160 frames needs steps of at least
    // about 0.0144 s. A longer appear clip or delay needs more frames here.
    EXPECT_EQ(NamesOf(coin)->spriteHolderForScaleAnimation->localScale, Vector3(1, 1, 1));
    // The appear clip has to have ended, because the idle loop runs on a different holder and
    // would not stop it.
    EXPECT_EQ(PlayingClip(NamesOf(coin)->spriteHolderForScaleAnimation), "");
    EXPECT_EQ(PlayingClip(NamesOf(coin)->spriteIdleAnimationHolder), "IdleUpAndDown");
    EXPECT_EQ(PlayingClip(NamesOf(skeleton)->spriteIdleAnimationHolder), "IdleBreathing");
    // A closed tile goes through the same appear clip but has no idle loop to hand over to.
    EXPECT_EQ(PlayingClip(NamesOf(closed)->spriteIdleAnimationHolder), "");
}

TEST_F(ItemCreation, TheLayeringPutsTheTileUnderThePictureUnderTheNumber) {
    // A camera is not needed to collect the frame; the order is the drawing order.
    Create(2, 2, T::Coin);
    RenderList frame = app.CollectFrame();
    // Bottom first: each part must be drawn, and after the one before it.
    const char* const bottomToTop[] = {"Tile", "ItemSprite", "HealthTextShadow2", "HealthTextShadow", "HealthText"};
    // Starting at -1 lets the lowest part be the very first command, at index 0.
    int previous = -1;
    for (const char* name : bottomToTop) {
        int index = -1;
        // The loop ends at the first command with the name, because index is then no longer
        // negative. The board holds a single coin, so the parts of two items cannot be mixed up.
        for (size_t i = 0; i < frame.commands.size() && index < 0; ++i)
            if (frame.commands[i].objectName == name) index = static_cast<int>(i);
        ASSERT_GE(index, 0) << name << " is not drawn";
        EXPECT_GT(index, previous) << name << " is drawn below the part before it";
        previous = index;
    }
}

TEST_F(ItemCreation, TheSharedReceiveRuleDealsAtMostTheMonstersHealth) {
    auto* monster = Create(2, 2, T::Skeleton3)->GetComponent<EnemyItem>();
    // A fixed health makes the two blows exact. The first deals min(3, 5) = 3 and leaves 2; the
    // second deals min(9, 2) = 2, so the surplus of 7 is not reported as damage.
    monster->SetHealth(5);
    EXPECT_EQ(monster->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(T::Sword1, 3, {0, 1}, DamageType::Sword), 3);
    EXPECT_EQ(monster->Health(), 2);
    EXPECT_EQ(monster->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(T::Sword1, 9, {0, 1}, DamageType::Sword), 2);
    // The dead skeleton left its drop on the tile.
    Item* drop = data->GetItemAtThisCoordinate(2, 2);
    // The tile is looked up again because the monster's death puts another item there. From this
    // point the monster pointer should not be used.
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->thisItemType, T::Coin);
}

TEST_F(ItemCreation, WeaponsNameTheirDamageTypeAndLightningDoublesOnItsFavourites) {
    struct Case {
        ItemType weapon;
        DamageType damage;
    };
    int column = 0;
    for (const Case& c : {Case{T::Sword4, DamageType::Sword}, Case{T::Club2, DamageType::Sword}, Case{T::Scythe3, DamageType::Sword},
                          Case{T::ScytheCat, DamageType::Sword}, Case{T::FireWand2, DamageType::Fire},
                          Case{T::FireWandLightning, DamageType::Fire}, Case{T::LightningSpell2, DamageType::Electricity},
                          Case{T::LighntingSpellSkeletons, DamageType::Electricity}, Case{T::CharacterLightning, DamageType::Electricity},
                          Case{T::PoisonBottleSmall, DamageType::Sword}}) {
        // Ten weapons fill rows 0 and 1, five to a row: the eighth, with column at 7, lands on
        // column 2 of row 1. That keeps rows 4 and 5 free for the spells below.
        auto* weapon = Create(column % 5, column / 5, c.weapon)->GetComponent<WeaponItem>();
        ++column;
        ASSERT_NE(weapon, nullptr) << ToString(c.weapon);
        EXPECT_EQ(weapon->GetDamageTypeOfThisWeapon(), c.damage) << ToString(c.weapon);
    }

    // The attack is the smaller of the spell's 3 and the target's health, doubled on a favoured
    // target. Skeleton5 gives min(3, 10) * 2 = 6 and the weak one min(3, 2) * 2 = 4. The exploding
    // skeleton is not favoured and gives min(3, 4) = 3, and a null target gives 0.
    auto* spell = CreateWithHealth(0, 4, T::LighntingSpellSkeletons, 3)->GetComponent<LightningSpell>();
    SceneObject* skeleton = CreateWithHealth(1, 4, T::Skeleton5, 10);
    SceneObject* exploding = CreateWithHealth(2, 4, T::Skeleton16, 4);
    SceneObject* weak = CreateWithHealth(3, 4, T::Skeleton6, 2);
    SceneObject* mushroom = CreateWithHealth(4, 4, T::Mushroom2, 10);
    EXPECT_EQ(spell->GetAttackValue(skeleton), 6);
    EXPECT_EQ(spell->GetAttackValue(exploding), 3);
    EXPECT_EQ(spell->GetAttackValue(weak), 4);
    EXPECT_EQ(spell->GetAttackValue(mushroom), 3);
    EXPECT_EQ(spell->GetAttackValue(nullptr), 0);
    // The mushroom spell turns the favour round: the mushroom now takes 6 and the skeleton 3.
    auto* mushroomSpell = CreateWithHealth(0, 5, T::LightningSpellMushroom, 3)->GetComponent<LightningSpell>();
    EXPECT_EQ(mushroomSpell->GetAttackValue(mushroom), 6);
    EXPECT_EQ(mushroomSpell->GetAttackValue(skeleton), 3);
}

TEST_F(ItemCreation, BoxLootComesFromTheBoxTables) {
    // Both boxes hold 7, a value outside the small ranges below, so loot with health 7 can be
    // recognised as taking over the box's own health.
    auto* box = CreateWithHealth(0, 0, T::Box, 7)->GetComponent<Box>();
    auto* goldBox = CreateWithHealth(1, 0, T::BoxGold, 7)->GetComponent<Box>();
    std::set<ItemType> boxLoot, goldLoot;
    // The draws are random, so there must be enough of them to meet each kind of loot. A kind with
    // a chance of one in twenty would be missed by all 400 draws about once in a billion runs.
    for (int draw = 0; draw < 400; ++draw) {
        NewItemData loot = box->GetRandomItemData();
        boxLoot.insert(loot.newItemType);
        switch (loot.newItemType) {
            case T::Coin: case T::FireWand1: case T::Ruby:
                EXPECT_GE(loot.newItemHealth, 1);
                EXPECT_LE(loot.newItemHealth, 2);
                break;
            case T::WoodenClub1: EXPECT_EQ(loot.newItemHealth, 7); break;
            // An unexpected type is reported by name at the draw where it appears, together with
            // its box.
            default: ADD_FAILURE() << "box loot " << ToString(loot.newItemType);
        }
        NewItemData gold = goldBox->GetRandomItemData();
        goldLoot.insert(gold.newItemType);
        switch (gold.newItemType) {
            case T::HealingPotion: case T::CopySpell: EXPECT_EQ(gold.newItemHealth, 7); break;
            case T::BloodBones: EXPECT_EQ(gold.newItemHealth, 1); break;
            case T::Ruby:
                EXPECT_GE(gold.newItemHealth, 2);
                EXPECT_LE(gold.newItemHealth, 5);
                break;
            default: ADD_FAILURE() << "gold box loot " << ToString(gold.newItemType);
        }
    }
    // Comparing whole sets works both ways: an extra type fails, and so does a table entry that
    // was not drawn.
    EXPECT_EQ(boxLoot, (std::set<ItemType>{T::Coin, T::WoodenClub1, T::FireWand1, T::Ruby}));
    EXPECT_EQ(goldLoot, (std::set<ItemType>{T::HealingPotion, T::CopySpell, T::BloodBones, T::Ruby}));
}
}  // namespace
