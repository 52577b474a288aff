#pragma once
// The game in a window: command line, SDL start-up, folders, the frame loop and shut-down.
#include <functional>

#include "platform/sdl/SdlGameOptions.h"

// Runs until the window closes (or, with --screenshot, until the picture is saved). Returns the
// process exit code: 0 when all went well, 1 on a failure, 2 on a bad command line. `levelCount`
// bounds --battle; `buildScene` builds the game once the engine runs, with the options read;
// `leaving` runs when the app goes to the background or is ended, and before the game quits.
// `replayFrame`, when given, sets each frame's length instead of the clock (a replay) and says
// whether it was the last it has; the loop then keeps each frame on screen for its length divided
// by --replay-speed, and after the last one goes on as the game normally does.
int RunSdlGame(int argc, char** argv, int levelCount, std::function<void(const SdlGameOptions&)> buildScene,
               std::function<void()> leaving = {}, std::function<bool(float& seconds, bool& last)> replayFrame = {});
