#pragma once
// The player record, described once. Every saved field of the player data stands here as one line,
// in the order of the save file's member list:
//
//   FIELD(type, field name, a new player's value, member name in the save file, defaults group)
//
// From this one list come GameData's members, SerializedGameData's members, both copies between
// them, a new player's values (and each group of them), the save file's member list, the bounds
// the reader and writer hold each array to (a new player's length times a margin, see
// GameDataDefaults) and the simulator's `player FIELD VALUE`. A new field is one line here plus its
// test; the member name must never change once a build has written it.
//
// A new player's values are expressions inside GameDataDefaults, so they may use its sizes and
// helpers, `versionText` (the application's version text) and `systemLanguageID`. Commas are fine
// inside parentheses; the types contain none.
//
// Groups say which of the defaults operations resets a field: Version, Characters, Powers, Levels,
// Recipes, Contracts, General (gold and gems), Menu, Statistics (reserved slots, play time,
// launches, achievements) and Language.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Array2D.h"

#define GLOAMVAT_PLAYER_RECORD(FIELD)                                                                       \
    FIELD(std::string, gameVersion, versionText, "gameVersion", Version)                                    \
    FIELD(int64_t, goldInPosession, 0, "goldInPosession", General)                                          \
    FIELD(int64_t, totalGoldEarned, 0, "totalGoldEarned", General)                                          \
    FIELD(int64_t, gemsInPosession, 0, "gemsInPosession", General)                                          \
    FIELD(int64_t, totalGemsEarned, 0, "totalGemsEarned", General)                                          \
    FIELD(int64_t, goldGeneratedInMainMenu, 1, "goldGeneratedInMainMenu", General)                          \
    FIELD(bool, firstLaunch, false, "firstLaunch", Menu)                                                    \
    FIELD(float, soundLevelFromZeroToOne, 0.7f, "soundLevelFromZeroToOne", Menu)                            \
    FIELD(float, musicLevelFromZeroToOne, 0.4f, "musicLevelFromZeroToOne", Menu)                            \
    FIELD(float, effectsVolume, 1.0f, "effectsVolume", Menu)                                                \
    FIELD(float, musicVolume, 1.0f, "musicVolume", Menu)                                                    \
    FIELD(int32_t, languageID, systemLanguageID, "languageID", Language)                                    \
    FIELD(bool, languageWasChangedInMenuBefore, false, "languageWasChangedInMenuBefore", Menu)              \
    FIELD(int32_t, quality, 3, "quality", Menu)                                                             \
    FIELD(bool, shouldShowTutorial, true, "shouldShowTutorial", Menu)                                       \
    FIELD(bool, playerHasUsedLongPressOnACard, false, "playerHasUsedLongPressOnACard", Menu)                \
    FIELD(bool, playerHasUsedSwipeCardByDraggingIt, false, "playerHasUsedSwipeCardByDraggingIt", Menu)      \
    FIELD(bool, playerPressedMenuInfoButton, false, "playerPressedMenuInfoButton", Menu)                    \
    FIELD(bool, shouldShowPleaseratePanel, true, "shouldShowPleaseratePanel", Menu)                         \
    FIELD(std::vector<std::string>, listOfUnlockedAlchemyRecipes, std::vector<std::string>(),               \
          "listOfUnlockedAlchemyRecipes", Recipes)                                                          \
    FIELD(std::vector<std::optional<std::string>>, arrayOfContractMonsterTypesForEachLevel,                 \
          std::vector<std::optional<std::string>>(kContractCount), "arrayOfContractMonsterTypesForEachLevel", \
          Contracts)                                                                                        \
    FIELD(std::vector<int32_t>, arrayOfContractMaxNumberOfMonstersForEachLevel, Zeros(kContractCount),      \
          "arrayOfContractMaxNumberOfMonstersForEachLevel", Contracts)                                      \
    FIELD(std::vector<int32_t>, arrayOfContractMonsterKillProgressForEachLevel, Zeros(kContractCount),      \
          "arrayOfContractMonsterKillProgressForEachLevel", Contracts)                                      \
    FIELD(std::vector<int32_t>, rewardForCurrentContract, Zeros(kContractCount), "rewardForCurrentContract", \
          Contracts)                                                                                        \
    FIELD(std::vector<bool>, characterUnlocked, FirstOnly(kCharacterCount), "characterUnlocked", Characters) \
    FIELD(std::vector<int32_t>, characterLevel, Zeros(kCharacterCount), "characterLevel", Characters)       \
    FIELD(std::vector<int32_t>, characterActiveSkin, Zeros(kCharacterCount), "characterActiveSkin",         \
          Characters)                                                                                       \
    FIELD(Array2D<bool>, characterSkinUnlocked, CharacterSkinUnlocked(), "characterSkinUnlocked", Characters) \
    FIELD(int32_t, characterSelected, 0, "characterSelected", Characters)                                   \
    FIELD(int32_t, IDofCharacterThatIsActiveInCharacterMenu, 0, "IDofCharacterThatIsActiveInCharacterMenu", \
          Characters)                                                                                       \
    FIELD(std::vector<int32_t>, characterHighScore, Zeros(kCharacterCount), "characterHighScore", Characters) \
    FIELD(std::vector<bool>, powerUnlocked, FirstOnly(kPowerCount), "powerUnlocked", Powers)                \
    FIELD(std::vector<bool>, powerIsSelected, FirstOnly(kPowerCount), "powerIsSelected", Powers)            \
    FIELD(int32_t, IDofPowerThatIsActiveInPowerMenu, 0, "IDofPowerThatIsActiveInPowerMenu", Powers)         \
    FIELD(std::vector<int32_t>, powerLevels, Zeros(kPowerCount), "powerLevels", Powers)                     \
    FIELD(std::vector<int32_t>, levelHighScore, Zeros(kLevelCount), "levelHighScore", Levels)               \
    FIELD(std::vector<bool>, levelIsUnlocked, FirstOnly(kLevelCount), "levelIsUnlocked", Levels)            \
    FIELD(bool, generalBool1, false, "generalBool1", Statistics)                                            \
    FIELD(bool, generalBool2, false, "generalBool2", Statistics)                                            \
    FIELD(bool, generalBool3, false, "generalBool3", Statistics)                                            \
    FIELD(std::vector<bool>, generalBoolArray, std::vector<bool>(kGeneralArrayLength, false),               \
          "generalBoolArray", Statistics)                                                                   \
    FIELD(int32_t, generalInt1, 0, "generalInt1", Statistics)                                               \
    FIELD(int32_t, generalInt2, 0, "generalInt2", Statistics)                                               \
    FIELD(int32_t, generalInt3, 0, "generalInt3", Statistics)                                               \
    FIELD(std::vector<int32_t>, generalIntArray, Zeros(kGeneralArrayLength), "generalIntArray", Statistics) \
    FIELD(float, generalFloat1, 0.0f, "generalFloat1", Statistics)                                          \
    FIELD(float, generalFloat2, 0.0f, "generalFloat2", Statistics)                                          \
    FIELD(float, generalFloat3, 0.0f, "generalFloat3", Statistics)                                          \
    FIELD(std::vector<float>, generalFloatArray, std::vector<float>(kGeneralArrayLength, 0.0f),             \
          "generalFloatArray", Statistics)                                                                  \
    FIELD(float, secondsPlayedSinceFirstLaunch, 0.0f, "secondsPlayedSinceFirstLaunch", Statistics)          \
    FIELD(int64_t, gameLaunches, 0, "gameLaunches", Statistics)                                             \
    FIELD(std::vector<bool>, achievementUnlocked, std::vector<bool>(kAchievementCount, false),              \
          "achievementUnlocked", Statistics)                                                                \
    FIELD(std::vector<int32_t>, achievementProgress, Zeros(kAchievementCount), "achievementProgress",       \
          Statistics)

// Declares the record's fields as plain members (zero, false, empty), for the two classes that
// carry them.
#define GLOAMVAT_PLAYER_RECORD_MEMBER(type, field, newPlayer, member, group) type field{};
