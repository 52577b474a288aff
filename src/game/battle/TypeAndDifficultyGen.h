#pragma once
// What a closed tile turns into when it opens, per level, and each level's basic ingredients.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"
#include "game/items/NewItemTypes.h"

class TypeAndDifficultyGen : public SingletonMono<TypeAndDifficultyGen>, public NewItemTypes {
public:
    // Makes this the levels' basic types the recipe table below ranks by (LevelBasicTypes);
    // done when the scene is built (InstallGameServices).
    static void InstallAsLevelBasicTypes();
    // Makes this what closed tiles draw their items from (NewItemTypes); done there too.
    static void InstallAsNewItemTypes();

    // For the level being played (BattleData.currentLevelID).
    ItemType GetRandomTypeForTheNewItem() override;
    ItemType GetRandomTypeForLevelID0();
    ItemType GetRandomTypeForLevelID1();
    ItemType GetRandomTypeForLevelID2();
    ItemType GetRandomTypeForLevelID3();
    ItemType GetRandomTypeForLevelID4();
    ItemType GetRandomTypeForLevelID5();
    ItemType GetRandomTypeForLevelID6();
    // Nothing for a level outside 0 to 6. Each call builds a new list.
    std::optional<std::vector<ItemType>> GetListOfBasicTypesForThisLevel(int32_t levelID);
    std::optional<std::vector<ItemType>> GetListOfBasicMonstersForThisLevel(int32_t levelID);

    // The type a level's table gives for the number r in [0, 1].
    static ItemType TypeForThisLevelAndNumber(int32_t levelID, float r);
};
