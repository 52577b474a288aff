#pragma once
// The basic item types of each level, which the recipe table ranks its recipes by. They belong to
// the level generator, above the recipe table, which answers (TypeAndDifficultyGen::
// InstallAsLevelBasicTypes, by InstallGameServices). Until then, and once the generator is gone,
// the recipe table knows no basic types.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/ItemType.h"

class LevelBasicTypes {
public:
    virtual ~LevelBasicTypes() = default;

    virtual bool GeneratorIsAvailable() const = 0;
    // The level's basic types; none for a level the generator does not know.
    virtual std::optional<std::vector<ItemType>> BasicTypesOfThisLevel(int32_t levelID) const = 0;

    static const LevelBasicTypes* Installed();
    static void Install(const LevelBasicTypes* table);
};
