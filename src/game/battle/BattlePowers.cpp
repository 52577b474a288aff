/*
 * Holds one process-wide pointer that it does not own; installing null clears it.
 */
#include "game/battle/BattlePowers.h"

namespace {
const BattlePowers* installedPowers = nullptr;
}  // namespace

const BattlePowers* BattlePowers::Installed() { return installedPowers; }

void BattlePowers::Install(const BattlePowers* powers) { installedPowers = powers; }
