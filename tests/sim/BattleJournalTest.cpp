// The journal beside the battle in progress: what it holds beyond, short of or other than what
// its battle file vouches for, and saves that fail or are cut off at any step between the append
// and the battle file's replacement.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/sim/ReplayRunner.h"
#include "app/sim/SimGame.h"
#include "engine/Log.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/BattleFile.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/progression/MemorySaveFileSystem.h"
#include "game/progression/PosixSaveFileSystem.h"
#include "game/screens/BattleKeeper.h"
#include "game/screens/BattleSnapshot.h"
#include "game/ui/MenuManager.h"
#include "support/BattleFolder.h"
#include "support/RunScenario.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Finds `text` anywhere within a line. The log outlives a single game, so the tests clear it
// before the launch whose messages they look for.
bool LogHas(const std::string& text) {
    for (const std::string& line : Log::Lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Matches only the start of the file name, as whatever follows the dash differs from copy to copy.
// The full name with its extension keeps a copy of the journal from passing for one of the battle
// file.
bool AKeptAsideCopyOf(const BattleFolder& folder, const std::string& name) {
    for (const auto& entry : fs::directory_iterator(folder.persistent()))
        if (entry.path().filename().string().rfind(name + ".damaged-", 0) == 0) return true;
    return false;
}

// Five turns of a battle of seed 7, and six more after them (as battle_resume_after_relaunch.scn).
const std::string kFirstTaps = "tap 0 5\nidle\ntap 0 3\nidle\ntap 4 5\nidle\ntap 3 4\nidle\ntap 2 2\nidle\n";
// These follow the first five turns after a continue, so the final replay spans turns played in
// different launches.
const std::string kLaterTaps = "tap 2 0\nidle\ntap 3 0\nidle\ntap 0 2\nidle\ntap 4 3\nidle\ntap 3 2\nidle\ntap 2 2\nidle\n";

// A battle of seed 7 played a few turns and left as a killed app leaves it.
void PlayABattleAndKillTheApp(const BattleFolder& folder) {
    // The script ends with the battle still open, without the quit panel, so its files stay in the
    // folder for the next launch. The caller owns the folder and passes it on to that launch.
    ScenarioResult played = RunScenario("data " + folder.path.string() + "\nskiptutorial\nseed 7\nbattle 0\n" + kFirstTaps +
                                        "wait 1\nexpect file persistent/battleInProgress.json exists\n");
    ASSERT_EQ(played.failed, 0) << played.output;
    ASSERT_FALSE(played.error) << played.output;
}

// Continues the saved battle, plays on, is killed and continued once more (reading what this
// launch appended), leaves it through the quit panel and replays the replay it left: it must end
// where the battle did.
void ContinuePlayOnAndReplay(const BattleFolder& folder) {
    // The relaunch has to come before the quit: leaving through the panel must remove both the
    // battle file and the journal, and then only the replay is left to check.
    ScenarioResult played = RunScenario("data " + folder.path.string() + "\nbutton ContinueBattleClicked\nidle\n" + kLaterTaps +
                                        "wait 1\nrelaunch\nexpect buttons ContinueBattleClicked 1\n"
                                        "button ContinueBattleClicked\nidle\ntap 0 0\nidle\n"
                                        "button PressButton\nbutton GoToMenuClicked\nidle\n"
                                        "expect file persistent/lastBattle.replay exists\n"
                                        "expect file persistent/battleInProgress.json missing\n"
                                        "expect file persistent/battleInProgress.journal missing\n");
    ASSERT_EQ(played.failed, 0) << played.output;
    ASSERT_FALSE(played.error) << played.output;
    std::ostringstream out, err;
    // A result of 0 means that the replay ran to the same end. Both streams are printed otherwise,
    // as they say where it parted.
    EXPECT_EQ(RunReplays({(folder.persistent() / "lastBattle.replay").string()}, out, err), 0) << out.str() << err.str();
}

// Writes the battle file again through the game's writer, vouching for `journal` as it now is.
void VouchFor(const BattleFolder& folder, const std::string& journal) {
    // Only the mark in the battle file changes; the battle stays as it was saved. With length and
    // CRC counted afresh from an empty mark, the journal passes both checks, and the reader gets
    // as far as judging its content.
    json document = json::parse(ReadAll(folder.battleFile()));
    const BattleFile::JournalMark mark = BattleFile::Extended({}, journal);
    document["journal"]["bytes"] = mark.bytes;
    document["journal"]["crc32c"] = mark.crc32c;
    WriteAll(folder.journal(), journal);
    std::string error;
    ASSERT_TRUE(BattleFile::Write(folder.battleFile().string(), document.dump(), error, PosixSaveFileSystem::Shared())) << error;
}

// One way to spoil a saved battle, with what the next launch must make of it. Where `goesOn` is
// false, the files must be set aside and no battle offered.
struct JournalDamage {
    const char* name;
    std::function<void(const BattleFolder&)> apply;
    bool goesOn;         // the battle is offered to continue
    const char* logged;  // in the log
};

// Each damage gets a new folder and a newly played battle, so no case sees the files of another.
// Bytes beyond the mark are harmless, while missing or changed bytes within it, or content that
// makes no sense, end the battle. The first entry is used again after the loop, so it must stay
// first.
TEST(BattleJournal, WhatTheJournalHoldsDecidesWhetherTheBattleGoesOn) {
    const JournalDamage damages[] = {
        {"an append whose battle file never landed",
         [](const BattleFolder& f) { WriteAll(f.journal(), ReadAll(f.journal()) + "{\"events\":[[3,\"down\",1,2]]}\n{\"fra"); }, true,
         "bytes of a save that did not finish"},
        {"cut short by a byte",
         [](const BattleFolder& f) {
             // The battle file still vouches for the full length, so with N bytes marked only N -
             // 1 are found.
             const std::string journal = ReadAll(f.journal());
             WriteAll(f.journal(), journal.substr(0, journal.size() - 1));
         },
         false, "fewer than the"},
        {"a flipped byte",
         [](const BattleFolder& f) {
             // The length stays right, so only the checksum can tell that one bit in the middle
             // has changed.
             std::string journal = ReadAll(f.journal());
             journal[journal.size() / 2] ^= 0x01;
             WriteAll(f.journal(), journal);
         },
         false, "does not hold the"},
        {"gone", [](const BattleFolder& f) { fs::remove(f.journal()); }, false, "battleInProgress.journal: cannot open"},
        {"a line that is not JSON, vouched for",
         [](const BattleFolder& f) { VouchFor(f, ReadAll(f.journal()) + "{\"frames\":[[0.1,\n"); }, false, "is not a JSON object"},
        {"events before any part, vouched for", [](const BattleFolder& f) { VouchFor(f, "{\"events\":[[0,\"down\",1,2]]}\n"); }, false,
         "does not begin with a part"},
    };
    for (const JournalDamage& damage : damages) {
        SCOPED_TRACE(damage.name);
        BattleFolder folder;
        PlayABattleAndKillTheApp(folder);
        ASSERT_TRUE(fs::exists(folder.journal()));
        // Read before the damage is done, so the number of turns expected later comes from the
        // battle file as the game left it.
        const json document = json::parse(ReadAll(folder.battleFile()));
        const int64_t turns = document["battle"]["turns"].get<int64_t>();
        ASSERT_GT(turns, 1) << "the battle played turns";
        damage.apply(folder);

        // Drops the lines of the battle just played, so a message found below comes from the
        // launch that meets the damage.
        Log::Clear();
        int64_t gold = 0;
        {
            // The game lives in this inner block, so it is gone before the second launch opens the
            // same folder.
            SimGame game(folder.path);
            game.Start();
            BattleKeeper* keeper = BattleKeeper::Instance();
            gold = GameData::Instance()->goldInPosession;
            EXPECT_TRUE(LogHas(damage.logged)) << "logged: " << damage.logged;
            EXPECT_EQ(keeper->HasASavedBattle(), damage.goesOn);
            EXPECT_EQ(keeper->continueButton->activeSelf(), damage.goesOn);
            if (damage.goesOn) {
                EXPECT_EQ(keeper->SavedBattle()->numberOfTurnsSinceBattleStart, turns) << "from the battle file";
                // Nothing was set aside in this case, so the checks on kept copies and on the
                // second launch do not apply.
                continue;
            }
            EXPECT_TRUE(LogHas("WARNING! the saved battle cannot be continued"));
            EXPECT_FALSE(fs::exists(folder.battleFile()));
            EXPECT_FALSE(fs::exists(folder.journal()));
            EXPECT_TRUE(AKeptAsideCopyOf(folder, "battleInProgress.json"));
            // Both files are set aside together, except that a journal already gone leaves nothing
            // to keep.
            EXPECT_EQ(AKeptAsideCopyOf(folder, "battleInProgress.journal"), std::string(damage.name) != "gone");
        }
        // The damage must be dealt with once: the next launch offers no battle and finds the same
        // gold as before.
        SimGame again(folder.path);
        again.Start();
        EXPECT_EQ(GameData::Instance()->goldInPosession, gold) << "the player record is untouched";
        EXPECT_FALSE(BattleKeeper::Instance()->HasASavedBattle());
    }
    // The battle that goes on drops the unfinished append: it plays on, across another launch, to
    // an end its replay reaches too.
    BattleFolder folder;
    PlayABattleAndKillTheApp(folder);
    damages[0].apply(folder);
    ContinuePlayOnAndReplay(folder);
}

// The real file system, cut off at one step of one of the battle's saves: the `failingSave`-th
// append to the journal. A full disk lets half the bytes of the append land and then fails, and
// the game goes on; a kill stops every write from there until the next launch.
class TornSaves : public PosixSaveFileSystem {
public:
    // In the order in which a save goes through them: the journal's append, the battle file's
    // temporary copy, its rename, then the rename of its digest.
    enum Step { FullDiskInTheAppend, KilledBeforeTheBattleFile, KilledBeforeItsRename, KilledBeforeItsDigestsRename };
    // Saves count from 1, so 3 means that two appends go through and the third one is struck.
    TornSaves(Step step, int failingSave) : step_(step), failingSave_(failingSave) {}

    bool struck = false;           // the failure happened
    std::string lastLandedBattle;  // the battle file the last rename put in place

    // Writes work again from here. The count of appends runs on past `failingSave`, so no later
    // save is struck.
    void NextLaunch() { dead_ = false; }

    // Opening the journal for the chosen append only arms the failure; the step decides where it
    // strikes. The handle is kept so that the full disk hits the journal's bytes and not those of
    // another file.
    bool OpenToAppend(const std::string& path, int& handle, std::string& error) override {
        if (dead_) return Dead(error);
        if (!PosixSaveFileSystem::OpenToAppend(path, handle, error)) return false;
        if (++appends_ == failingSave_) {
            armed_ = true;
            appendHandle_ = handle;
        }
        return true;
    }
    // Of 100 bytes, 50 reach the file before the failure is reported, which leaves a torn line at
    // the journal's end. Only `armed_` is cleared and `dead_` stays false, so the game's next
    // saves go through.
    bool WriteAll(int handle, const uint8_t* data, size_t size, std::string& error) override {
        if (dead_) return Dead(error);
        if (armed_ && step_ == FullDiskInTheAppend && handle == appendHandle_) {
            armed_ = false;
            struck = true;
            PosixSaveFileSystem::WriteAll(handle, data, size / 2, error);
            error = "No space left on device";
            return false;
        }
        return PosixSaveFileSystem::WriteAll(handle, data, size, error);
    }
    // Struck before the temporary file exists: the journal has grown, but the battle file is still
    // that of the save before.
    bool CreateFile(const std::string& path, int& handle, std::string& error) override {
        if (dead_ || Strikes(KilledBeforeTheBattleFile, path, "battleInProgress.json.tmp")) return Dead(error);
        return PosixSaveFileSystem::CreateFile(path, handle, error);
    }
    // The names are compared at their end, so a path ending in `.json.digest` does not match the
    // battle file's own step.
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        if (dead_ || Strikes(KilledBeforeItsRename, to, "battleInProgress.json") ||
            Strikes(KilledBeforeItsDigestsRename, to, "battleInProgress.json.digest"))
            return Dead(error);
        // Read from the source before the move, as the path is gone afterwards. A struck rename
        // returns earlier, so this keeps the battle that was really put in place.
        if (EndsWith(to, "battleInProgress.json")) lastLandedBattle = ReadAll(from);
        return PosixSaveFileSystem::Rename(from, to, error);
    }
    // Once killed, flushing, cutting and removing stop as well, so the game still running in the
    // scenario cannot tidy up what the kill left behind.
    bool Flush(int handle, std::string& error) override { return dead_ ? Dead(error) : PosixSaveFileSystem::Flush(handle, error); }
    bool Truncate(const std::string& path, uint64_t size, std::string& error) override {
        return dead_ ? Dead(error) : PosixSaveFileSystem::Truncate(path, size, error);
    }
    // It has no result to fail with, so after the kill it simply does nothing.
    void Remove(const std::string& path) override {
        if (!dead_) PosixSaveFileSystem::Remove(path);
    }
    void FlushFolder(const std::string& folder) override {
        if (!dead_) PosixSaveFileSystem::FlushFolder(folder);
    }

private:
    // The length is compared first because the sizes are unsigned: for a text shorter than `end`,
    // the subtraction would wrap round to a huge position.
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // More than a question: a match also disarms the failure and kills the app. Nothing matches
    // until the chosen append has armed it, so the same file names pass in earlier saves.
    bool Strikes(Step step, const std::string& path, const std::string& name) {
        if (!armed_ || step_ != step || !EndsWith(path, name)) return false;
        armed_ = false;
        struck = dead_ = true;
        return true;
    }
    // Returns false, so a caller can set the message and report the failure in a single return.
    bool Dead(std::string& error) {
        error = "the app was killed";
        return false;
    }
    Step step_;
    int failingSave_;
    int appends_ = 0, appendHandle_ = -1;
    // `armed_` holds from the chosen append until the strike, `dead_` from a kill until
    // NextLaunch.
    bool armed_ = false, dead_ = false;
};

// Each cut goes through the same course: play until the third save is struck, launch again,
// compare the battle offered with the last one that landed, then play it to its end and replay it.
TEST(BattleJournal, ASaveCutOffAtAnyStepLeavesABattleThatGoesOnAndReplays) {
    const struct {
        const char* name;
        TornSaves::Step step;
    } cuts[] = {
        {"the disk full in the middle of the append; the game plays on", TornSaves::FullDiskInTheAppend},
        {"killed after the append, before the battle file is written", TornSaves::KilledBeforeTheBattleFile},
        {"killed after the battle file is written, before its rename", TornSaves::KilledBeforeItsRename},
        {"killed between the battle file's rename and its digest's", TornSaves::KilledBeforeItsDigestsRename},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        BattleFolder folder;
        // The third save, so that earlier ones have landed and there is a battle to fall back on.
        TornSaves files(cut.step, 3);
        // The game's files until the end of the case, however it ends.
        struct UsingFiles {
            explicit UsingFiles(SaveFileSystem* files) { GameDataPlatform::Current().fileSystem = files; }
            // Runs even when a failed ASSERT leaves the test early. It is declared after `files`
            // and so destroyed before it, and the game never keeps a pointer to a file system that
            // is gone.
            ~UsingFiles() { GameDataPlatform::Current().fileSystem = nullptr; }
        } using_(&files);
        Log::Clear();
        // Its own check that the battle file exists still holds after a kill, since the earlier
        // saves had already put one in place.
        PlayABattleAndKillTheApp(folder);
        EXPECT_TRUE(files.struck) << "the battle saved fewer than three times";
        if (cut.step == TornSaves::FullDiskInTheAppend) {
            EXPECT_TRUE(LogHas("No space left on device"));
        }
        // Must come before the next game starts, or that game's writes would fail as well.
        files.NextLaunch();
        {
            // The battle goes on from the last battle file that landed.
            SimGame game(folder.path);
            game.Start();
            BattleKeeper* keeper = BattleKeeper::Instance();
            ASSERT_TRUE(keeper->HasASavedBattle());
            BattleSnapshot landed;
            std::string why;
            // Its random source is counted from the journal's part (ContinueRebuildsTheBattleWithTheSameNextDraws).
            json battle = json::parse(files.lastLandedBattle)["battle"];
            ASSERT_TRUE(battle["random"].is_object());
            // Both sides now hold the same random state, so the comparison below is about all the
            // rest of the battle.
            battle["random"] = keeper->SavedBattle()->randomState;
            ASSERT_TRUE(BattleSnapshot::FromJson(battle, landed, why)) << why;
            EXPECT_EQ(*keeper->SavedBattle(), landed);
        }
        // The game above is closed by now. These launches still write through `files`, which has
        // already struck and passes everything on.
        ContinuePlayOnAndReplay(folder);
    }
}

// The journal's events are written straight as text, each as the JSON writer writes it.
TEST(BattleJournal, TheJournalsEventsAreTheirJson) {
    BattleFolder folder;
    PlayABattleAndKillTheApp(folder);
    const std::string journal = ReadAll(folder.journal());
    size_t events = 0;
    // Takes one line at a time: with "a\nb\n" it reads from 0 to 1, then from 2 to 3, then finds
    // no further line end. Text after the last line end would not be looked at.
    for (size_t at = 0, end; (end = journal.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = journal.substr(at, end - at);
        const json parsed = json::parse(line);
        // The journal also has lines of other kinds, such as those with frames; only events are
        // compared here.
        if (!parsed.contains("events")) continue;
        for (const json& event : parsed["events"]) {
            ++events;
            // The parsed event is written again by the JSON writer and looked for in the raw line,
            // so a different spacing or number format fails even though it would parse alike.
            EXPECT_NE(line.find(event.dump()), std::string::npos) << event.dump() << " in " << line;
        }
    }
    // The five first taps each give a press and a release, 5 * 2 = 10.
    EXPECT_GE(events, 10u) << "two for each tap";
}

// The battle file holds the battle as text written straight, and it reads back as the same battle.
TEST(BattleJournal, TheBattlesTextIsItsJson) {
    BattleFolder folder;
    SimGame game(folder.path);
    game.Start();
    // The level is chosen before the switch, since arriving on the battle screen starts the
    // battle.
    MenuManager::Instance()->chosenLevelID = 0;
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    BattleSnapshot taken = BattleSnapshot::Take();
    // The varied battle below takes its held weapon from the first item, so the list must not be
    // empty.
    ASSERT_FALSE(taken.items.empty());
    // Every kind of value too: a held weapon, a delayed tap of a fraction of a second, no powers.
    BattleSnapshot varied = taken;
    varied.heldWeapon = varied.items.front();
    varied.delayedCoordinatesAreWaiting = true;
    // A float cannot hold 0.1 exactly, so the text needs enough digits to give back the very same
    // value.
    varied.delayedPressTimer = 0.1f;
    varied.powers.clear();
    for (const BattleSnapshot& battle : {taken, varied}) {
        BattleSnapshot read;
        std::string why;
        ASSERT_TRUE(BattleSnapshot::FromJson(json::parse(battle.ToJsonText()), read, why)) << why;
        EXPECT_EQ(read, battle);
    }
}

// The journal's operations do on memory what they do on disk.
TEST(BattleJournal, TheJournalReadsCutsAndAppendsAlikeOnDiskAndInMemory) {
    BattleFolder folder;
    // No game runs in this test, so the folder for the file on disk is made here.
    fs::create_directories(folder.persistent());
    MemorySaveFileSystem memory;
    const struct {
        const char* name;
        SaveFileSystem* files;
        std::string path;
    } systems[] = {{"on disk", &PosixSaveFileSystem::Shared(), folder.journal().string()},
                   {"in memory", &memory, "/saves/battleInProgress.journal"}};
    for (const auto& system : systems) {
        SCOPED_TRACE(system.name);
        SaveFileSystem& files = *system.files;
        std::string error, text;
        uint64_t beyond = 0;
        // The marks cover 0, 4 and 8 bytes. Each is extended from the one before, as a save does
        // that knows only its new bytes.
        const BattleFile::JournalMark none, one = BattleFile::Extended(none, "one\n"),
                                            two = BattleFile::Extended(one, "two\n");
        EXPECT_EQ(two, BattleFile::Extended(none, "one\ntwo\n")) << "the CRC goes on from the bytes before";
        // A missing journal is fine while nothing is vouched for, but it is damage as soon as the
        // mark asks for 4 bytes.
        EXPECT_EQ(BattleFile::ReadJournal(system.path, none, text, beyond, error, files), BattleFile::State::Loaded);
        EXPECT_EQ(BattleFile::ReadJournal(system.path, one, text, beyond, error, files), BattleFile::State::Damaged);
        ASSERT_TRUE(BattleFile::CutJournal(system.path, none, error, files)) << "a missing journal is empty: " << error;
        ASSERT_TRUE(BattleFile::AppendToJournal(system.path, "one\n", error, files)) << error;
        ASSERT_TRUE(BattleFile::AppendToJournal(system.path, "two\n", error, files)) << error;
        ASSERT_EQ(BattleFile::ReadJournal(system.path, two, text, beyond, error, files), BattleFile::State::Loaded) << error;
        EXPECT_EQ(text, "one\ntwo\n");
        EXPECT_EQ(beyond, 0u);
        // The file holds 8 bytes and the mark covers 4, so the first line is returned and 8 - 4 =
        // 4 are reported as beyond.
        ASSERT_EQ(BattleFile::ReadJournal(system.path, one, text, beyond, error, files), BattleFile::State::Loaded) << error;
        EXPECT_EQ(text, "one\n");
        EXPECT_EQ(beyond, 4u) << "what lies beyond the mark is left out";
        // The right length with one bit of the CRC changed: enough bytes alone must not be
        // accepted.
        const BattleFile::JournalMark otherBytes{two.bytes, two.crc32c ^ 1};
        EXPECT_EQ(BattleFile::ReadJournal(system.path, otherBytes, text, beyond, error, files), BattleFile::State::Damaged);
        // Cutting back to the mark before appending is what drops an unfinished save; otherwise
        // the new line would land behind "two".
        ASSERT_TRUE(BattleFile::CutJournal(system.path, one, error, files)) << error;
        ASSERT_TRUE(BattleFile::AppendToJournal(system.path, "three\n", error, files)) << error;
        const BattleFile::JournalMark three = BattleFile::Extended(one, "three\n");
        ASSERT_EQ(BattleFile::ReadJournal(system.path, three, text, beyond, error, files), BattleFile::State::Loaded) << error;
        EXPECT_EQ(text, "one\nthree\n");
        // The file now has 10 bytes, enough for a mark of 8, but its first 8 are "one\nthre" and
        // not "one\ntwo\n", so the CRC gives it away.
        EXPECT_EQ(BattleFile::ReadJournal(system.path, two, text, beyond, error, files), BattleFile::State::Damaged);
    }
}

}  // namespace
