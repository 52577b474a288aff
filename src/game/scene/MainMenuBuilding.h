#pragma once
// Builds the main menu: the screen, the menus' gold display, the version text, the promotion
// icon, the reset question and the quit-game panel.
class NamesHolder;

// The main menu and the gold display; before the other screens.
void BuildMainMenuScreen(NamesHolder& names);
// The quit-game panel, on the registry's object for it.
void BuildQuitGamePanel(NamesHolder& names);
