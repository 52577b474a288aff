/*
 * Holds the player's record in memory, fills it at the start from a save copy or from defaults,
 * and writes it back to numbered copies. Initiate sets the language and the fixed tables, then
 * loads, so a loaded record lies over them. Saving takes a snapshot of the record, prepares it
 * once for as long as nothing changes, and hands the prepared form to SaveFiles for the copy asked
 * for. Loading and saving turn exceptions from the file work into log lines and carry on. The
 * record's fields come from one macro list, used for copying both ways.
 */
#include "game/progression/GameData.h"

#include <array>
#include <exception>

#include "engine/Log.h"
#include "game/localisation/SystemLanguage.h"
#include "game/localisation/TranslationData.h"
#include "game/progression/GameDataCatalogues.h"
#include "game/progression/GameDataDefaults.h"
#include "game/progression/GameDataPlatform.h"
#include "game/progression/Notice.h"
#include "game/progression/SaveFiles.h"

namespace {
// Texts answer in the language of the player record; the first lookup may create the record.
int32_t PlayersLanguageID() {
    // Read anew on each call, so the answer follows the record's current language. English stands
    // in while there is no record.
    const GameData* gameData = GameData::Instance();
    return gameData ? gameData->languageID : SystemLanguage::kEnglish;
}
}  // namespace

void GameData::Awake() {
    Initiate();
}

void GameData::Initiate() {
    // A second call does nothing, so values changed during play are not replaced by those on the
    // disk.
    if (isinitiated) return;
    SetLanguageToSystem();
    SetHardcodedValues();
    TryToLoadData();
    const std::string& version = GameDataPlatform::Current().versionText;
    // Comes after the load, so the running version stands whatever version the loaded record
    // carried.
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
    // The file work runs first and only gathers results; the log lines follow from them, and the
    // record is filled last. Copies are numbered from 1, the arrays from 0, and a `copyUsed` of 0
    // means that no copy loaded.
    const GameDataPlatform& platform = GameDataPlatform::Current();
    SaveFileSystem& fileSystem = platform.FileSystem();
    auto pathOf = [&](int copy) {
        return SaveFiles::PathOfCopy(copy, platform.persistentDataPath, platform.applicationDataPath);
    };
    SaveFiles::LoadResult result;
    std::array<SaveFiles::SaveNotes, SaveFiles::kCopyCount> notes;
    std::array<std::string, SaveFiles::kCopyCount> keptAside;
    bool firstStart = false;
    try {
        // Assumes a new player until a copy shows any trace of a save. An exception takes this
        // back, so trouble with the files is reported and not mistaken for a first start.
        firstStart = true;
        for (int copy = 1; copy <= SaveFiles::kCopyCount; ++copy) {
            // Tidying comes before the load, so a digest it puts in place is already there when
            // the copies are checked.
            SaveFiles::TidyAfterEarlierSaves(pathOf(copy), fileSystem, notes[copy - 1]);
            if (SaveFiles::AnyTraceOfASave(pathOf(copy), fileSystem)) firstStart = false;
        }
        result = SaveFiles::LoadFirstReadable(platform.persistentDataPath, platform.applicationDataPath, fileSystem);
        // Nothing verified: the copies not used may hold what the player had, so they go aside
        // before a save writes over them.
        for (int copy : result.toKeepAside) {
            // Failing to keep a copy aside gives only a warning; the load goes on with the record
            // it found.
            std::string why;
            if (SaveFiles::KeepDamagedCopy(pathOf(copy), fileSystem, notes[copy - 1], why))
                keptAside[copy - 1] = notes[copy - 1].keptDamagedCopy;
            else
                Log::Write("WARNING! save copy " + std::to_string(copy) + " could not be kept aside: " + why);
        }
    } catch (const std::exception& failure) {
        firstStart = false;
        // A half-filled result is dropped, and all copies are marked damaged with the same reason,
        // so the loop below logs that reason for them.
        result = SaveFiles::LoadResult{};
        for (auto& state : result.states) state = SaveFiles::CopyState::Damaged;
        for (auto& error : result.errors) error = failure.what();
    }
    // Logged before the first-start return, so changes made while tidying are told in that case
    // too.
    for (const SaveFiles::SaveNotes& noted : notes) {
        if (!noted.finishedDigest.empty())
            Log::Write("put the digest " + noted.finishedDigest + " of a save that was cut off in place");
        for (const std::string& removed : noted.removedTemporaryFiles)
            Log::Write("removed " + removed + ", left by a save that was cut off");
        for (const std::string& removed : noted.removedKeptCopies)
            Log::Write("removed the oldest kept damaged copy " + removed);
    }
    if (firstStart) {
        Log::Write("no save files yet: a new player starts");
        SetDefaultValues();
        return;
    }
    // One line for every copy that did not load, with the reason.
    for (int copy = 1; copy <= SaveFiles::kCopyCount; ++copy) {
        const SaveFiles::CopyState state = result.states[copy - 1];
        const std::string& why = result.errors[copy - 1];
        // The copy in use is skipped even if its digest did not match; that case has its own
        // warning further down.
        if (copy == result.copyUsed) continue;
        if (state == SaveFiles::CopyState::Damaged)
            Log::Write("WARNING! save copy " + std::to_string(copy) + " is damaged and was not loaded: " + why);
        else if (state == SaveFiles::CopyState::Missing)
            Log::Write("save copy " + std::to_string(copy) + " is missing: " + why);
    }
    if (result.copyUsed == 1) {
        Log::Write("Game save file 1 load successfull");
    } else {
        Log::Write("Error loading main game save file");
        if (result.copyUsed != 0)
            Log::Write("save copy " + std::to_string(result.copyUsed) + " (" + pathOf(result.copyUsed) +
                       ") loaded in place of copy 1");
        else
            Log::Write("no save copy could be loaded; the player starts anew");
    }
    // The test for 0 also protects the index below, which would otherwise be -1.
    if (result.copyUsed != 0 && !result.verified) {
        const std::string& why = result.errors[result.copyUsed - 1];
        Log::Write("WARNING! no save copy matches its digest; copy " + std::to_string(result.copyUsed) +
                   " is used as the newest copy that reads" + (why.empty() ? "" : " (" + why + ")"));
    }
    for (int copy = 1; copy <= SaveFiles::kCopyCount; ++copy)
        if (!keptAside[copy - 1].empty())
            Log::Write("WARNING! save copy " + std::to_string(copy) + " differs from the copy used; kept it as " +
                       keptAside[copy - 1]);
    if (result.copyUsed != 0)
        CopyDataFromSerializedData(result.record);
    else
        SetDefaultValues();
}

