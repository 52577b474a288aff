#pragma once
// The battle screen's objects need only the engine and live in core, where the items reach them;
// this path stays for older includes.
#include "game/core/BattleScreen.h"
