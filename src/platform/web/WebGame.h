#pragma once
// The game in a phone's browser: SDL, built for the web, draws into the page's canvas and plays
// through Web Audio; the saves live under /data, which the page's script keeps in the browser's
// storage (IndexedDB: the whole folder as one snapshot, written back after every save). The
// page's script also turns the browser's back gesture into the back key and a hidden tab into the
// app going to the background.
#include <functional>
#include <string>

// Starts the game and returns at once (0, or 1 if the page cannot draw); the browser then runs
// one frame per animation frame for as long as the page lives. `leaving` runs when the tab is
// hidden or closed and when the game quits.
int RunWebGame(std::function<void()> buildScene, std::function<void()> leaving);

// "file#face" that the page's text font index `fontIndex` draws with ("" before the game runs or
// when no font opened), for the page's tests.
std::string WebFontOf(int fontIndex);
