#pragma once
// The game in a window: command line, SDL start-up, folders, the frame loop and shut-down.
#include <functional>

#include "platform/sdl/SdlGameOptions.h"

// Runs until the window closes (or, with --screenshot, until the picture is saved). Returns the
// process exit code: 0 when all went well, 1 on a failure, 2 on a bad command line. `levelCount`
// bounds --battle; `buildScene` builds the game once the engine runs, with the options read;
// `leaving` runs when the app goes to the background or is ended, and before the game quits.
int RunSdlGame(int argc, char** argv, int levelCount, std::function<void(const SdlGameOptions&)> buildScene,
               std::function<void()> leaving = {});
