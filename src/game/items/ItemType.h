#pragma once
// ItemType is shared by every layer of the game and lives in core; this path stays for older includes.
#include "game/core/ItemType.h"
