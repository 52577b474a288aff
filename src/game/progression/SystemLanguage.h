#pragma once
// SystemLanguage is part of the translation table and lives in localisation;
// this path stays for older includes.
#include "game/localisation/SystemLanguage.h"
