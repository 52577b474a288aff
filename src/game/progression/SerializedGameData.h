#pragma once
// The player record as it goes into the save files: every saved field of GameData, in the order,
// with the names and types that make up the file's member list. A plain record: no behaviour
// besides turning itself into the file's bytes and back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/Array2D.h"
#include "game/progression/NrbfLayout.h"

class SerializedGameData {
public:
    std::string gameVersion;
    int64_t goldInPosession = 0;
    int64_t totalGoldEarned = 0;
    int64_t gemsInPosession = 0;
    int64_t totalGemsEarned = 0;
    int64_t goldGeneratedInMainMenu = 0;
    bool firstLaunch = false;
    float soundLevelFromZeroToOne = 0;
    float musicLevelFromZeroToOne = 0;
    float effectsVolume = 0;
    float musicVolume = 0;
    int32_t languageID = 0;
    bool languageWasChangedInMenuBefore = false;
    int32_t quality = 0;
    bool shouldShowTutorial = false;
    bool playerHasUsedLongPressOnACard = false;
    bool playerHasUsedSwipeCardByDraggingIt = false;
    bool playerPressedMenuInfoButton = false;
    bool shouldShowPleaseratePanel = false;
    std::vector<std::string> listOfUnlockedAlchemyRecipes;
    std::vector<std::optional<std::string>> arrayOfContractMonsterTypesForEachLevel;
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

    // The class and library names the files carry; fixed for every build.
    static constexpr const char* kClassName = "SerializedGameData";
    static constexpr const char* kLibraryName =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Calls visit(name, &SerializedGameData::member) for every member, in file order.
    template <class Visitor>
    static void ForEachMember(Visitor&& visit);

    // The file's member list, derived from ForEachMember.
    static const NrbfClassLayout& Layout();

    // The save file's bytes. False (with `error`) when a value cannot be encoded.
    bool Serialize(std::vector<uint8_t>& bytes, std::string& error) const;
    // Reads a save file's bytes; false (with `error`) unless they hold exactly one record of this
    // class. A null string reads as "", a null array or list as empty, null list entries are dropped.
    static bool Deserialize(const uint8_t* data, size_t size, SerializedGameData& record, std::string& error);
    static bool Deserialize(const std::vector<uint8_t>& bytes, SerializedGameData& record,
                            std::string& error) {
        return Deserialize(bytes.data(), bytes.size(), record, error);
    }

    bool operator==(const SerializedGameData&) const = default;
};

template <class Visitor>
void SerializedGameData::ForEachMember(Visitor&& visit) {
    using S = SerializedGameData;
    visit("gameVersion", &S::gameVersion);
    visit("goldInPosession", &S::goldInPosession);
    visit("totalGoldEarned", &S::totalGoldEarned);
    visit("gemsInPosession", &S::gemsInPosession);
    visit("totalGemsEarned", &S::totalGemsEarned);
    visit("goldGeneratedInMainMenu", &S::goldGeneratedInMainMenu);
    visit("firstLaunch", &S::firstLaunch);
    visit("soundLevelFromZeroToOne", &S::soundLevelFromZeroToOne);
    visit("musicLevelFromZeroToOne", &S::musicLevelFromZeroToOne);
    visit("effectsVolume", &S::effectsVolume);
    visit("musicVolume", &S::musicVolume);
    visit("languageID", &S::languageID);
    visit("languageWasChangedInMenuBefore", &S::languageWasChangedInMenuBefore);
    visit("quality", &S::quality);
    visit("shouldShowTutorial", &S::shouldShowTutorial);
    visit("playerHasUsedLongPressOnACard", &S::playerHasUsedLongPressOnACard);
    visit("playerHasUsedSwipeCardByDraggingIt", &S::playerHasUsedSwipeCardByDraggingIt);
    visit("playerPressedMenuInfoButton", &S::playerPressedMenuInfoButton);
    visit("shouldShowPleaseratePanel", &S::shouldShowPleaseratePanel);
    visit("listOfUnlockedAlchemyRecipes", &S::listOfUnlockedAlchemyRecipes);
    visit("arrayOfContractMonsterTypesForEachLevel", &S::arrayOfContractMonsterTypesForEachLevel);
    visit("arrayOfContractMaxNumberOfMonstersForEachLevel",
          &S::arrayOfContractMaxNumberOfMonstersForEachLevel);
    visit("arrayOfContractMonsterKillProgressForEachLevel",
          &S::arrayOfContractMonsterKillProgressForEachLevel);
    visit("rewardForCurrentContract", &S::rewardForCurrentContract);
    visit("characterUnlocked", &S::characterUnlocked);
    visit("characterLevel", &S::characterLevel);
    visit("characterActiveSkin", &S::characterActiveSkin);
    visit("characterSkinUnlocked", &S::characterSkinUnlocked);
    visit("characterSelected", &S::characterSelected);
    visit("IDofCharacterThatIsActiveInCharacterMenu", &S::IDofCharacterThatIsActiveInCharacterMenu);
    visit("characterHighScore", &S::characterHighScore);
    visit("powerUnlocked", &S::powerUnlocked);
    visit("powerIsSelected", &S::powerIsSelected);
    visit("IDofPowerThatIsActiveInPowerMenu", &S::IDofPowerThatIsActiveInPowerMenu);
    visit("powerLevels", &S::powerLevels);
    visit("levelHighScore", &S::levelHighScore);
    visit("levelIsUnlocked", &S::levelIsUnlocked);
    visit("generalBool1", &S::generalBool1);
    visit("generalBool2", &S::generalBool2);
    visit("generalBool3", &S::generalBool3);
    visit("generalBoolArray", &S::generalBoolArray);
    visit("generalInt1", &S::generalInt1);
    visit("generalInt2", &S::generalInt2);
    visit("generalInt3", &S::generalInt3);
    visit("generalIntArray", &S::generalIntArray);
    visit("generalFloat1", &S::generalFloat1);
    visit("generalFloat2", &S::generalFloat2);
    visit("generalFloat3", &S::generalFloat3);
    visit("generalFloatArray", &S::generalFloatArray);
    visit("secondsPlayedSinceFirstLaunch", &S::secondsPlayedSinceFirstLaunch);
    visit("gameLaunches", &S::gameLaunches);
    visit("achievementUnlocked", &S::achievementUnlocked);
    visit("achievementProgress", &S::achievementProgress);
}
