#pragma once
// A battle's recording: how it began and then every frame's length and every pointer event and
// back key with the frame it came in. A battle continued after the app was closed has one part
// for each launch it was played in; each part begins either with the level being built (the
// random source's state and the player's record as they were just before) or with a saved battle
// being rebuilt. Played back part by part in a fresh game, the frames and events reach the same
// board, score and turn count, which the recording keeps from the battle's end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "game/screens/BattleSnapshot.h"
#include "game/core/BattleState.h"

struct ReplayEvent {
    int64_t frame = 0;  // counted from the part's first frame
    Input::EventKind kind = Input::EventKind::PointerDown;
    float x = 0, y = 0;  // pixels from the bottom-left
};

struct ReplayPart {
    enum class Start { Level, SavedBattle };
    Start start = Start::Level;
    int32_t levelID = 0;                    // Level
    std::optional<BattleSnapshot> battle;   // SavedBattle
    std::string randomState;                // the battle's random source as the part began
    uint64_t effectRandomState = 0;         // the effects' own numbers, so pictures match too
    std::vector<uint8_t> playerRecord;      // the player's record (save-file bytes) as it began
    int32_t screenWidth = 0, screenHeight = 0;
    // The battle machine as the part's first frame left it: that frame began before the battle
    // did, so part of it ran without the battle in the live game.
    BattleState stateAfterFirstFrame = BattleState::CREATING_LEVEL;
    float executionTimerAfterFirstFrame = 0, visualsTimerAfterFirstFrame = 0;
    std::vector<float> frameTimes;  // unscaled seconds of each frame, the first included
    std::vector<ReplayEvent> events;

    nlohmann::json ToJson() const;
    static bool FromJson(const nlohmann::json& json, ReplayPart& part, std::string& why);
    // One event as the part's list holds it: [frame, "down"|"move"|"up"|"back", x, y].
    static nlohmann::json EventJson(const ReplayEvent& event);
};

struct BattleRecording {
    std::string battleID;
    std::vector<ReplayPart> parts;
    // The battle's end: the board, score and turns as BattleSnapshot::DescribeBoard writes them.
    std::string finalBoard;
    std::string end;  // "gameOver", "leftForTheMenu" or "givenUp"

    // The replay file: a versioned JSON document.
    std::string ToReplayText() const;
    static bool FromReplayText(const std::string& text, BattleRecording& recording, std::string& why);

    static nlohmann::json PartsJson(const std::vector<ReplayPart>& parts);
    static bool PartsFromJson(const nlohmann::json& json, std::vector<ReplayPart>& parts, std::string& why);

    // The journal of the battle in progress, which each save only appends to: a line for each
    // part's beginning, {"part":{...}} (the part without its frames and events), then a line of
    // what each save added to that part, {"frames":[[seconds,count],...],"events":[...]} (runs
    // of frames that ended, events in the part's form). The last part's last run of frames, which
    // may still grow, is kept beside the journal as [seconds, count].
    static std::string JournalPartLine(const ReplayPart& part);
    // "" when nothing was added. Both lists are the texts of their elements, comma-separated.
    static std::string JournalAddedLine(const std::string& framesText, const std::string& eventsText);
    static bool PartsFromJournal(std::string_view journal, const nlohmann::json& openFrames, std::vector<ReplayPart>& parts,
                                 std::string& why);
};

// Base64 (RFC 4648, with padding); decoding refuses anything else.
std::string Base64Encode(const std::vector<uint8_t>& bytes);
bool Base64Decode(const std::string& text, std::vector<uint8_t>& bytes);
