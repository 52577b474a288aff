/*
 * Hosts the game without a window: the constructor prepares folders, platform and application,
 * Start builds the scene, and the other methods push the game on by running application frames.
 * Wait runs for a span of game time, while Idle runs until the game is ready for the player, both
 * within fixed limits. Pointer methods queue one event and run a frame, with BoardToScreen
 * supplying pixels for board positions. Start has to come before anything that needs the scene.
 */
#include "app/sim/SimGame.h"

#include "game/progression/MemorySaveFileSystem.h"
#include "app/sim/ThrowawaySaveFileSystem.h"
#include "game/progression/GameDataPlatform.h"

#include <cstdlib>

#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/battle/BattleData.h"
#include "game/core/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/GameOverPanel.h"
#include "game/screens/TutorialPanel.h"
#include "game/ui/MenuManager.h"

namespace {
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gloamvat-sim-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so pattern holds the real folder
    // afterwards.
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "gloamvat-sim";
    return pattern;
}
}  // namespace

SimGame::SimGame(std::optional<std::filesystem::path> dataFolder) {
    if (dataFolder) {
        folder_ = *dataFolder;
    } else {
        folder_ = MakeTemporaryFolder();
        // Only a folder made here is deleted at the end; one given by the caller stays.
        removeFolder_ = true;
    }
    platform_ = std::make_unique<Platform>((folder_ / "persistent").string(), (folder_ / "application").string(),
                                           (folder_ / "preferences").string());
    platform_->recordUrlsOnly = true;
    Screen::SetSize(1080, 1920);
    Screen::ResetSafeArea();
    app_ = std::make_unique<Application>(&renderer_, &audio_, platform_.get());
}

