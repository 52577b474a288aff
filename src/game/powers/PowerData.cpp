/*
 * Turns a power's ID into its name by using the ID as the index into a fixed table.
 */
#include "game/powers/PowerData.h"

std::string PowerData::GetPowerNameBasedOnPowerID(int32_t powerID) {
    static const char* const kNames[] = {"power_healing",
                                         "power_openLockedTiles",
                                         "power_chainLightning",
                                         "power_poisoning",
                                         "power_rowOrColumnShift",
                                         "power_damageAllMergedEnemies",
                                         "power_killEnemieInOneHit",
                                         "power_turnItemInOneOfTheNeighbors",
                                         "power_coinExplosion"};
    // ID 8 reads the ninth and last entry, so a name added to the table needs this upper bound
    // raised too.
    if (powerID >= 1 && powerID <= 8) return kNames[powerID];
    return kNames[0];
}
