/*
 * Chooses the item type for a newly opened tile from a table of cumulative limits for the current
 * level, and lists each level's basic ingredients and monsters. A draw reads the level from
 * BattleData, takes one random number and walks that level's table; TypeForThisLevelAndNumber uses
 * the same tables with a number supplied by the caller. The ingredient and monster lists are
 * written out separately, so changing a table does not change them. Two install calls connect the
 * generator to the recipe ranking and to the closed tiles, and both look the instance up at each
 * use.
 */
#include "game/battle/TypeAndDifficultyGen.h"

#include <utility>

#include "engine/Random.h"
#include "game/alchemy/LevelBasicTypes.h"
#include "game/battle/BattleData.h"

namespace {
using Thresholds = std::vector<std::pair<float, ItemType>>;

// The first threshold that r is below gives the type; at or above the last, the last type.
ItemType Walk(const Thresholds& thresholds, ItemType last, float r) {
    // The limits are running totals and must ascend, since a limit lower than one before it could
    // never match.
    for (const auto& [limit, type] : thresholds)
        if (r < limit) return type;
    // The last type takes the remaining range, including r of exactly 1, so each number yields a
    // type.
    return last;
}

// Each type's share is its limit minus the previous one: Zombie1 has 0.4 - 0.3 = 0.1 and Coin has
// the final 0.15. For r = 0.45 the walk passes 0.3 and 0.4 and stops at 0.5, giving Zombie4.
ItemType Level0(float r) {
    return Walk({{0.3f, ItemType::SkeletonCommon}, {0.4f, ItemType::Zombie1}, {0.5f, ItemType::Zombie4},
                 {0.65f, ItemType::HealingPotion}, {0.85f, ItemType::Sword1}},
                ItemType::Coin, r);
}
// Levels 1 to 4 share one layout: half monsters, then 0.15 potion, 0.2 weapon and 0.15 coin.
ItemType Level1(float r) {
    return Walk({{0.25f, ItemType::Mushroom1}, {0.5f, ItemType::Gellyfish1}, {0.65f, ItemType::HealingPotion}, {0.85f, ItemType::Sword2}},
                ItemType::Coin, r);
}
ItemType Level2(float r) {
    return Walk({{0.25f, ItemType::IronKnight1}, {0.5f, ItemType::Mage1}, {0.65f, ItemType::HealingPotion}, {0.85f, ItemType::Scythe1}},
                ItemType::Coin, r);
}
ItemType Level3(float r) {
    // The monsters' half is split unevenly here, 0.2 to FireElement1 and 0.3 to Tree1.
    return Walk({{0.2f, ItemType::FireElement1}, {0.5f, ItemType::Tree1}, {0.65f, ItemType::HealingPotion}, {0.85f, ItemType::WoodenClub1}},
                ItemType::Coin, r);
}
ItemType Level4(float r) {
    return Walk({{0.25f, ItemType::StoneMonster1}, {0.5f, ItemType::CrystalMonster1}, {0.65f, ItemType::HealingPotion},
                 {0.85f, ItemType::StoneHammer1}},
                ItemType::Coin, r);
}
}  // namespace

// Repeatable for a given r, as no random number is drawn. An unknown level uses level 0's table,
// and this switch must stay in step with the one in GetRandomTypeForTheNewItem.
ItemType TypeAndDifficultyGen::TypeForThisLevelAndNumber(int32_t levelID, float r) {
    switch (levelID) {
        case 1: return Level1(r);
        case 2: return Level2(r);
        case 3: return Level3(r);
        case 4: return Level4(r);
        case 5:
        case 6: return ItemType::Coin;
        default: return Level0(r);
    }
}

ItemType TypeAndDifficultyGen::GetRandomTypeForTheNewItem() {
    BattleData* data = BattleData::Instance();
    // Without battle data the level counts as 0, so a caller still gets an item.
    switch (data ? data->currentLevelID : 0) {
        case 1: return GetRandomTypeForLevelID1();
        case 2: return GetRandomTypeForLevelID2();
        case 3: return GetRandomTypeForLevelID3();
        case 4: return GetRandomTypeForLevelID4();
        case 5: return GetRandomTypeForLevelID5();
        case 6: return GetRandomTypeForLevelID6();
        default: return GetRandomTypeForLevelID0();
    }
}