SimGame::~SimGame() {
    // The application goes first, while the platform, the save files and the folder it was running
    // on still exist.
    app_.reset();
    // The current file system is a shared pointer-sized slot, cleared only if it still names ours,
    // so it neither dangles nor drops one that somebody else installed.
    if (throwawayFiles_ && GameDataPlatform::Current().fileSystem == throwawayFiles_.get())
        GameDataPlatform::Current().fileSystem = nullptr;
    if (removeFolder_) {
        // The overload with an error code does not throw on a file system failure, which in a
        // destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
}

void SimGame::Start() {
    if (started_) return;
    started_ = true;
#ifdef GLOAMVAT_ASSET_DIR
    Assets::SetRoot(GLOAMVAT_ASSET_DIR);
#endif
    Preferences::Open(platform_->preferencesFile());
    // A caller's own folder, or a file system that is already installed, is left as it is.
    if (removeFolder_ && !GameDataPlatform::Current().fileSystem) {
        platform_->analyticsInMemoryOnly = savesInMemory;
        if (savesInMemory) throwawayFiles_ = std::make_unique<MemorySaveFileSystem>();
        else throwawayFiles_ = std::make_unique<ThrowawaySaveFileSystem>();
        GameDataPlatform::Current().fileSystem = throwawayFiles_.get();
    }
    std::error_code error;
    // Looked up before the scene is built, so that nothing the build may write can make a new
    // player look like a returning one. Any one of the three files is enough to count as
    // returning.
    bool newPlayer = !std::filesystem::exists(folder_ / "persistent" / "gameSave.dat", error) &&
                     !std::filesystem::exists(folder_ / "persistent" / "spareGameSave.dat", error) &&
                     !std::filesystem::exists(folder_ / "application" / "spareGameSave.dat", error);
    GameScene::Build();
    if (newPlayer && newPlayerHasSeenTheTutorial)
        if (GameData* data = GameData::Instance()) data->shouldShowTutorial = false;
}

void SimGame::Frames(int count) {
    for (int i = 0; i < count; ++i) app_->Frame(frameTime, false);
}

bool SimGame::Wait(float seconds) {
    // Refuses a hopeless wait before running a single frame; the division gives the number of
    // frames it would take.
    if (static_cast<double>(seconds) / frameTime > kMaxFramesPerWait) return false;
    double end = Time::timeAsDouble() + seconds;
    // The small tolerance absorbs rounding in the summed clock. Three frames of 0.02 may add up to
    // slightly under 0.06, and without it a wait of 0.06 would run a fourth.
    for (long frame = 0; Time::timeAsDouble() + 1e-6 < end; ++frame) {
        // Jumped frames count towards the cap too. With a cap of 10 and frame at 4, at most 5 are
        // jumped, which leaves the tenth to run for real.
        if (frame >= kMaxFramesPerWait) return false;
        // Only frames that leave time to run the next one are jumped: the wait ends on a real frame.
        if (headlessClock)
            frame += app_->SkipQuietFrames(frameTime, kMaxFramesPerWait - 1 - frame, [end](double after) { return after + 1e-6 < end; });
        app_->Frame(frameTime, false);
    }
    return true;
}

// Transitions and a hiding tutorial block input everywhere, so they are tested first. Outside a
// battle nothing else matters; inside one the battle state decides, and states not listed count as
// busy.
bool SimGame::IsWaitingForThePlayer() const {
    NamesHolder* names = NamesHolder::Instance();
    MenuManager* menus = MenuManager::Instance();
    if (menus && menus->transitionRunning()) return false;
    if (names && names->cameraBlackObjectForTransitions && names->cameraBlackObjectForTransitions->activeInHierarchy())
        return false;
    if (TutorialPanel* tutorial = TutorialPanel::Instance(); tutorial && tutorial->IsHiding()) return false;
    bool inBattle = names && names->battleScreen && names->battleScreen->activeInHierarchy();
    if (!inBattle) return true;
    BattleData* data = BattleData::Instance();
    BattleStateMachine* machine = BattleStateMachine::Instance();
    if (!data || !machine) return true;
    // A state that waits for input is not enough: both timers must also have run out.
    bool timersDone = machine->programExecutionTimer <= 0 && machine->programVisualsTimer <= 0;
    switch (data->battleState) {
        case BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING:
        case BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_PENDING: return timersDone;
        case BattleState::SHOWING_GAME_OVER_PANEL: {
            auto* panel = names->gameOverPanelHolder ? names->gameOverPanelHolder->GetComponent<GameOverPanel>() : nullptr;
            return panel && panel->RevealsAreDone();
        }
        default: return false;
    }
}

bool SimGame::Idle() {
    // Two limits apply: this one on game time, and the frame cap, which ends the loop even if the
    // clock stands still.
    double limit = Time::timeAsDouble() + kMaxIdleSeconds;
    // At least one frame, so a step requested by the last command is seen.
    for (long frames = 1; frames <= kMaxFramesPerIdle; ++frames) {
        app_->Frame(frameTime, false);
        // Tested before the time limit, so a game that becomes ready on the very frame that passes
        // the limit still succeeds.
        if (IsWaitingForThePlayer()) return true;
        if (Time::timeAsDouble() > limit) return false;
        // Quiet frames change nothing that is checked here, so they are jumped; a real frame follows.
        if (headlessClock && frames < kMaxFramesPerIdle)
            frames += app_->SkipQuietFrames(frameTime, kMaxFramesPerIdle - 1 - frames, [limit](double after) { return after <= limit; });
    }
    return false;
}

Vector2 SimGame::BoardToScreen(float x, float y) const {
    BattleScreen* screen = BattleScreen::Instance();
    Camera* camera = Camera::main();
    if (!screen || !screen->itemsHolder || !camera) return {0, 0};
    // Board point (2.5, 3) falls on the holder's origin, so (0, 0) becomes (-2.5, -3) in its local
    // space before going through world space to pixels.
    Vector3 world = screen->itemsHolder->TransformPoint({x - 2.5f, y - 3.0f, 0});
    Vector3 pixel = camera->WorldToScreenPoint(world);
    return {pixel.x, pixel.y};
}

// The frame after queueing lets the game handle the event before the next one arrives, so a press,
// a move and a release take three frames.
void SimGame::Press(Vector2 screen) {
    Input::QueuePointerDown(screen);
    Frames(1);
}

void SimGame::Move(Vector2 screen) {
    Input::QueuePointerMove(screen);
    Frames(1);
}

void SimGame::Release(Vector2 screen) {
    Input::QueuePointerUp(screen);
    Frames(1);
}
