#pragma once
// The scene registry: the screens, panels and camera holders by their role. Filled where the
// scene is built; read-only to the rest of the game.
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class NamesHolder : public SingletonMono<NamesHolder> {
public:
    // Camera
    SceneObject* cameraHolder = nullptr;
    SceneObject* cameraHolderForAnimations = nullptr;
    SceneObject* cameraHolderForShakeAnimation = nullptr;
    SceneObject* cameraBlackObjectForTransitions = nullptr;
    // Main menu
    SceneObject* mainMenuScreen = nullptr;
    SceneObject* goldAndEmeraldsMenuGroup = nullptr;
    SceneObject* versionText = nullptr;
    SceneObject* TheOrvaneMainScreenIcon = nullptr;
    SceneObject* TheOrvaneMainScreenIconHolder = nullptr;
    // Screens
    SceneObject* levelSelectionScreen = nullptr;
    SceneObject* levelSelectionScreen2 = nullptr;
    SceneObject* battleScreen = nullptr;
    SceneObject* recipesScreen = nullptr;
    SceneObject* achievementsScreen = nullptr;
    SceneObject* contractsScreen = nullptr;
    SceneObject* powersScreen = nullptr;
    SceneObject* powersUpgradeInfoScreen = nullptr;
    SceneObject* characterSelectionScreen = nullptr;
    SceneObject* characterUpgradeInfoScreen = nullptr;
    SceneObject* preferencesScreen = nullptr;
    SceneObject* languagesScreen = nullptr;
    SceneObject* creditsScreen = nullptr;
    SceneObject* theOrvaneGameScreen = nullptr;
    // Panels
    SceneObject* battleScreenQuitToMenuPanel = nullptr;
    SceneObject* mainMenuScreenQuitGamePanel = nullptr;
    SceneObject* itemInfoPanel = nullptr;
    SceneObject* battleScreenPowerInfoPanel = nullptr;
    SceneObject* gameOverPanelHolder = nullptr;
    SceneObject* gameOverPanel = nullptr;

    struct Screen {
        const char* field;
        SceneObject* object;
    };
    // Every screen field by name, in declared order (the simulator names screens this way).
    std::vector<Screen> Screens() const;
    // The field name of the first active screen, or "" if none is on.
    std::string ActiveScreenField() const;
};
