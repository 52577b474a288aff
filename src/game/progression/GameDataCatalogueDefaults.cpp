// A new player's character, power and level data, as the player record's defaults give it.
#include "game/progression/GameData.h"
#include "game/progression/GameDataCatalogues.h"
#include "game/progression/GameDataDefaults.h"

void GameDataCatalogues::SetCharacterDefaultValues(GameData& data) {
    using D = GameDataDefaults;
    data.characterSelected = 0;
    data.IDofCharacterThatIsActiveInCharacterMenu = 0;
    data.characterUnlocked = D::FirstOnly(D::kCharacterCount);
    data.characterActiveSkin.assign(D::kCharacterCount, 0);
    data.characterLevel.assign(D::kCharacterCount, 0);
    data.characterSkinUnlocked = D::CharacterSkinUnlocked();
    data.characterHighScore.assign(D::kCharacterCount, 0);
}

void GameDataCatalogues::SetPowerDefaultValues(GameData& data) {
    using D = GameDataDefaults;
    data.powerUnlocked = D::FirstOnly(D::kPowerCount);
    data.IDofPowerThatIsActiveInPowerMenu = 0;
    data.powerIsSelected = D::FirstOnly(D::kPowerCount);
    data.powerLevels.assign(D::kPowerCount, 0);
}

void GameDataCatalogues::SetLevelDefaultValues(GameData& data) {
    using D = GameDataDefaults;
    data.levelHighScore.assign(D::kLevelCount, 0);
    data.levelIsUnlocked = D::FirstOnly(D::kLevelCount);
}
