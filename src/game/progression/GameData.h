#pragma once
// Everything the game knows about the player between battles (the player record, saved in three
// copies) and the catalogue tables that the progression screens read (rebuilt at every start).
// Other parts of the game read and write the fields directly.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Array2D.h"
#include "game/core/SingletonMono.h"
#include "game/progression/PlayerRecord.h"
#include "game/progression/SaveFiles.h"
#include "game/progression/SerializedGameData.h"

class GameData : public SingletonMono<GameData> {
public:
    // Makes this where the translation table below reads the player's language;
    // done when the scene is built (InstallGameServices).
    static void InstallAsLanguageOfTheTexts();

    // ---- the player record, saved, in file order (the list in PlayerRecord.h) ----
    GLOAMVAT_PLAYER_RECORD(GLOAMVAT_PLAYER_RECORD_MEMBER)

    // Calls visit(field name, &GameData::field) for every field of the player record, in file order.
    template <class Visitor>
    static void ForEachRecordField(Visitor&& visit);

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
    // disk then stays as it was, and the player is told (once a run) that the progress was not saved.
    bool SaveGameData1();
    bool SaveGameData2();
    bool SaveGameData3();

    // The only ways the player's gold changes. SpendGold takes `amount` only when the player holds
    // at least that much, and otherwise (or for a negative amount) refuses and changes nothing;
    // EarnGold adds a non-negative amount (held at the largest amount a save can store) and
    // refuses a negative one. Each gives whether it acted.
    bool CanAfford(int64_t amount) const;
    bool SpendGold(int64_t amount);
    bool EarnGold(int64_t amount);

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
    // The record made ready for the save files, made again only when the record changed: the
    // copies are saved one after another, and most saves change nothing. Null, with `error`, for
    // a record that must not be saved.
    const SaveFiles::PreparedRecord* PreparedRecord(std::string& error);
    void TellThePlayerTheSaveFailed();

    SerializedGameData preparedFrom_;
    std::shared_ptr<const SaveFiles::PreparedRecord> prepared_;
    // What each copy was last given by this game, which it most likely still holds.
    std::array<std::shared_ptr<const SaveFiles::PreparedRecord>, SaveFiles::kCopyCount> lastSaved_;

    bool isinitiated = false;
    bool playerWasToldASaveFailed = false;
};

template <class Visitor>
void GameData::ForEachRecordField(Visitor&& visit) {
#define GLOAMVAT_VISIT_FIELD(type, field, newPlayer, member, group) visit(#field, &GameData::field);
    GLOAMVAT_PLAYER_RECORD(GLOAMVAT_VISIT_FIELD)
#undef GLOAMVAT_VISIT_FIELD
}
