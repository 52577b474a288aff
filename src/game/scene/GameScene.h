#pragma once
// Builds the game's one scene in code: the camera, every manager, screen, panel and template.

class GameScene {
public:
    // Builds everything into the current scene and runs the game's start-up.
    static void Build();
};
