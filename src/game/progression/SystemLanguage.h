#pragma once
// SystemLanguage belongs to the translation table and lives in localisation; this path stays for older includes.
#include "game/localisation/SystemLanguage.h"
