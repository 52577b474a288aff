#include "game/items/Spells.h"

int32_t DestroyUndiscoveredItemsSpell::GetInitialHealth() { return 1; }

// The strike comes with the spells' rules; until then it finds nothing.
void SkeletonHeadSpell::DealDamageToRandomSkeleton() {}

int32_t DiscoverySpell::GetInitialHealth() { return 1; }
int32_t MushroomDiscovery::GetInitialHealth() { return 1; }
