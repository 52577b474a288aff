#pragma once
// ScreenElements needs only the engine and the translation table and lives in localisation; this
// path stays for older includes.
#include "game/localisation/ScreenElements.h"
