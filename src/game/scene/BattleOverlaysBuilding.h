#pragma once
// Builds the panels that lie over a battle and the menus: the game-over panel, the quit-to-menu
// panel with the battle's quit button, and the tutorial; and connects them to the battle and to
// navigation.
class MenuManager;
class NamesHolder;
class SceneObject;

// After the battle screen and the other screens exist; `topBar` is the battle's top bar.
void BuildBattleOverlays(NamesHolder& names, SceneObject* topBar);
// Once navigation exists: how it shows and hides the tutorial.
void ConnectOverlaysToNavigation(MenuManager& menus);
