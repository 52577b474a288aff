#pragma once
// A lower folder's file that reaches up: the layer check must refuse it.
#include "game/high/High.h"
