#pragma once
// Everything the game knows about the player between battles (the player record, saved in three
// copies) and the catalogue tables that the progression screens read (rebuilt at every start).
// Other parts of the game read and write the fields directly.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/progression/Array2D.h"
#include "game/progression/SerializedGameData.h"

class GameData : public SingletonMono<GameData> {
public:
    // ---- the player record, saved, in file order ----
    std::string gameVersion;
    int64_t goldInPosession = 0;
    int64_t totalGoldEarned = 0;
    int64_t gemsInPosession = 0;
    int64_t totalGemsEarned = 0;
    int64_t goldGeneratedInMainMenu = 1;
    bool firstLaunch = false;
    float soundLevelFromZeroToOne = 0.7f;
    float musicLevelFromZeroToOne = 0.4f;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    int32_t languageID = 10;
    bool languageWasChangedInMenuBefore = false;
    int32_t quality = 3;
    bool shouldShowTutorial = true;
    bool playerHasUsedLongPressOnACard = false;
    bool playerHasUsedSwipeCardByDraggingIt = false;
    bool playerPressedMenuInfoButton = false;
    bool shouldShowPleaseratePanel = true;
    std::vector<std::string> listOfUnlockedAlchemyRecipes;
    std::vector<std::optional<std::string>> arrayOfContractMonsterTypesForEachLevel;  // null: no contract yet
    std::vector<int32_t> arrayOfContractMaxNumberOfMonstersForEachLevel;
    std::vector<int32_t> arrayOfContractMonsterKillProgressForEachLevel;
    std::vector<int32_t> rewardForCurrentContract;
    std::vector<bool> characterUnlocked;
    std::vector<int32_t> characterLevel;
    std::vector<int32_t> characterActiveSkin;
    Array2D<bool> characterSkinUnlocked;
    int32_t characterSelected = 0;
    int32_t IDofCharacterThatIsActiveInCharacterMenu = 0;
    std::vector<int32_t> characterHighScore;
    std::vector<bool> powerUnlocked;
    std::vector<bool> powerIsSelected;
    int32_t IDofPowerThatIsActiveInPowerMenu = 0;
    std::vector<int32_t> powerLevels;
    std::vector<int32_t> levelHighScore;
    std::vector<bool> levelIsUnlocked;
    bool generalBool1 = false;
    bool generalBool2 = false;
    bool generalBool3 = false;
    std::vector<bool> generalBoolArray;
    int32_t generalInt1 = 0;
    int32_t generalInt2 = 0;
    int32_t generalInt3 = 0;
    std::vector<int32_t> generalIntArray;
    float generalFloat1 = 0;
    float generalFloat2 = 0;
    float generalFloat3 = 0;
    std::vector<float> generalFloatArray;
    float secondsPlayedSinceFirstLaunch = 0;
    int64_t gameLaunches = 0;
    std::vector<bool> achievementUnlocked;
    std::vector<int32_t> achievementProgress;

    // ---- catalogue tables, not saved; [ID, level] ----
    Array2D<int32_t> characterHealthValueDependingOnLevel;                          // [20, 15]
    Array2D<int32_t> characterRecipeStrengthDependingOnLevel;                       // [20, 15]
    std::vector<int32_t> characterMaxLevel;                                         // [20]
    Array2D<int32_t> priceInGoldToUpgradeThisCharacterFromCurrentLevelToNextLevel;  // [20, 15]
    std::vector<int32_t> scoreToUnlockCharacter;                                    // [20]
    std::vector<int32_t> levelToUnlockCharacter;                                    // [20]
    std::vector<int32_t> scoreToUnlockPower;                                        // [20]
    std::vector<int32_t> levelToUnlockPower;                                        // [20]
    Array2D<int32_t> powerStrengthBasedOnPowerLevel;                                // [20, 10]
    Array2D<int32_t> powerReloadBasedOnPowerLevel;                                  // [20, 10]
    Array2D<int32_t> priceInGoldToUpgradeThisPowerFromCurrentLevelToNextLevel;      // [20, 10]
    std::vector<int32_t> powerMaxLevel;                                             // [20]
    std::vector<int32_t> scoreToUnlockLevel;                                        // [60]
    std::vector<int32_t> levelToUnlockThisLevel;                                    // [60]

    // Runs the initialisation sequence once: language from the system, catalogue tables, the
    // first readable save copy (or the defaults), then the version check.
    void Initiate();

    // Write copy 1, 2 or 3 of the player record. A failure is logged and gives false; the copy on
    // disk then stays as it was.
    bool SaveGameData1();
    bool SaveGameData2();
    bool SaveGameData3();

    // Replaces the whole player record with a new player's (the language taken from the system
    // again); does not save.
    void SetDefaultValues();
    // Loads the first readable copy (all three are tried) or applies the defaults.
    void TryToLoadData();

    SerializedGameData GetSerializedCopyOfGameData() const;
    void CopyDataFromSerializedData(const SerializedGameData& data);

    void SetHardcodedValues();
    void SetLanguageToSystem();

    // Parts of the defaults.
    void SetDefaultAlchemyRecipes();
    void SetDefaultContractData();
    void SetDefaultGeneralData();
    void SetDefaultMenuData();
    void SetDefaultMiscStatisticsDataAndAchievements();

protected:
    // The sequence also runs when the component is created.
    void Awake() override;

private:
    bool SaveCopy(int copy, const char* failureLine);

    bool isinitiated = false;
};
