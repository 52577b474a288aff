#include "game/progression/GameDataCatalogues.h"

#include "game/progression/GameData.h"
#include "game/progression/GameDataDefaults.h"

// The catalogue tables get their shapes here, zero-filled; the character, power and level
// catalogues replace this file with the values they hold.
void GameDataCatalogues::SetCharacterHardcodedValues(GameData& data) {
    using D = GameDataDefaults;
    data.characterHealthValueDependingOnLevel = Array2D<int32_t>(D::kCharacterCount, D::kCharacterLevelCount);
    data.characterRecipeStrengthDependingOnLevel =
        Array2D<int32_t>(D::kCharacterCount, D::kCharacterLevelCount);
    data.priceInGoldToUpgradeThisCharacterFromCurrentLevelToNextLevel =
        Array2D<int32_t>(D::kCharacterCount, D::kCharacterLevelCount);
    data.characterMaxLevel.assign(D::kCharacterCount, 0);
    data.scoreToUnlockCharacter.assign(D::kCharacterCount, 0);
    data.levelToUnlockCharacter.assign(D::kCharacterCount, 0);
}

void GameDataCatalogues::SetPowerHardcodedValues(GameData& data) {
    using D = GameDataDefaults;
    data.scoreToUnlockPower.assign(D::kPowerCount, 0);
    data.levelToUnlockPower.assign(D::kPowerCount, 0);
    data.powerStrengthBasedOnPowerLevel = Array2D<int32_t>(D::kPowerCount, D::kPowerLevelCount);
    data.powerReloadBasedOnPowerLevel = Array2D<int32_t>(D::kPowerCount, D::kPowerLevelCount);
    data.priceInGoldToUpgradeThisPowerFromCurrentLevelToNextLevel =
        Array2D<int32_t>(D::kPowerCount, D::kPowerLevelCount);
    data.powerMaxLevel.assign(D::kPowerCount, 0);
}

void GameDataCatalogues::SetLevelHardcodedValues(GameData& data) {
    data.scoreToUnlockLevel.assign(GameDataDefaults::kLevelCount, 0);
    data.levelToUnlockThisLevel.assign(GameDataDefaults::kLevelCount, 0);
}
