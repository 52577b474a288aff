#include "game/progression/UnlockManager.h"

void UnlockManager::CheckForUnlocksAndShowMessages(int32_t, int32_t) {}
