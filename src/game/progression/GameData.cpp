#include "game/progression/GameData.h"

#include <exception>

#include "engine/Log.h"
#include "game/progression/GameDataCatalogues.h"
#include "game/progression/GameDataDefaults.h"
#include "game/progression/GameDataPlatform.h"
#include "game/progression/SaveFiles.h"
#include "game/progression/SystemLanguage.h"

void GameData::Awake() {
    Initiate();
}

void GameData::Initiate() {
    if (isinitiated) return;
    SetLanguageToSystem();
    SetHardcodedValues();
    TryToLoadData();
    const std::string& version = GameDataPlatform::Current().versionText;
    if (gameVersion != version) gameVersion = version;
    isinitiated = true;
}

void GameData::SetHardcodedValues() {
    GameDataCatalogues::SetCharacterHardcodedValues(*this);
    GameDataCatalogues::SetPowerHardcodedValues(*this);
    GameDataCatalogues::SetLevelHardcodedValues(*this);
}

void GameData::SetLanguageToSystem() {
    languageID = SystemLanguage::kEnglish;
    languageID = SystemLanguage::LanguageID(GameDataPlatform::Current().environment);
}

// ---- loading and saving ----

void GameData::TryToLoadData() {
    const GameDataPlatform& platform = GameDataPlatform::Current();
    SaveFiles::LoadResult result;
    try {
        result = SaveFiles::LoadFirstReadable(platform.persistentDataPath, platform.applicationDataPath,
                                              platform.FileSystem());
    } catch (const std::exception& failure) {
        result = SaveFiles::LoadResult{};
        result.errors[0] = failure.what();
    }
    if (result.copyUsed == 1) {
        Log::Write("Game save file 1 load successfull");
    } else {
        Log::Write("Error loading main game save file");
        Log::Write("WARNING! game save file 1: " + result.errors[0]);
    }
    if (result.copyUsed != 0)
        CopyDataFromSerializedData(result.record);
    else
        SetDefaultValues();
}

