/*
 * Turns both flushes into no-ops; Flush reports success and leaves the error text untouched.
 */
#include "app/sim/ThrowawaySaveFileSystem.h"

bool ThrowawaySaveFileSystem::Flush(int, std::string&) { return true; }

void ThrowawaySaveFileSystem::FlushFolder(const std::string&) {}
