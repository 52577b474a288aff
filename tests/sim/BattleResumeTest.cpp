// The battle file beside the player record: a damaged one is kept aside and offers nothing, and a
// game ended at any point of paying a battle out pays it exactly once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/sim/ReplayRunner.h"
#include "app/sim/SimGame.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/battle/BattleData.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/BattleFile.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/progression/PosixSaveFileSystem.h"
#include "game/progression/SaveDigest.h"
#include "game/screens/BattleKeeper.h"
#include "game/screens/BattleRecording.h"
#include "support/BattleFolder.h"
#include "support/RunScenario.h"
#include "game/screens/BattleSettlement.h"
#include "game/ui/MenuManager.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A battle of dungeon 0 played to its first wait, written to the battle file.
void StartABattle(SimGame& game) {
    game.Start();
    MenuManager::Instance()->chosenLevelID = 0;
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    ASSERT_TRUE(game.Wait(1));
}

bool AKeptAsideCopyLies(const BattleFolder& folder) {
    for (const auto& entry : fs::directory_iterator(folder.persistent()))
        if (entry.path().filename().string().rfind("battleInProgress.json.damaged-", 0) == 0) return true;
    return false;
}

bool LogHas(const std::string& text) {
    for (const std::string& line : Log::Lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Rewrites the battle file through the game's writer, so that its digest still matches.
void RewriteTheBattleFile(const BattleFolder& folder, const std::string& text) {
    std::string error;
    ASSERT_TRUE(BattleFile::Write(folder.battleFile().string(), text, error,
                                  PosixSaveFileSystem::Shared()))
        << error;
}

struct Damage {
    const char* name;
    std::function<void(const BattleFolder&, json&)> apply;  // edits the document (written back with a digest)
    const char* reason;                               // in the logged line
};

TEST(BattleResume, ADamagedBattleFileIsKeptAsideLoggedAndOffersNoContinue) {
    const Damage damages[] = {
        {"a flipped byte", [](const BattleFolder& f, json&) {
             std::string text = ReadAll(f.battleFile());
             text[text.size() / 2] ^= 0x20;
             WriteAll(f.battleFile(), text);
         }, "does not match its digest"},
        {"no digest", [](const BattleFolder& f, json&) { fs::remove(f.battleFile().string() + ".digest"); }, "does not match its digest"},
        {"health above the maximum", [](const BattleFolder&, json& d) { d["battle"]["health"] = 1000; }, "battle.health"},
        {"an unknown field", [](const BattleFolder&, json& d) { d["battle"]["luck"] = 3; }, "battle.luck is not a field"},
        {"a tile short", [](const BattleFolder&, json& d) { d["battle"]["board"].erase(0); }, "holds 29 items"},
        {"an unknown item", [](const BattleFolder&, json& d) { d["battle"]["board"][3]["type"] = "Dragon"; }, "'Dragon' is no item type"},
        {"a garbled random state", [](const BattleFolder&, json& d) { d["battle"]["random"] = "12 34"; }, "battle.random"},
        {"a count of draws that is no number", [](const BattleFolder&, json& d) { d["battle"]["random"]["drawsSincePartBegan"] = "7"; },
         "battle.random is not {drawsSincePartBegan"},
        {"more draws than a battle takes",
         [](const BattleFolder&, json& d) { d["battle"]["random"]["drawsSincePartBegan"] = 10000000000ull; }, "battle.random is not"},
        {"a count beside something else", [](const BattleFolder&, json& d) { d["battle"]["random"]["seed"] = 1; }, "battle.random is not"},
        {"another version", [](const BattleFolder&, json& d) { d["version"] = 2; }, "is not a battle of version 3"},
        {"no journal's mark", [](const BattleFolder&, json& d) { d.erase("journal"); }, "journal is missing"},
        {"not JSON", [](const BattleFolder& f, json&) { RewriteTheBattleFile(f, "{\"format\": "); }, "is not a JSON document"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        BattleFolder folder;
        int64_t gold = 0;
        {
            SimGame game(folder.path);
            StartABattle(game);
            GameData::Instance()->goldInPosession = 77;
            GameData::Instance()->SaveGameData1();
            GameData::Instance()->SaveGameData2();
            gold = GameData::Instance()->goldInPosession;
            ASSERT_TRUE(fs::exists(folder.battleFile()));
        }  // dropped as a killed app is
        json document = json::parse(ReadAll(folder.battleFile()));
        const json before = document;
        damage.apply(folder, document);
        if (document != before) RewriteTheBattleFile(folder, document.dump());

        Log::Clear();
        SimGame game(folder.path);
        game.Start();
        BattleKeeper* keeper = BattleKeeper::Instance();
        ASSERT_NE(keeper, nullptr);
        EXPECT_FALSE(keeper->HasASavedBattle());
        EXPECT_FALSE(keeper->continueButton->activeSelf());
        EXPECT_TRUE(keeper->playButton->activeSelf());
        EXPECT_FALSE(fs::exists(folder.battleFile()));
        EXPECT_TRUE(AKeptAsideCopyLies(folder));
        EXPECT_TRUE(LogHas("WARNING! the saved battle cannot be continued")) << "logged";
        EXPECT_TRUE(LogHas(damage.reason)) << "the reason: " << damage.reason;
        EXPECT_EQ(GameData::Instance()->goldInPosession, gold) << "the player record is untouched";
    }
}

// Remembers the battle file's content, and its journal's, at every write, so a test can put back
// the files a kill would have left.
class RememberingFiles : public PosixSaveFileSystem {
public:
    std::string lastBattleFile, lastJournal;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        if (to.size() >= 21 && to.compare(to.size() - 21, 21, "battleInProgress.json") == 0) {
            lastBattleFile = ReadAll(from);
            lastJournal = ReadAll(to.substr(0, to.size() - 4) + "journal");
        }
        return PosixSaveFileSystem::Rename(from, to, error);
    }
};

TEST(BattleResume, AGameEndedAtAnyPointOfThePaymentPaysTheBattleOnce) {
    // Ended after the record took the gold but before the battle file went; and ended before the
    // record was written at all (its copies as they were before the payment).
    for (bool recordWritten : {true, false}) {
        SCOPED_TRACE(recordWritten ? "killed before the file's removal" : "killed before the record's save");
        BattleFolder folder;
        RememberingFiles files;
        GameDataPlatform::Current().fileSystem = &files;
        std::string copy1, copy1Digest, copy2, copy2Digest;
        int64_t goldBefore = 0;
        {
            SimGame game(folder.path);
            StartABattle(game);
            BattleData::Instance()->SetGameScore(30);
            ASSERT_TRUE(game.Wait(0.1f));
            goldBefore = GameData::Instance()->goldInPosession;
            GameData::Instance()->SaveGameData1();
            GameData::Instance()->SaveGameData2();
            copy1 = ReadAll(folder.persistent() / "gameSave.dat");
            copy1Digest = ReadAll(folder.persistent() / "gameSave.dat.digest");
            copy2 = ReadAll(folder.persistent() / "spareGameSave.dat");
            copy2Digest = ReadAll(folder.persistent() / "spareGameSave.dat.digest");
            ASSERT_TRUE(BattleSettlement::SettleTheBattle());
            EXPECT_EQ(GameData::Instance()->goldInPosession, goldBefore + 30);
            EXPECT_FALSE(fs::exists(folder.battleFile()));
        }
        ASSERT_NE(files.lastBattleFile.find("\"settlement\""), std::string::npos) << "the file is marked before the payment";
        RewriteTheBattleFile(folder, files.lastBattleFile);
        WriteAll(folder.journal(), files.lastJournal);
        fs::remove(folder.persistent() / "lastBattle.replay");
        if (!recordWritten) {
            WriteAll(folder.persistent() / "gameSave.dat", copy1);
            WriteAll(folder.persistent() / "gameSave.dat.digest", copy1Digest);
            WriteAll(folder.persistent() / "spareGameSave.dat", copy2);
            WriteAll(folder.persistent() / "spareGameSave.dat.digest", copy2Digest);
        }
        for (int launch = 0; launch < 2; ++launch) {
            SimGame game(folder.path);
            game.Start();
            EXPECT_EQ(GameData::Instance()->goldInPosession, goldBefore + 30) << "launch " << launch;
            EXPECT_FALSE(BattleKeeper::Instance()->HasASavedBattle());
            EXPECT_FALSE(fs::exists(folder.battleFile()));
            EXPECT_FALSE(fs::exists(folder.journal()));
            EXPECT_TRUE(fs::exists(folder.persistent() / "lastBattle.replay"));
        }
        GameDataPlatform::Current().fileSystem = nullptr;
    }
}

// Continue rebuilds the battle as it was written, and the random source goes on from where it
// stood, so the next draws are the same: counted in the file from the state the battle's part
// began with, or, when the source was seeded in the middle of the battle, its whole state. A
// battle written again unchanged but for numbers drawn since (as the board's last animations draw
// them) holds the new count.
TEST(BattleResume, ContinueRebuildsTheBattleWithTheSameNextDraws) {
    const struct {
        const char* name;
        bool seededInTheBattle, drawnAfterTheSave;
    } cases[] = {{"counted", false, false},
                 {"counted, drawn from after the turn's save", false, true},
                 {"seeded in the middle of the battle", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool seededInTheBattle = c.seededInTheBattle;
        BattleFolder folder;
        std::string randomAtTheSave;
        {
            SimGame game(folder.path);
            StartABattle(game);
            if (seededInTheBattle) {
                Random::Seed(777);
                BattleKeeper::Instance()->SaveTheBattleIfItWaits();
            }
            if (c.drawnAfterTheSave) {
                const std::string before = ReadAll(folder.battleFile());
                Random::Range(0, 100);
                Random::Range(0, 100);
                game.Frames(1);
                EXPECT_NE(ReadAll(folder.battleFile()), before) << "written again at the next frame";
            }
            json document = json::parse(ReadAll(folder.battleFile()));
            const json& random = document["battle"]["random"];
            if (seededInTheBattle) EXPECT_TRUE(random.is_string());
            else EXPECT_TRUE(random["drawsSincePartBegan"].is_number_unsigned());
            randomAtTheSave = Random::State();
        }
        Random::Seed(12345);  // a new launch deals afresh
        SimGame game(folder.path);
        game.Start();
        BattleKeeper* keeper = BattleKeeper::Instance();
        ASSERT_TRUE(keeper->HasASavedBattle());
        EXPECT_TRUE(keeper->continueButton->activeSelf());
        EXPECT_FALSE(keeper->playButton->activeSelf());
        const BattleSnapshot saved = *keeper->SavedBattle();
        EXPECT_EQ(saved.randomState, randomAtTheSave) << "written after the last draw";
        keeper->ContinueBattleClicked();
        ASSERT_TRUE(game.Idle());
        EXPECT_EQ(Random::State(), randomAtTheSave);
        std::string why;
        std::optional<BattleSnapshot> now = BattleSnapshot::Capture(why);
        ASSERT_TRUE(now) << why;
        EXPECT_EQ(now->DescribeBoard(), saved.DescribeBoard());
        EXPECT_EQ(*now, saved);
    }
}

}  // namespace

namespace {
// A write cut off between putting the file and its digest in place leaves a file that its
// waiting digest vouches for; the next write puts that digest in place first.
TEST(BattleFileWrites, AWriteCutBetweenItsTwoRenamesStillReads) {
    BattleFolder folder;
    fs::create_directories(folder.persistent());
    const std::string path = folder.battleFile().string();
    PosixSaveFileSystem& files = PosixSaveFileSystem::Shared();
    std::string error;
    ASSERT_TRUE(BattleFile::Write(path, "one", error, files)) << error;
    // The second write's file is in place, its digest still in the temporary file.
    const std::string two = "two";
    WriteAll(path, two);
    WriteAll(path + ".digest.tmp", SaveDigest::Text(std::vector<uint8_t>(two.begin(), two.end())));
    std::vector<uint8_t> bytes;
    ASSERT_EQ(BattleFile::Read(path, bytes, error, files), BattleFile::State::Loaded) << error;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "two");
    ASSERT_TRUE(BattleFile::Write(path, "3", error, files)) << error;
    EXPECT_FALSE(fs::exists(path + ".digest.tmp"));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    ASSERT_EQ(BattleFile::Read(path, bytes, error, files), BattleFile::State::Loaded) << error;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "3");
    BattleFile::Remove(path, files);
    EXPECT_EQ(BattleFile::Read(path, bytes, error, files), BattleFile::State::Missing);
    EXPECT_FALSE(fs::exists(path + ".digest"));
}
}  // namespace

