#pragma once
// The board's coordinates and positions need only the battle screen's objects and live in core,
// where the items reach them; this path stays for older includes.
#include "game/core/ItemPositions.h"