ItemType TypeAndDifficultyGen::GetRandomTypeForLevelID0() { return Level0(Random::value()); }
ItemType TypeAndDifficultyGen::GetRandomTypeForLevelID1() { return Level1(Random::value()); }
ItemType TypeAndDifficultyGen::GetRandomTypeForLevelID2() { return Level2(Random::value()); }
ItemType TypeAndDifficultyGen::GetRandomTypeForLevelID3() { return Level3(Random::value()); }
ItemType TypeAndDifficultyGen::GetRandomTypeForLevelID4() { return Level4(Random::value()); }
// Levels 5 and 6 give only coins and draw no number.
ItemType TypeAndDifficultyGen::GetRandomTypeForLevelID5() { return ItemType::Coin; }
ItemType TypeAndDifficultyGen::GetRandomTypeForLevelID6() { return ItemType::Coin; }

// An empty list and no list mean different things: levels 5 and 6 are known but have no basic
// types, while an unknown level gives nullopt. The lists also hold ingredients that the tables
// never draw, such as Bones.
std::optional<std::vector<ItemType>> TypeAndDifficultyGen::GetListOfBasicTypesForThisLevel(int32_t levelID) {
    using T = ItemType;
    switch (levelID) {
        case 0: return std::vector<T>{T::SkeletonCommon, T::Zombie1, T::HealingPotion, T::Sword1, T::Coin, T::Bones};
        case 1: return std::vector<T>{T::Mushroom1, T::Gellyfish1, T::PoisonDrop, T::WaterDrop};
        case 2: return std::vector<T>{T::IronKnight1, T::Mage1, T::Iron, T::Rope, T::Scythe1};
        case 3: return std::vector<T>{T::FireElement1, T::Tree1, T::WoodenClub1, T::Branch, T::Embers};
        case 4: return std::vector<T>{T::StoneMonster1, T::CrystalMonster1, T::Stone, T::Crystal, T::StoneHammer1};
        case 5:
        case 6: return std::vector<T>{};
        default: return std::nullopt;
    }
}

// Levels 5 and 6 repeat level 4's monsters, although their basic type lists are empty and their
// tiles give only coins.
std::optional<std::vector<ItemType>> TypeAndDifficultyGen::GetListOfBasicMonstersForThisLevel(int32_t levelID) {
    using T = ItemType;
    switch (levelID) {
        case 0: return std::vector<T>{T::SkeletonCommon, T::Zombie1};
        case 1: return std::vector<T>{T::Mushroom1, T::Gellyfish1};
        case 2: return std::vector<T>{T::IronKnight1, T::Mage1};
        case 3: return std::vector<T>{T::FireElement1, T::Tree1};
        case 4:
        case 5:
        case 6: return std::vector<T>{T::StoneMonster1, T::CrystalMonster1};
        default: return std::nullopt;
    }
}

namespace {
// The recipe table below ranks its recipes by the levels' basic types.
class GeneratorBasicTypes final : public LevelBasicTypes {
public:
    bool GeneratorIsAvailable() const override { return TypeAndDifficultyGen::Instance() != nullptr; }
    std::optional<std::vector<ItemType>> BasicTypesOfThisLevel(int32_t levelID) const override {
        // Fetched on each call, so the adapter can be installed before the generator exists and
        // gives nullopt while there is none.
        TypeAndDifficultyGen* generator = TypeAndDifficultyGen::Instance();
        return generator ? generator->GetListOfBasicTypesForThisLevel(levelID) : std::nullopt;
    }
};

// Install receives this object's address, so it has static lifetime; it holds no state of its own.
const GeneratorBasicTypes generatorBasicTypes;
}  // namespace

void TypeAndDifficultyGen::InstallAsLevelBasicTypes() { LevelBasicTypes::Install(&generatorBasicTypes); }

namespace {
// Handing over a function instead of a pointer means a replaced generator is picked up at the next
// lookup.
NewItemTypes* FindTypeAndDifficultyGen() { return TypeAndDifficultyGen::Instance(); }
}  // namespace

void TypeAndDifficultyGen::InstallAsNewItemTypes() { NewItemTypes::SetFinder(&FindTypeAndDifficultyGen); }