// Writes one copy and returns whether it was saved. An exception or a failed preparation ends like
// any other failure: two log lines, a notice to the player and false.
bool GameData::SaveCopy(int copy, const char* failureLine) {
    const GameDataPlatform& platform = GameDataPlatform::Current();
    std::string error;
    SaveFiles::SaveNotes notes;
    bool saved = false;
    try {
        const std::string path =
            SaveFiles::PathOfCopy(copy, platform.persistentDataPath, platform.applicationDataPath);
        // Without a folder there is nothing to prepare; the save only says so.
        const SaveFiles::PreparedRecord nothing;
        const SaveFiles::PreparedRecord* prepared = path.empty() ? &nothing : PreparedRecord(error);
        // One slot per copy, holding what was last saved there. Sharing ownership keeps that alive
        // when the record moves on: if copy 1 saved A and copy 2 then saves a changed record B,
        // `prepared_` holds B while the slot of copy 1 still holds A.
        std::shared_ptr<const SaveFiles::PreparedRecord>& last = lastSaved_[static_cast<size_t>(copy - 1)];
        if (prepared) saved = SaveFiles::SaveCopy(path, *prepared, error, platform.FileSystem(), &notes, last.get());
        // Only a successful save updates the slot, so after a failure it still names the last
        // content known to be written.
        if (saved) last = prepared_;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // Logged whether or not the save succeeded, because the damaged copy may have been moved
    // before a later step failed.
    if (!notes.keptDamagedCopy.empty())
        Log::Write("WARNING! save copy " + std::to_string(copy) + " was damaged; kept it as " +
                   notes.keptDamagedCopy + " before writing over it");
    for (const std::string& removed : notes.removedKeptCopies)
        Log::Write("removed the oldest kept damaged copy " + removed);
    if (saved) return true;
    Log::Write(failureLine);
    Log::Write("WARNING! save file " + std::to_string(copy) + ": " + error);
    TellThePlayerTheSaveFailed();
    return false;
}

// Returns the prepared form of the current record, or null with `error`. Saving several copies in
// a row without a change prepares only once. The pointer belongs to `prepared_` and may not
// outlive the next call that finds a changed record, unless a slot in `lastSaved_` shares it.
const SaveFiles::PreparedRecord* GameData::PreparedRecord(std::string& error) {
    SerializedGameData record = GetSerializedCopyOfGameData();
    if (prepared_ && record == preparedFrom_) return prepared_.get();
    // Builds a new object instead of refilling the old one, which `lastSaved_` may still share.
    // Only after Prepare succeeds are the record and its prepared form replaced, together, so the
    // two keep matching.
    auto fresh = std::make_shared<SaveFiles::PreparedRecord>();
    if (!SaveFiles::Prepare(record, *fresh, error)) return nullptr;
    preparedFrom_ = std::move(record);
    prepared_ = std::move(fresh);
    return prepared_.get();
}

// Once a run: every screen switch saves, and a full disk stays full.
void GameData::TellThePlayerTheSaveFailed() {
    if (playerWasToldASaveFailed) return;
    playerWasToldASaveFailed = true;
    Notice notice;
    if (TranslationData* texts = TranslationData::Instance()) notice.text = texts->GetTextBasedOnTextID("saveFailed");
    // Covers both missing texts and an empty translation, so the notice is never blank.
    if (notice.text.empty()) notice.text = "Your progress could not be saved.";
    Notice::Post(notice);
}

// The copies are saved independently: a failure of one does not stop a caller from saving the
// others.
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
    // Resets the record for a new player, both on a first start and when no copy could be loaded.
    // The language is set last, so the system's choice stands over anything the defaults put
    // there.
    Log::Write("setting default values");
    GameDataDefaults::Apply(*this, GameDataDefaults::Group::Version, GameDataPlatform::Current().versionText);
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
    GameDataDefaults::Apply(*this, GameDataDefaults::Group::Recipes);
}

