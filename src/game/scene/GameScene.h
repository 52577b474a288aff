#pragma once
// Builds the game's one scene in code: the camera, every manager, screen, panel and template.
#include <string>
#include <vector>

class GameScene {
public:
    // Builds everything into the current scene and runs the game's start-up.
    static void Build();

    // The translation keys without which a screen shows empty or wrong texts: the main menu's
    // labels and the keys the game's rules look up by name. The start-up checks the table for them.
    static const std::vector<std::string>& TextKeysTheGameLooksUp();
};
