#pragma once
// The scene registry: the screens, panels and camera holders by their role. Filled where the
// scene is built; read-only to the rest of the game.
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

// The screens and panels that navigation switches, described once, in the order in which every
// screen switch switches them off:
//
//   SCREEN(registry field, kind, arrival, shows gold, back key)
//
// kind: `Screen` (one of them is the active screen) or `Panel` (lies over a screen and is only
// switched off by a screen switch). arrival: what the arriving screen does once it is switched on
// (`MainMenu`, `Battle`, `Refresh` its RefreshableScreen, `SaveAllAndRefresh` after writing all
// three save copies, or `Nothing`). shows gold: `Gold` when the menus' gold display is switched on
// for it. back key: what the back key does on the active screen while no panel with a back-key
// action of its own is open (`QuitGameQuestion`, `QuitBattlePanel`, `ToMainMenu` or `Nothing`).
// From this list come the registry's fields, the simulator's screen names, the switching off,
// the refresh of an arriving screen and the back key; MenuManager gives the columns their meaning.
#define GLOAMVAT_SCREENS(SCREEN)                                          \
    SCREEN(battleScreen, Screen, Battle, NoGold, QuitBattlePanel)         \
    SCREEN(mainMenuScreen, Screen, MainMenu, Gold, QuitGameQuestion)      \
    SCREEN(levelSelectionScreen, Screen, Refresh, NoGold, ToMainMenu)     \
    SCREEN(levelSelectionScreen2, Screen, Refresh, NoGold, Nothing)       \
    SCREEN(battleScreenQuitToMenuPanel, Panel, Nothing, NoGold, Nothing)  \
    SCREEN(mainMenuScreenQuitGamePanel, Panel, Nothing, NoGold, Nothing)  \
    SCREEN(gameOverPanel, Panel, Nothing, NoGold, Nothing)                \
    SCREEN(itemInfoPanel, Panel, Nothing, NoGold, Nothing)                \
    SCREEN(powersScreen, Screen, Refresh, Gold, ToMainMenu)               \
    SCREEN(characterSelectionScreen, Screen, Refresh, Gold, ToMainMenu)   \
    SCREEN(preferencesScreen, Screen, SaveAllAndRefresh, NoGold, Nothing) \
    SCREEN(languagesScreen, Screen, SaveAllAndRefresh, NoGold, Nothing)   \
    SCREEN(creditsScreen, Screen, SaveAllAndRefresh, NoGold, Nothing)     \
    SCREEN(powersUpgradeInfoScreen, Screen, Refresh, NoGold, Nothing)     \
    SCREEN(characterUpgradeInfoScreen, Screen, Refresh, NoGold, Nothing)  \
    SCREEN(battleScreenPowerInfoPanel, Panel, Nothing, NoGold, Nothing)   \
    SCREEN(mainTutorialPanel, Panel, Nothing, NoGold, Nothing)            \
    SCREEN(theOrvaneGameScreen, Screen, Nothing, NoGold, Nothing)         \
    SCREEN(recipesScreen, Screen, Refresh, NoGold, Nothing)               \
    SCREEN(achievementsScreen, Screen, Refresh, NoGold, Nothing)          \
    SCREEN(contractsScreen, Screen, Refresh, Gold, Nothing)

// The table's second column.
enum class ScreenKind { Screen, Panel };

class NamesHolder : public SingletonMono<NamesHolder> {
public:
    // Camera
    SceneObject* cameraHolder = nullptr;
    SceneObject* cameraHolderForAnimations = nullptr;
    SceneObject* cameraHolderForShakeAnimation = nullptr;
    SceneObject* cameraBlackObjectForTransitions = nullptr;
    // Main menu
    SceneObject* goldAndEmeraldsMenuGroup = nullptr;
    SceneObject* versionText = nullptr;
    SceneObject* TheOrvaneMainScreenIcon = nullptr;
    SceneObject* TheOrvaneMainScreenIconHolder = nullptr;
    // The holder of the game-over panel, which every screen switch switches on.
    SceneObject* gameOverPanelHolder = nullptr;
    // Screens and panels
#define GLOAMVAT_SCREEN_FIELD(field, kind, arrival, gold, back) SceneObject* field = nullptr;
    GLOAMVAT_SCREENS(GLOAMVAT_SCREEN_FIELD)
#undef GLOAMVAT_SCREEN_FIELD

    struct Screen {
        const char* field;
        SceneObject* object;
    };
    // Every screen (not panel) field by name, in the table's order (the simulator names screens
    // this way).
    std::vector<Screen> Screens() const;
    // The field name of the first active screen, or "" if none is on.
    std::string ActiveScreenField() const;
};
