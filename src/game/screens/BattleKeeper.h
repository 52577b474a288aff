#pragma once
// Keeps the battle in progress beyond the app: whenever the battle waits for the player's move
// (and when the app goes to the background) it is written to a file of its own beside the
// player's record, with the battle's recording so far. At the next start a file that verifies
// offers Continue on the main menu, which rebuilds the battle; playing another dungeon first asks
// whether to give it up, which pays it out as leaving through the quit panel does. A battle that
// ends in the game-over panel or is left through the quit panel is paid out once and its file
// removed; its recording becomes the replay of the last battle.
//
// Paid out once: before the gold goes to the record, the battle file is written again with the
// gold the record will hold once paid. A start that finds such a file compares: the record holds
// that gold (the payment reached the disk, only the file's removal did not), or it does not (the
// payment is made now). A score of 0 pays nothing either way.
//
// The file holds the battle as it waits and what of the recording's journal beside it (see
// BattleFile) it vouches for; a save appends only what the recording gained since the last one,
// so it costs the same at the first turn as at the thousandth. A continued battle's journal goes
// on with a part for the new launch. The random source is written as the count of numbers drawn
// since the journal's last part began (its line holds the state it began with), which a start
// draws again from that state; only a source seeded or set within the part is written whole.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Routine.h"
#include "game/core/SingletonMono.h"
#include "game/progression/BattleFile.h"
#include "game/progression/SaveFiles.h"
#include "game/screens/BattleRecording.h"
#include "game/screens/BattleSnapshot.h"

class BattleKeeper : public SingletonMono<BattleKeeper> {
public:
    // Set by the scene: the main menu's Continue button and the question asked before another
    // dungeon replaces the saved battle.
    SceneObject* continueButton = nullptr;
    SceneObject* playButton = nullptr;          // the menu's own, hidden beside Continue
    SceneObject* playBesideContinue = nullptr;  // a narrower one that shares the row
    SceneObject* giveUpQuestionPanel = nullptr;

    // A battle saved by an earlier launch waits to be continued.
    bool HasASavedBattle() const { return saved_.has_value(); }
    const BattleSnapshot* SavedBattle() const { return saved_ ? &saved_->battle : nullptr; }

    void ContinueBattleClicked();
    // When a saved battle waits, shows the question and answers true: `thenPlay` runs once the
    // player gives the saved battle up. False (nothing shown) when there is none.
    bool AsksBeforeGivingUpTheSavedBattle(std::function<void()> thenPlay);
    void GiveUpSavedBattleClicked();
    void KeepSavedBattleClicked();
    // Shows Continue on the main menu exactly while a saved battle waits.
    void ShowTheContinueButton();

    // Writes the battle at once if it waits for the player (the app is going to the background).
    void SaveTheBattleIfItWaits();

    // The settlement of the running battle, around the payment.
    void BeforeTheBattleIsPaidOut(int32_t score, int64_t goldOnceSettled);
    void AfterTheBattleWasPaidOut();

    // Where the files lie (the player record's folder).
    static std::string BattleInProgressPath();
    static std::string BattleJournalPath();
    static std::string LastBattleReplayPath();

    // Replays: the next arrival at the battle screen rebuilds this battle.
    void ContinueThisBattleOnArrival(const BattleSnapshot& battle);
    // The running battle's recording so far, its current part included.
    std::vector<ReplayPart> RecordingSoFar() const;

protected:
    // Made by the scene after the navigation: wires itself in and looks for a saved battle.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Only records: the headless clock may jump over its frames, and it catches up after.
    bool IsQuiet() const override { return true; }
    void CatchUp() override;

public:
    // Wired by the scene to the level creator, the navigation, input and the app's pause.
    void ALevelIsAboutToBeBuilt(int32_t levelID);
    bool ArriveAtTheSavedBattle();
    void NoteInputEvent(const Input::Event& event);

private:
    // A run of frames of one length, as the recording writes it: [seconds, count].
    struct FrameRun {
        float seconds = 0;
        uint64_t count = 0;
    };
    struct KeptBattle {
        std::string battleID;
        BattleSnapshot battle;
        std::vector<ReplayPart> parts;
        BattleFile::JournalMark journal;  // what its file vouches for
        std::optional<FrameRun> openRun;  // the last part's last run, not in the journal
    };
    // What the battle looked like the last time it was written, to write only what changed.
    struct Signature {
        uint64_t draws = 0;
        int32_t health = 0, score = 0, turns = 0, counters = 0;
        bool operator==(const Signature&) const = default;
    };

