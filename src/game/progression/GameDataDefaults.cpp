#include "game/progression/GameDataDefaults.h"

#include <algorithm>
#include <type_traits>

std::vector<bool> GameDataDefaults::FirstOnly(int32_t length) {
    std::vector<bool> flags(static_cast<size_t>(length), false);
    if (!flags.empty()) flags[0] = true;
    return flags;
}

Array2D<bool> GameDataDefaults::CharacterSkinUnlocked() {
    Array2D<bool> skins(kCharacterCount, kCharacterSkinCount, false);
    for (int32_t character = 0; character < kCharacterCount; ++character) skins(character, 0) = true;
    return skins;
}

SerializedGameData GameDataDefaults::NewPlayerRecord(const std::string& gameVersion, int32_t languageID) {
    SerializedGameData r;
    r.gameVersion = gameVersion;
    r.goldInPosession = 0;
    r.totalGoldEarned = 0;
    r.gemsInPosession = 0;
    r.totalGemsEarned = 0;
    r.goldGeneratedInMainMenu = 1;
    r.firstLaunch = false;
    r.soundLevelFromZeroToOne = 0.7f;
    r.musicLevelFromZeroToOne = 0.4f;
    r.effectsVolume = 1.0f;
    r.musicVolume = 1.0f;
    r.languageID = languageID;
    r.languageWasChangedInMenuBefore = false;
    r.quality = 3;
    r.shouldShowTutorial = true;
    r.playerHasUsedLongPressOnACard = false;
    r.playerHasUsedSwipeCardByDraggingIt = false;
    r.playerPressedMenuInfoButton = false;
    r.shouldShowPleaseratePanel = true;
    r.listOfUnlockedAlchemyRecipes.clear();
    r.arrayOfContractMonsterTypesForEachLevel.assign(kContractCount, std::nullopt);
    r.arrayOfContractMaxNumberOfMonstersForEachLevel.assign(kContractCount, 0);
    r.arrayOfContractMonsterKillProgressForEachLevel.assign(kContractCount, 0);
    r.rewardForCurrentContract.assign(kContractCount, 0);
    r.characterUnlocked = FirstOnly(kCharacterCount);
    r.characterLevel.assign(kCharacterCount, 0);
    r.characterActiveSkin.assign(kCharacterCount, 0);
    r.characterSkinUnlocked = CharacterSkinUnlocked();
    r.characterSelected = 0;
    r.IDofCharacterThatIsActiveInCharacterMenu = 0;
    r.characterHighScore.assign(kCharacterCount, 0);
    r.powerUnlocked = FirstOnly(kPowerCount);
    r.powerIsSelected = FirstOnly(kPowerCount);
    r.IDofPowerThatIsActiveInPowerMenu = 0;
    r.powerLevels.assign(kPowerCount, 0);
    r.levelHighScore.assign(kLevelCount, 0);
    r.levelIsUnlocked = FirstOnly(kLevelCount);
    r.generalBool1 = r.generalBool2 = r.generalBool3 = false;
    r.generalBoolArray.assign(kGeneralArrayLength, false);
    r.generalInt1 = r.generalInt2 = r.generalInt3 = 0;
    r.generalIntArray.assign(kGeneralArrayLength, 0);
    r.generalFloat1 = r.generalFloat2 = r.generalFloat3 = 0;
    r.generalFloatArray.assign(kGeneralArrayLength, 0.0f);
    r.secondsPlayedSinceFirstLaunch = 0;
    r.gameLaunches = 0;
    r.achievementUnlocked.assign(kAchievementCount, false);
    r.achievementProgress.assign(kAchievementCount, 0);
    return r;
}

void GameDataDefaults::PadArraysToGameSizes(SerializedGameData& record) {
    static const SerializedGameData fresh = NewPlayerRecord("", 0);
    SerializedGameData::ForEachMember([&](const char*, auto pointer) {
        auto& member = record.*pointer;
        const auto& wanted = fresh.*pointer;
        using T = std::remove_reference_t<decltype(member)>;
        if constexpr (std::is_same_v<T, Array2D<bool>>) {
            const int32_t rows = std::max(member.GetLength(0), wanted.GetLength(0));
            const int32_t columns = std::max(member.GetLength(1), wanted.GetLength(1));
            if (rows == member.GetLength(0) && columns == member.GetLength(1)) return;
            Array2D<bool> padded(rows, columns, false);
            for (int32_t i = 0; i < rows; ++i)
                for (int32_t j = 0; j < columns; ++j)
                    padded(i, j) = member.Contains(i, j) ? bool(member(i, j)) : wanted.GetOr(i, j, false);
            member = std::move(padded);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            // A list has no fixed size.
        } else if constexpr (std::is_same_v<T, std::vector<bool>> ||
                             std::is_same_v<T, std::vector<int32_t>> ||
                             std::is_same_v<T, std::vector<float>> ||
                             std::is_same_v<T, std::vector<std::optional<std::string>>>) {
            if (member.size() < wanted.size())
                member.insert(member.end(), wanted.begin() + member.size(), wanted.end());
        }
    });
}
