#pragma once
// LevelData is catalogue data of the player record and lives in progression;
// this path stays for older includes.
#include "game/progression/LevelData.h"