    void LookForTheSavedBattle();
    // Reads the battle file and its journal; Damaged with `error` when either is not what it says.
    BattleFile::State ReadTheSavedBattle(KeptBattle& saved, std::optional<nlohmann::json>& settlement, std::string& error);
    void GiveUpTheSavedBattle();
    // Writes the replay of a paid-out battle and removes its battle file.
    void FinishThePaidOutBattle(const std::string& battleID, const std::vector<ReplayPart>& parts,
                                const std::string& finalBoard, const std::string& end);
    bool WriteTheBattleFile(const std::string& document);
    // The battle file's names, and its journal's path, worked out once for the save folder: the
    // running battle is written at every turn's end.
    const SaveFiles::FileNames& BattleFileNames();
    const std::string& JournalPath();
    // The battle file's text into `text`; `random` is the JSON text of the battle's "random" field,
    // and `randomAt` tells where it begins.
    static void BattleDocument(std::string& text, const std::string& battleID, const BattleSnapshot& battle,
                               std::string_view random, const BattleFile::JournalMark& journal,
                               const std::optional<FrameRun>& openRun, const nlohmann::json& settlement = nullptr,
                               size_t* randomAt = nullptr);
    // What follows the battle in its file: the journal's mark and the settlement.
    static void AppendTheJournalsMark(std::string& text, const BattleFile::JournalMark& journal,
                                      const std::optional<FrameRun>& openRun, const nlohmann::json& settlement);
    // Puts into words what the running part's recording gained since the last save (events, and
    // runs of frames that ended) at the end of the journal's text not yet written.
    void JournalWhatIsNew();
    // The run of frames the document keeps beside the journal.
    std::optional<FrameRun> OpenRun() const;
    // The running battle: the journal's new lines appended, then the file that vouches for them.
    bool WriteTheRunningBattle(const BattleSnapshot& battle, const std::string& random,
                               const nlohmann::json& settlement = nullptr);
    void BeginPart(ReplayPart part);
    void RecordFrames(uint64_t lastFrame);
    void SaveIfChanged();
    bool Save();
    Signature CurrentSignature() const;
    Routine NoteTheFirstFrame(uint64_t beganAtFrame, uint64_t part);

    std::optional<KeptBattle> saved_;
    bool continueOnArrival_ = false;
    std::function<void()> thenPlay_;
    SceneObject* askedOnScreen_ = nullptr;

    // The running battle.
    bool recording_ = false;
    std::string battleID_;
    std::vector<ReplayPart> parts_;  // earlier parts, from earlier launches
    ReplayPart current_;
    uint64_t firstFrame_ = 0;        // the part's frame 0 in the engine's frame count
    bool firstFrameKnown_ = false;
    uint64_t partsBegun_ = 0;
    float beganInFrameTime_ = 0;
    std::vector<std::pair<uint64_t, Input::Event>> rawEvents_;
    bool writtenForThisBattle_ = false;
    std::string settlingEnd_;  // how the battle being paid out ended
    // The battle as last written (valid while writtenForThisBattle_), with its "random" field,
    // and the snapshot and text the next save fills in place.
    BattleSnapshot lastWrittenBattle_, capturing_;
    std::string lastWrittenRandom_, capturingRandom_;
    std::string document_;
    // Where the "random" field of lastWrittenBattle_ begins in document_, which holds its text up
    // to there; 0 when document_ holds something else.
    size_t lastWrittenRandomAt_ = 0;
    std::string namesFolder_, journalPath_;
    std::optional<SaveFiles::FileNames> battleFileNames_;
    std::optional<Signature> lastSignature_;
    // Where the random source stood as the current part began (its state is in the part's line).
    uint64_t partBeganAtDraw_ = 0, partBeganAtReset_ = 0;

    // The running battle's journal: what the file on disk vouches for, the text that goes after
    // it (appended at the next save), and whether the journal may hold more than is vouched for
    // (a launch's first append, or one whose file did not land), to be cut before appending.
    BattleFile::JournalMark journal_;
    std::string unwritten_;
    bool journalMayRunOn_ = true;
    // The earlier part's last run while the current part's beginning is not in the journal yet.
    std::optional<FrameRun> earlierOpenRun_;
    // How far the current part is in the journal: events, and frames up to the run still open.
    size_t eventsJournaled_ = 0;
    size_t openRunStart_ = 0, framesLookedAt_ = 0;
};
