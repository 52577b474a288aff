#pragma once
// The sizes of the player record's arrays, the values a new player starts with and the largest
// record the game accepts. Used for a new player, to pad a loaded record whose arrays are shorter
// than the game's sizes, and to bound what the save files may hold. Every value comes from the one
// list of fields in PlayerRecord.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ItemType.h"
#include "game/localisation/SystemLanguage.h"
#include "game/progression/PlayerRecord.h"
#include "game/progression/SerializedGameData.h"

class GameDataDefaults {
public:
    static constexpr int32_t kCharacterCount = 20;
    static constexpr int32_t kCharacterSkinCount = 15;
    static constexpr int32_t kCharacterLevelCount = 15;
    static constexpr int32_t kPowerCount = 20;
    static constexpr int32_t kPowerLevelCount = 10;
    static constexpr int32_t kPowersInTheGame = 9;  // power IDs 0 to 8, as PowerData has them
    static constexpr int32_t kLevelCount = 60;
    static constexpr int32_t kContractCount = 20;
    static constexpr int32_t kGeneralArrayLength = 20;
    static constexpr int32_t kAchievementCount = 50;

    // Bounds of a readable record. An array (and each side of the skin table) may be this many
    // times a new player's length, so that a file from a later build with more characters, levels
    // or achievements still loads; the list of unlocked recipes may name every item type that many
    // times; every text is at most kMaxTextBytes. Together they keep the largest accepted record
    // far below SaveFiles::kMaxSaveFileBytes when written back.
    static constexpr int32_t kSizeMargin = 4;
    static constexpr int32_t kMaxUnlockedRecipes = kItemTypeCount * kSizeMargin;
    static constexpr int32_t kMaxTextBytes = 1024;

    // Which defaults operation resets a field (the last column of the list); All: every field.
    enum class Group { All, Version, Characters, Powers, Levels, Recipes, Contracts, General, Menu, Statistics, Language };

    // Fresh arrays as a new player has them.
    static std::vector<bool> FirstOnly(int32_t length);  // entry 0 true, the others false
    static std::vector<int32_t> Zeros(int32_t length);
    static Array2D<bool> CharacterSkinUnlocked();  // 20 x 15, [c, 0] true

    // Gives every field of `group` (or every field) in `record` (GameData or SerializedGameData) a new player's value.
    template <class Record>
    static void Apply(Record& record, Group group, const std::string& versionText = "",
                      int32_t systemLanguageID = SystemLanguage::kEnglish);

    // A whole new player's record, with this version text and language.
    static SerializedGameData NewPlayerRecord(const std::string& gameVersion, int32_t languageID);

    // The values the game can use in a field of a loaded record (in every entry of an array): IDs
    // that name a character, power or language, levels and skins inside the catalogue's tables,
    // volumes from 0 to 1, and gold, scores and counts that are never below 0. Fields without a
    // range (reserved slots, texts, flags) take any value their type holds.
    struct FieldRange {
        double lowest;
        double highest;
    };
    static std::optional<FieldRange> RangeOf(const std::string& member);
    // "" when every field with a range is inside it; otherwise the first that is not, as
    // "characterLevel[0] is 999, outside 0 to 14".
    static std::string FieldOutOfRange(const SerializedGameData& record);

    // Lengthens every array (and the skin table in either dimension) that is shorter than the
    // game's size, filling the new entries with what a new player has there; entries that are
    // present stay as they are, and longer arrays keep their length.
    static void PadArraysToGameSizes(SerializedGameData& record);
};

template <class Record>
void GameDataDefaults::Apply(Record& record, Group group, const std::string& versionText,
                             int32_t systemLanguageID) {
    (void)versionText;
    (void)systemLanguageID;
#define GLOAMVAT_APPLY_DEFAULT(type, field, newPlayer, member, fieldGroup) \
    if (group == Group::All || group == Group::fieldGroup) record.field = newPlayer;
    GLOAMVAT_PLAYER_RECORD(GLOAMVAT_APPLY_DEFAULT)
#undef GLOAMVAT_APPLY_DEFAULT
}
