/*
 * Checks that item type names and their numeric values map onto each other. Fixed anchor pairs pin
 * positions in the list, and a walk over every value shows that no name is missing or used twice.
 * An entry inserted in the middle moves the later ones, which the anchors behind it catch while
 * the round trip can still pass.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/ItemType.h"

namespace {
TEST(ItemTypeNames, ValuesSitWhereTheListPutsThem) {
    struct Case {
        const char* name;
        int value;
    };
    const Case anchors[] = {{"Null", 0},          {"UndiscoveredTile", 4},   {"SkeletonCommon", 5},  {"Skeleton16", 20},
                            {"Zombie15", 35},     {"MushroomDiscovery", 88}, {"Gellyfish1", 90},     {"CrystalMonster12", 153},
                            {"Sword1", 161},      {"LighntingSpellSkeletons", 285}, {"Coin", 304}, {"CrystalCannonLightning", 342},
                            {"DiscoverySpell", 343}, {"CharacterGoldBomb", 348}};
    for (const Case& c : anchors) {
        auto type = ItemTypeFromName(c.name);
        ASSERT_TRUE(type) << c.name;
        EXPECT_EQ(static_cast<int>(*type), c.value) << c.name;
    }
}

TEST(ItemTypeNames, EveryValueHasOneNameBothWays) {
    std::set<std::string> seen;
    for (int value = 0; value < kItemTypeCount; ++value) {
        auto type = static_cast<ItemType>(value);
        std::string name(ItemTypeName(type));
        ASSERT_FALSE(name.empty()) << value;
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        EXPECT_EQ(ItemTypeFromName(name), type);
    }
    // The first value past the end and a negative one must both give an empty name, so a bad value
    // can be recognised.
    EXPECT_EQ(ItemTypeName(static_cast<ItemType>(kItemTypeCount)), "");
    EXPECT_EQ(ItemTypeName(static_cast<ItemType>(-1)), "");
    EXPECT_FALSE(ItemTypeFromName("sword1"));  // names are exact
    EXPECT_FALSE(ItemTypeFromName(""));
}
}  // namespace