namespace {
// A battle continued after a relaunch and then left through the quit panel: its replay holds the
// two launches' parts and plays back to the same end.
TEST(BattleResume, AContinuedBattlesReplayHoldsBothPartsAndEndsAsTheBattleDid) {
    BattleFolder folder;
    const std::string taps = "tap 0 5\nidle\ntap 0 3\nidle\ntap 4 5\nidle\n";
    ScenarioResult played = RunScenario("data " + folder.path.string() + "\nseed 7\nbattle 0\n" + taps +
                                        "wait 1\nrelaunch\nbutton ContinueBattleClicked\nidle\n" + taps +
                                        "button PressButton\nbutton GoToMenuClicked\nidle\n"
                                        "expect file persistent/lastBattle.replay exists\n");
    ASSERT_EQ(played.failed, 0) << played.output;
    ASSERT_FALSE(played.error) << played.output;
    const std::string replay = (folder.persistent() / "lastBattle.replay").string();
    BattleRecording recording;
    std::string why;
    ASSERT_TRUE(BattleRecording::FromReplayText(ReadAll(replay), recording, why)) << why;
    EXPECT_EQ(recording.parts.size(), 2u);
    EXPECT_EQ(recording.end, "leftForTheMenu");
    std::ostringstream out, err;
    EXPECT_EQ(RunReplays({replay}, out, err), 0) << out.str() << err.str();

    // A recording changed by hand no longer ends there, and a file that is no replay is refused.
    json document = json::parse(ReadAll(replay));
    document["finalBoard"] = "somewhere else\n";
    WriteAll(replay, document.dump());
    EXPECT_EQ(RunReplays({replay}, out, err), 1);
    EXPECT_NE(out.str().find("MISMATCH"), std::string::npos) << out.str();
    WriteAll(replay, "{\"format\": \"gloamvat-replay\", \"version\": 1}");
    EXPECT_EQ(RunReplays({replay}, out, err), 2);
    EXPECT_NE(err.str().find("is missing"), std::string::npos) << err.str();
}
}  // namespace