bool GameData::SaveCopy(int copy, const char* failureLine) {
    const GameDataPlatform& platform = GameDataPlatform::Current();
    std::string error;
    try {
        const std::string path =
            SaveFiles::PathOfCopy(copy, platform.persistentDataPath, platform.applicationDataPath);
        if (SaveFiles::SaveCopy(path, GetSerializedCopyOfGameData(), error, platform.FileSystem()))
            return true;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    Log::Write(failureLine);
    Log::Write("WARNING! save file " + std::to_string(copy) + ": " + error);
    return false;
}

bool GameData::SaveGameData1() {
    return SaveCopy(1, "ERROR: saving first save file was not successfull");
}
bool GameData::SaveGameData2() {
    return SaveCopy(2, "ERROR: saving second file was not successfull");
}
bool GameData::SaveGameData3() {
    return SaveCopy(3, "ERROR: saving third file was not successfull");
}

// ---- defaults ----

void GameData::SetDefaultValues() {
    Log::Write("setting default values");
    gameVersion = GameDataPlatform::Current().versionText;
    GameDataCatalogues::SetCharacterDefaultValues(*this);
    GameDataCatalogues::SetPowerDefaultValues(*this);
    GameDataCatalogues::SetLevelDefaultValues(*this);
    SetDefaultAlchemyRecipes();
    SetDefaultContractData();
    SetDefaultGeneralData();
    SetDefaultMenuData();
    SetDefaultMiscStatisticsDataAndAchievements();
    SetLanguageToSystem();
}

void GameData::SetDefaultAlchemyRecipes() {
    listOfUnlockedAlchemyRecipes.clear();
}

void GameData::SetDefaultContractData() {
    const size_t count = GameDataDefaults::kContractCount;
    arrayOfContractMonsterTypesForEachLevel.assign(count, std::nullopt);
    arrayOfContractMaxNumberOfMonstersForEachLevel.assign(count, 0);
    arrayOfContractMonsterKillProgressForEachLevel.assign(count, 0);
    rewardForCurrentContract.assign(count, 0);
}

void GameData::SetDefaultGeneralData() {
    goldInPosession = 0;
    totalGoldEarned = 0;
    gemsInPosession = 0;
    totalGemsEarned = 0;
    goldGeneratedInMainMenu = 1;
}

void GameData::SetDefaultMenuData() {
    firstLaunch = false;
    languageWasChangedInMenuBefore = false;
    quality = 3;
    shouldShowTutorial = true;
    playerHasUsedLongPressOnACard = false;
    playerHasUsedSwipeCardByDraggingIt = false;
    playerPressedMenuInfoButton = false;
    soundLevelFromZeroToOne = 0.7f;
    musicLevelFromZeroToOne = 0.4f;
    effectsVolume = 1.0f;
    musicVolume = 1.0f;
    shouldShowPleaseratePanel = true;
}

void GameData::SetDefaultMiscStatisticsDataAndAchievements() {
    const size_t general = GameDataDefaults::kGeneralArrayLength;
    generalBool1 = generalBool2 = generalBool3 = false;
    generalInt1 = generalInt2 = generalInt3 = 0;
    generalFloat1 = generalFloat2 = generalFloat3 = 0;
    generalBoolArray.assign(general, false);
    generalIntArray.assign(general, 0);
    generalFloatArray.assign(general, 0.0f);
    secondsPlayedSinceFirstLaunch = 0;
    gameLaunches = 0;
    achievementUnlocked.assign(GameDataDefaults::kAchievementCount, false);
    achievementProgress.assign(GameDataDefaults::kAchievementCount, 0);
}

// ---- the record ----

SerializedGameData GameData::GetSerializedCopyOfGameData() const {
    SerializedGameData d;
    d.gameVersion = gameVersion;
    d.goldInPosession = goldInPosession;
    d.totalGoldEarned = totalGoldEarned;
    d.gemsInPosession = gemsInPosession;
    d.totalGemsEarned = totalGemsEarned;
    d.goldGeneratedInMainMenu = goldGeneratedInMainMenu;
    d.firstLaunch = firstLaunch;
    d.soundLevelFromZeroToOne = soundLevelFromZeroToOne;
    d.musicLevelFromZeroToOne = musicLevelFromZeroToOne;
    d.effectsVolume = effectsVolume;
    d.musicVolume = musicVolume;
    d.languageID = languageID;
    d.languageWasChangedInMenuBefore = languageWasChangedInMenuBefore;
    d.quality = quality;
    d.shouldShowTutorial = shouldShowTutorial;
    d.playerHasUsedLongPressOnACard = playerHasUsedLongPressOnACard;
    d.playerHasUsedSwipeCardByDraggingIt = playerHasUsedSwipeCardByDraggingIt;
    d.playerPressedMenuInfoButton = playerPressedMenuInfoButton;
    d.shouldShowPleaseratePanel = shouldShowPleaseratePanel;
    d.listOfUnlockedAlchemyRecipes = listOfUnlockedAlchemyRecipes;
    d.arrayOfContractMonsterTypesForEachLevel = arrayOfContractMonsterTypesForEachLevel;
    d.arrayOfContractMaxNumberOfMonstersForEachLevel = arrayOfContractMaxNumberOfMonstersForEachLevel;
    d.arrayOfContractMonsterKillProgressForEachLevel = arrayOfContractMonsterKillProgressForEachLevel;
    d.rewardForCurrentContract = rewardForCurrentContract;
    d.characterUnlocked = characterUnlocked;
    d.characterLevel = characterLevel;
    d.characterActiveSkin = characterActiveSkin;
    d.characterSkinUnlocked = characterSkinUnlocked;
    d.characterSelected = characterSelected;
    d.IDofCharacterThatIsActiveInCharacterMenu = IDofCharacterThatIsActiveInCharacterMenu;
    d.characterHighScore = characterHighScore;
    d.powerUnlocked = powerUnlocked;
    d.powerIsSelected = powerIsSelected;
    d.IDofPowerThatIsActiveInPowerMenu = IDofPowerThatIsActiveInPowerMenu;
    d.powerLevels = powerLevels;
    d.levelHighScore = levelHighScore;
    d.levelIsUnlocked = levelIsUnlocked;
    d.generalBool1 = generalBool1;
    d.generalBool2 = generalBool2;
    d.generalBool3 = generalBool3;
    d.generalBoolArray = generalBoolArray;
    d.generalInt1 = generalInt1;
    d.generalInt2 = generalInt2;
    d.generalInt3 = generalInt3;
    d.generalIntArray = generalIntArray;
    d.generalFloat1 = generalFloat1;
    d.generalFloat2 = generalFloat2;
    d.generalFloat3 = generalFloat3;
    d.generalFloatArray = generalFloatArray;
    d.secondsPlayedSinceFirstLaunch = secondsPlayedSinceFirstLaunch;
    d.gameLaunches = gameLaunches;
    d.achievementUnlocked = achievementUnlocked;
    d.achievementProgress = achievementProgress;
    return d;
}

void GameData::CopyDataFromSerializedData(const SerializedGameData& d) {
    gameVersion = d.gameVersion;
    goldInPosession = d.goldInPosession;
    totalGoldEarned = d.totalGoldEarned;
    gemsInPosession = d.gemsInPosession;
    totalGemsEarned = d.totalGemsEarned;
    goldGeneratedInMainMenu = d.goldGeneratedInMainMenu;
    firstLaunch = d.firstLaunch;
    soundLevelFromZeroToOne = d.soundLevelFromZeroToOne;
    musicLevelFromZeroToOne = d.musicLevelFromZeroToOne;
    effectsVolume = d.effectsVolume;
    musicVolume = d.musicVolume;
    languageID = d.languageID;
    languageWasChangedInMenuBefore = d.languageWasChangedInMenuBefore;
    quality = d.quality;
    shouldShowTutorial = d.shouldShowTutorial;
    playerHasUsedLongPressOnACard = d.playerHasUsedLongPressOnACard;
    playerHasUsedSwipeCardByDraggingIt = d.playerHasUsedSwipeCardByDraggingIt;
    playerPressedMenuInfoButton = d.playerPressedMenuInfoButton;
    shouldShowPleaseratePanel = d.shouldShowPleaseratePanel;
    listOfUnlockedAlchemyRecipes = d.listOfUnlockedAlchemyRecipes;
    arrayOfContractMonsterTypesForEachLevel = d.arrayOfContractMonsterTypesForEachLevel;
    arrayOfContractMaxNumberOfMonstersForEachLevel = d.arrayOfContractMaxNumberOfMonstersForEachLevel;
    arrayOfContractMonsterKillProgressForEachLevel = d.arrayOfContractMonsterKillProgressForEachLevel;
    rewardForCurrentContract = d.rewardForCurrentContract;
    characterUnlocked = d.characterUnlocked;
    characterLevel = d.characterLevel;
    characterActiveSkin = d.characterActiveSkin;
    characterSkinUnlocked = d.characterSkinUnlocked;
    characterSelected = d.characterSelected;
    IDofCharacterThatIsActiveInCharacterMenu = d.IDofCharacterThatIsActiveInCharacterMenu;
    characterHighScore = d.characterHighScore;
    powerUnlocked = d.powerUnlocked;
    powerIsSelected = d.powerIsSelected;
    IDofPowerThatIsActiveInPowerMenu = d.IDofPowerThatIsActiveInPowerMenu;
    powerLevels = d.powerLevels;
    levelHighScore = d.levelHighScore;
    levelIsUnlocked = d.levelIsUnlocked;
    generalBool1 = d.generalBool1;
    generalBool2 = d.generalBool2;
    generalBool3 = d.generalBool3;
    generalBoolArray = d.generalBoolArray;
    generalInt1 = d.generalInt1;
    generalInt2 = d.generalInt2;
    generalInt3 = d.generalInt3;
    generalIntArray = d.generalIntArray;
    generalFloat1 = d.generalFloat1;
    generalFloat2 = d.generalFloat2;
    generalFloat3 = d.generalFloat3;
    generalFloatArray = d.generalFloatArray;
    secondsPlayedSinceFirstLaunch = d.secondsPlayedSinceFirstLaunch;
    gameLaunches = d.gameLaunches;
    achievementUnlocked = d.achievementUnlocked;
    achievementProgress = d.achievementProgress;
}
