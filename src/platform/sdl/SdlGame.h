#pragma once
// The game in a window: command line, SDL start-up, folders, the frame loop and shut-down.
#include <functional>

// Runs until the window closes (or, with --screenshot, until the picture is saved). Returns the
// process exit code: 0 when all went well, 1 on a failure, 2 on a bad command line.
// `leaving` runs when the app goes to the background or is ended, and before the game quits.
int RunSdlGame(int argc, char** argv, std::function<void()> buildScene, std::function<void()> leaving = {});
