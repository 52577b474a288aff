/*
 * Keeps one borrowed pointer to the installed table, null until Install sets it.
 */
#include "game/alchemy/LevelBasicTypes.h"

namespace {
const LevelBasicTypes* installedTable = nullptr;
}  // namespace

const LevelBasicTypes* LevelBasicTypes::Installed() { return installedTable; }

void LevelBasicTypes::Install(const LevelBasicTypes* table) { installedTable = table; }
