#pragma once
// The engine reaching into the game: the layer check must refuse it.
#include "game/low/Low.h"
