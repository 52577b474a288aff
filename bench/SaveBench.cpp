// Saving and loading the player record: serialising and parsing in memory, and whole saves and
// loads of one copy on disk (temporary file, flush and rename included).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/ItemType.h"
#include "game/progression/GameDataDefaults.h"
#include "game/progression/SaveDigest.h"
#include "game/progression/SaveFiles.h"

namespace {

// A well-played record: many recipes found, every contract taken, scores everywhere.
SerializedGameData PlayedRecord() {
    // The loops below write by index and do not append, so the record must come from
    // NewPlayerRecord with its per-level and achievement arrays already long enough: 5 contract
    // slots, 60 scores and 50 achievements.
    SerializedGameData record = GameDataDefaults::NewPlayerRecord("1.4.0", 13);
    record.goldInPosession = 123456;
    // Starts at 1 and steps by 2, so it takes the odd type values below kItemTypeCount, each once.
    for (int32_t type = 1; type < kItemTypeCount; type += 2)
        record.listOfUnlockedAlchemyRecipes.push_back(ToString(static_cast<ItemType>(type)));
    for (int32_t level = 0; level < 5; ++level) {
        record.arrayOfContractMonsterTypesForEachLevel[level] = ToString(static_cast<ItemType>(40 + level));
        // Gives the limits 5, 10, 15, 20 and 25 for levels 0 to 4.
        record.arrayOfContractMaxNumberOfMonstersForEachLevel[level] = 5 * (level + 1);
    }
    for (int32_t level = 0; level < 60; ++level) record.levelHighScore[level] = 100 * level;
    for (int32_t achievement = 0; achievement < 50; ++achievement)
        record.achievementProgress[achievement] = achievement;
    return record;
}

// Owns one scratch directory for the length of a benchmark. Keep it a plain local: a copy would
// share the path, and the first destructor to run would delete the folder under the other.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string that
        // ends with them.
        std::string pattern = (std::filesystem::temp_directory_path() / "gloamvat-bench-XXXXXX").string();
        // On failure path stays empty, which tells the destructor that there is nothing to remove.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports a file it cannot delete instead of throwing, and
        // an exception leaving a destructor would end the program.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

void BM_SerializePlayerRecord(benchmark::State& state) {
    const SerializedGameData record = PlayedRecord();
    std::vector<uint8_t> bytes;
    std::string error;
    for (auto _ : state) {
        // SkipWithError does not leave the function: the rest of this round still runs, and the
        // loop stops afterwards.
        if (!record.Serialize(bytes, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
    // Iterations times the size of one serialised record gives the throughput. The vector is
    // declared outside the loop so that its size is still known here.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_SerializePlayerRecord);

void BM_ParsePlayerRecord(benchmark::State& state) {
    std::vector<uint8_t> bytes;
    std::string error;
    // Serialised once before the loop, so that only the parsing is timed.
    PlayedRecord().Serialize(bytes, error);
    SerializedGameData read;
    for (auto _ : state) {
        if (!SerializedGameData::Deserialize(bytes, read, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(read.goldInPosession);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParsePlayerRecord);

// The digest beside every copy, on each save and each load.
void BM_SaveDigest(benchmark::State& state) {
    std::vector<uint8_t> bytes;
    std::string error;
    PlayedRecord().Serialize(bytes, error);
    for (auto _ : state) benchmark::DoNotOptimize(SaveDigest::Crc32c(bytes.data(), bytes.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveDigest);

void BM_SaveCopyToDisk(benchmark::State& state) {
    TempFolder folder;
    const SerializedGameData record = PlayedRecord();
    // Both roots are the same scratch folder, so the copy lands inside it whichever root copy 1
    // belongs to.
    const std::string path = SaveFiles::PathOfCopy(1, folder.path, folder.path);
    std::string error;
    // Every round saves to the same path, so from the second round on there is already a copy to
    // replace.
    for (auto _ : state)
        if (!SaveFiles::SaveCopy(path, record, error)) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_SaveCopyToDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadCopyFromDisk(benchmark::State& state) {
    TempFolder folder;
    const std::string path = SaveFiles::PathOfCopy(1, folder.path, folder.path);
    std::string error;
    // Written once, untimed; each round then loads this same file.
    SaveFiles::SaveCopy(path, PlayedRecord(), error);
    SerializedGameData read;
    for (auto _ : state) {
        if (!SaveFiles::LoadCopy(path, read, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(read.goldInPosession);
    }
}
BENCHMARK(BM_LoadCopyFromDisk)->Unit(benchmark::kMicrosecond);

// Start-up reads all three copies every time.
void BM_LoadFirstReadableOfThree(benchmark::State& state) {
    // Two separate folders, as LoadFirstReadable takes two roots.
    TempFolder persistent, application;
    std::string error;
    for (int copy = 1; copy <= 3; ++copy)
        SaveFiles::SaveCopy(SaveFiles::PathOfCopy(copy, persistent.path, application.path), PlayedRecord(),
                            error);
    for (auto _ : state) {
        const SaveFiles::LoadResult result = SaveFiles::LoadFirstReadable(persistent.path, application.path);
        // All three copies hold the same record, so the record alone would not show which one was
        // used; the copy number does.
        if (result.copyUsed != 1) state.SkipWithError("copy 1 did not load");
        benchmark::DoNotOptimize(result.record.goldInPosession);
    }
}
BENCHMARK(BM_LoadFirstReadableOfThree)->Unit(benchmark::kMicrosecond);

}  // namespace
