#pragma once
// The moves that items ask for later in the turn are the items' own types; this path stays for
// older includes.
#include "game/items/ItemsSwapPendingData.h"
