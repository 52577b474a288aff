#pragma once
// The round-trip rule of the save files: whatever the reader accepts as a copy, the writer writes
// back to a copy that the reader accepts again, byte for byte the same when written once more.
// Shared by the save tests (on every file of the seed corpus) and the fuzzer.
#include <string>
#include <vector>

#include "game/progression/SaveFiles.h"
#include "saves/MemoryFileSystem.h"

namespace savetest {

struct RoundTrip {
    bool loaded = false;  // the bytes were accepted as a copy
    std::string broken;   // set when the rule does not hold
    std::string why;      // the reader's reason, when it refused the bytes
};

inline RoundTrip CheckRoundTrip(const std::vector<uint8_t>& bytes) {
    static const std::string kCopy = "/saves/gameSave.dat";
    static const std::string kWrittenBack = "/saves/spareGameSave.dat";
    RoundTrip result;
    MemoryFileSystem files;
    files.files[kCopy] = bytes;
    SerializedGameData record;
    const SaveFiles::CopyState state = SaveFiles::ReadCopy(kCopy, record, result.why, files);
    if (state != SaveFiles::CopyState::Loaded) {
        if (state != SaveFiles::CopyState::Damaged) result.broken = "a copy that is there reads as missing";
        if (result.why.empty()) result.broken = "a refused copy without a reason";
        return result;
    }
    result.loaded = true;
    std::string error;
    if (!SaveFiles::SaveCopy(kWrittenBack, record, error, files)) {
        result.broken = "a copy that loaded cannot be saved again: " + error;
        return result;
    }
    SerializedGameData again;
    if (!SaveFiles::LoadCopy(kWrittenBack, again, error, files)) {
        result.broken = "the copy written back does not load: " + error;
        return result;
    }
    // Bytes rather than values: a NaN in a float member is never equal to itself.
    std::vector<uint8_t> once, twice;
    if (!record.Serialize(once, error) || !again.Serialize(twice, error) || once != twice)
        result.broken = "the copy written back reads as another record";
    return result;
}

}  // namespace savetest
