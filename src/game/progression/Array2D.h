#pragma once
// Array2D is shared by every layer of the game and lives in core; this path stays for older includes.
#include "game/core/Array2D.h"
