#pragma once
// The screen that would offer to load the saved game or start anew: off from the start and
// opened by nothing yet, with the dungeon wall and a way back to the main menu.
void BuildLoadGameOrStartNewScreen();
