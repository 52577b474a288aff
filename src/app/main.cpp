// gloamvat: the game in a window.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "game/core/ItemType.h"
#include "game/localisation/Languages.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/progression/LevelData.h"
#include "game/progression/MemorySaveFileSystem.h"
#include "game/scene/GameScene.h"
#include "game/screens/GameOverPanel.h"
#include "game/screens/BattleRecording.h"
#include "game/screens/BattleReplayPlayer.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/screens/TutorialPanel.h"
#include "game/ui/ApplicationPause.h"
#include "game/ui/MenuManager.h"
#include "platform/sdl/SdlGame.h"

namespace {
// `--replay FILE`: the recording, read before the window opens so that the window takes the shape
// the battle was played in. Its saves go to memory: a replay never touches the player's own.
struct Replay {
    BattleRecording recording;
    size_t part = 0;
    std::unique_ptr<BattleReplayPlayer> player;
    MemorySaveFileSystem files;

    bool BeginPart() {
        player = std::make_unique<BattleReplayPlayer>(recording.parts[part]);
        player->PlayOnAScreenOf(Screen::width(), Screen::height());
        std::string why;
        if (player->Begin(why)) return true;
        std::fprintf(stderr, "gloamvat: the replay's part %zu cannot begin: %s\n", part + 1, why.c_str());
        return false;
    }
    // One frame's length and input; false once every part has run.
    bool NextFrame(float& seconds, bool& last) {
        if (!player) return false;
        if (frameRunning) player->AfterFrame();  // the frame given last time has run
        frameRunning = false;
        if (player->Done()) {
            if (++part >= recording.parts.size() || !BeginPart()) {
                player.reset();
                return false;
            }
        }
        seconds = player->NextFrame();
        frameRunning = true;
        last = player->OnItsLastFrame() && part + 1 >= recording.parts.size();
        return true;
    }
    bool frameRunning = false;
};

std::optional<std::string> ValueOf(const std::vector<std::string>& arguments, const std::string& name) {
    for (size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == name) return arguments[i + 1];
    return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    static Replay replay;
    std::optional<std::string> replayFile = ValueOf(arguments, "--replay");
    if (replayFile) {
        std::ifstream in(*replayFile, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string why;
        if (!in.good() && !in.eof()) why = "cannot read it";
        if (!why.empty() || !BattleRecording::FromReplayText(text, replay.recording, why)) {
            std::fprintf(stderr, "gloamvat: %s is no replay: %s\n", replayFile->c_str(), why.c_str());
            return 2;
        }
        // The recorded shape, at most 960 pixels high.
        if (!ValueOf(arguments, "--size")) {
            const ReplayPart& first = replay.recording.parts.front();
            int height = first.screenHeight > 960 ? 960 : first.screenHeight;
            int width = static_cast<int>(static_cast<long long>(first.screenWidth) * height / first.screenHeight);
            arguments.push_back("--size");
            arguments.push_back(std::to_string(width) + "x" + std::to_string(height));
        }
    }
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    return RunSdlGame(static_cast<int>(pointers.size()), pointers.data(), LevelData::numberOfLevels, [](const SdlGameOptions& options) {
        if (!options.replayFile.empty()) GameDataPlatform::Current().fileSystem = &replay.files;
        GameScene::Build();
        if (!options.replayFile.empty()) {
            replay.BeginPart();
            return;
        }
        MenuManager* menus = MenuManager::Instance();
        NamesHolder* names = NamesHolder::Instance();
        if (!menus || !names) return;
        // `--language CODE` plays in that language; the screens built meanwhile are redrawn by the
        // switch below, as after a choice on the language screen.
        if (!options.language.empty()) {
            std::optional<int32_t> language = Languages::LanguageIDFor(options.language);
            if (language && GameData::Instance()) {
                GameData::Instance()->languageID = *language;
                GameData::Instance()->languageWasChangedInMenuBefore = true;
                if (options.screenName.empty() && options.battleLevel < 0)
                    menus->SwitchScreenToThis(names->mainMenuScreen, false, Direction::NULL_);
            } else {
                std::fprintf(stderr, "gloamvat: no language '%s'\n", options.language.c_str());
            }
        }
        // `--battle LEVEL` starts straight in a battle, as a level button would (without the first
        // battle's tutorial, which a new player still gets from the menu). The game-over panel
        // stands over a battle, so showing it starts one too.
        const bool gameOver = options.panelName == "gameOver" || options.panelName == "gameOverHighScore";
        if (options.battleLevel >= 0 || (gameOver && options.screenName.empty())) {
            GameData* data = GameData::Instance();
            bool tutorialDue = data && data->shouldShowTutorial;
            if (data) data->shouldShowTutorial = false;
            menus->chosenLevelID = options.battleLevel >= 0 ? options.battleLevel : 0;
            menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
            if (data) data->shouldShowTutorial = tutorialDue;
        }
        // `--screen FIELD` opens a screen of the registry, `--show PANEL` a panel over it and
        // `--item TYPE` the item information panel, for looking at them or taking their picture.
        if (!options.screenName.empty()) {
            SceneObject* screen = nullptr;
            for (const auto& entry : names->Screens())
                if (options.screenName == entry.field) screen = entry.object;
            if (screen)
                menus->SwitchScreenToThis(screen, false, Direction::NULL_);
            else
                std::fprintf(stderr, "gloamvat: no screen '%s' in the registry\n", options.screenName.c_str());
        }
        if (options.panelName == "tutorial") {
            if (TutorialPanel* tutorial = TutorialPanel::Instance()) tutorial->ShowTutorialWhenTheTutorialButtonIsPressedinTheMainMenu();
        } else if (options.panelName == "quitToMenu" && names->battleScreenQuitToMenuPanel) {
            names->battleScreenQuitToMenuPanel->SetActive(true);
        } else if (options.panelName == "quitGame" && names->mainMenuScreenQuitGamePanel) {
            names->mainMenuScreenQuitGamePanel->SetActive(true);
        } else if (gameOver && names->gameOverPanelHolder) {
            // A sample score, so the picture shows the count-up's end and a best-score line.
            if (auto* panel = names->gameOverPanelHolder->GetComponent<GameOverPanel>())
                panel->PreviewGameOverPanel(12850, menus->chosenLevelID, options.panelName == "gameOverHighScore");
        }
        if (!options.itemName.empty()) {
            std::optional<ItemType> type = ItemTypeFromName(options.itemName);
            ItemInfoPanel* panel = names->itemInfoPanel ? names->itemInfoPanel->GetComponent<ItemInfoPanel>() : nullptr;
            if (type && panel) {
                names->itemInfoPanel->SetActive(true);
                panel->ShowInfoAboutThisItemType(*type);
            } else {
                std::fprintf(stderr, "gloamvat: no item type '%s'\n", options.itemName.c_str());
            }
        }
    }, [] { ApplicationPause::OnApplicationPause(true); },
    replayFile ? std::function<bool(float&, bool&)>([](float& seconds, bool& last) { return replay.NextFrame(seconds, last); })
               : std::function<bool(float&, bool&)>());
}
