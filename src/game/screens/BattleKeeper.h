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
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "game/screens/BattleSnapshot.h"
#include "engine/Routine.h"
#include "game/core/SingletonMono.h"
#include "game/screens/BattleRecording.h"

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
    struct KeptBattle {
        std::string battleID;
        BattleSnapshot battle;
        std::vector<ReplayPart> parts;
    };
    // What the battle looked like the last time it was written, to write only what changed.
    struct Signature {
        uint64_t draws = 0;
        int32_t health = 0, score = 0, turns = 0, counters = 0;
        bool operator==(const Signature&) const = default;
    };

    void LookForTheSavedBattle();
    void GiveUpTheSavedBattle();
    // Writes the replay of a paid-out battle and removes its battle file.
    void FinishThePaidOutBattle(const std::string& battleID, const std::vector<ReplayPart>& parts,
                                const std::string& finalBoard, const std::string& end);
    bool WriteTheBattleFile(const std::string& document);
    static std::string BattleDocument(const std::string& battleID, const BattleSnapshot& battle, const std::string& partsText,
                                      const nlohmann::json& settlement = nullptr);
    // The running battle's parts as the file's JSON text. Written after every turn, the recording
    // is put into words only where it grew since: earlier parts, events and runs of frames are
    // kept as text.
    std::string PartsText();
    void BeginPart(ReplayPart part);
    void RecordFrames(uint64_t lastFrame);
    void SaveIfChanged();
    bool Save();
    Signature CurrentSignature() const;
    Routine NoteTheFirstFrame(uint64_t beganAtFrame);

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
    float beganInFrameTime_ = 0;
    std::vector<std::pair<uint64_t, Input::Event>> rawEvents_;
    bool writtenForThisBattle_ = false;
    std::string settlingEnd_;  // how the battle being paid out ended
    std::string earlierPartsText_;
    // The current part's text around its events and frames (the lists that grow).
    std::string currentHeadText_, currentMiddleText_, currentTailText_;
    std::string eventsText_, framesText_;
    size_t eventsWritten_ = 0, framesWritten_ = 0;
    std::optional<BattleSnapshot> lastWrittenBattle_;
    std::optional<Signature> lastSignature_;
};
