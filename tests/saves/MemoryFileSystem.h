#pragma once
// The save tests' files in memory: the game's own in-memory save file system.
#include "game/progression/MemorySaveFileSystem.h"

namespace savetest {
using MemoryFileSystem = ::MemorySaveFileSystem;
}  // namespace savetest
