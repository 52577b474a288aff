#pragma once
// The clip helpers need only the engine and live in core; this path stays for older includes.
#include "game/core/AnimationCalls.h"
