#pragma once
// The game's real scene on the headless back end, stepped frame by frame, with the pointer
// driven in board units. The scenario runner and the bot both play through it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/Math.h"
#include "engine/Platform.h"
#include "game/progression/SaveFileSystem.h"
#include "platform/headless/HeadlessBackend.h"

class SimGame {
public:
    // Files go under `dataFolder` (kept), or a new temporary folder that is removed afterwards.
    explicit SimGame(std::optional<std::filesystem::path> dataFolder = std::nullopt);
    ~SimGame();
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    // A new player (no save file yet) has seen the first battle's tutorial, so tests and the bot
    // play at once; false (set before Start) is the game's own start-up, which the scenario
    // runner uses unless a script says `skiptutorial`.
    bool newPlayerHasSeenTheTutorial = true;
    // Save files (and the analytics log) of a temporary folder are kept in memory only (set
    // before Start): for runs that never look at the files, as the bot's battles.
    bool savesInMemory = false;
    // Builds the scene and runs the start-up; does nothing the second time.
    void Start();
    bool started() const { return started_; }
    // Drops the running game as a killed app is dropped (nothing runs or is saved on the way
    // out) and starts it again on the same data folder, as at launch (SimRelaunch.cpp).
    void Relaunch();

    // Caps on the frames one step may run, so a script cannot make the runner spin for ever
    // (a tiny frame time, or a game that never comes to rest).
    static constexpr long kMaxFramesPerWait = 1000000;
    // 600 s at 60 frames a second is 36,000 frames; the margin covers a smaller frame time.
    static constexpr long kMaxFramesPerIdle = 40000;
    static constexpr double kMaxIdleSeconds = 600.0;

    float frameTime = 1.0f / 60.0f;
    // Wait and Idle jump over frames in which nothing but clocks would move (Scene::SkipQuietFrames),
    // with the same results as stepping them; off, every frame is run (to compare the two).
    bool headlessClock = true;
    void Frames(int count);
    // Runs frames until `seconds` of game time have passed; false, having run none, when that
    // would take more than kMaxFramesPerWait frames at the current frame time.
    bool Wait(float seconds);
    // Runs frames until the game waits for the player; false after kMaxIdleSeconds of game time
    // or kMaxFramesPerIdle frames.
    bool Idle();
    bool IsWaitingForThePlayer() const;

    // The pointer, in board units ((0, 0) is the bottom-left corner of tile (0, 0)).
    Vector2 BoardToScreen(float x, float y) const;
    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);

    const std::filesystem::path& dataFolder() const { return folder_; }
    Application& app() { return *app_; }
    HeadlessRenderer& renderer() { return renderer_; }
    HeadlessAudio& audio() { return audio_; }
    Platform& platform() { return *platform_; }

private:
    std::filesystem::path folder_;
    bool removeFolder_ = false;
    // Saves into a temporary folder skip the waits for the storage (see ThrowawaySaveFileSystem).
    std::unique_ptr<SaveFileSystem> throwawayFiles_;
    bool started_ = false;
    HeadlessRenderer renderer_;
    HeadlessAudio audio_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Application> app_;
};
