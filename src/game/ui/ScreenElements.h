#pragma once
// ScreenElements works on any scene object, for the rules and the screens alike, and lives in
// localisation; this path stays for older includes.
#include "game/localisation/ScreenElements.h"
