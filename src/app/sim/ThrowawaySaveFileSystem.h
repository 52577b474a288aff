#pragma once
// The real file system without the waits for the storage: for a simulator run whose data folder
// is temporary and removed at its end, a save that is lost in a power cut loses nothing, and the
// waits were a fifth of a bot battle. What is written, and every failure, stays as it is.
#include "game/progression/PosixSaveFileSystem.h"

class ThrowawaySaveFileSystem : public PosixSaveFileSystem {
public:
    bool Flush(int handle, std::string& error) override;
    void FlushFolder(const std::string& folder) override;
};