void GameData::SetDefaultContractData() {
    GameDataDefaults::Apply(*this, GameDataDefaults::Group::Contracts);
}

void GameData::SetDefaultGeneralData() {
    GameDataDefaults::Apply(*this, GameDataDefaults::Group::General);
}

void GameData::SetDefaultMenuData() {
    GameDataDefaults::Apply(*this, GameDataDefaults::Group::Menu);
}

void GameData::SetDefaultMiscStatisticsDataAndAchievements() {
    GameDataDefaults::Apply(*this, GameDataDefaults::Group::Statistics);
}

// ---- the record ----

SerializedGameData GameData::GetSerializedCopyOfGameData() const {
    SerializedGameData record;
// The list expands this once per record field, using only the field name, which must be the same
// in both classes. A field added to the list is therefore saved and loaded without a change here.
#define GLOAMVAT_COPY_OUT(type, field, newPlayer, member, group) record.field = field;
    GLOAMVAT_PLAYER_RECORD(GLOAMVAT_COPY_OUT)
#undef GLOAMVAT_COPY_OUT
    return record;
}

void GameData::CopyDataFromSerializedData(const SerializedGameData& record) {
// The mirror of the copy out. Members outside the list are not touched, so they keep what was set
// before the load.
#define GLOAMVAT_COPY_IN(type, field, newPlayer, member, group) field = record.field;
    GLOAMVAT_PLAYER_RECORD(GLOAMVAT_COPY_IN)
#undef GLOAMVAT_COPY_IN
}

// Hands over the function, not a language ID, so this can run before the record exists.
void GameData::InstallAsLanguageOfTheTexts() { TranslationData::SetLanguageSource(&PlayersLanguageID); }
