// The bot's battles keep their saves in memory; the save code must find there what it would find
// on disk: the record it wrote, a missing file as missing, and the last of two saves.
#include <gtest/gtest.h>

#include "game/progression/GameDataDefaults.h"
#include "game/progression/MemorySaveFileSystem.h"
#include "game/progression/SaveFiles.h"
#include "game/progression/SerializedGameData.h"

TEST(MemorySaveFileSystem, SavesReadBackAsWrittenAndAMissingFileIsMissing) {
    MemorySaveFileSystem files;
    SerializedGameData record = GameDataDefaults::NewPlayerRecord("1.4.0", 10), read;
    std::string error;
    EXPECT_FALSE(SaveFiles::LoadCopy("/saves/gameSave.dat", read, error, files));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;

    record.goldInPosession = 120;
    ASSERT_TRUE(SaveFiles::SaveCopy("/saves/gameSave.dat", record, error, files)) << error;
    record.goldInPosession = 345;
    ASSERT_TRUE(SaveFiles::SaveCopy("/saves/gameSave.dat", record, error, files)) << error;
    ASSERT_TRUE(SaveFiles::LoadCopy("/saves/gameSave.dat", read, error, files)) << error;
    EXPECT_EQ(read.goldInPosession, 345);

    // The temporary file of a save is gone once the save is in place.
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(files.ReadFile(std::string("/saves/gameSave.dat") + SaveFiles::kTemporarySuffix, 1 << 20, bytes, error));
    EXPECT_TRUE(files.ReadFile("/saves/gameSave.dat", 1 << 20, bytes, error));
    EXPECT_FALSE(files.ReadFile("/saves/gameSave.dat", bytes.size() - 1, bytes, error)) << "a size limit is kept";
    files.Remove("/saves/gameSave.dat");
    EXPECT_FALSE(SaveFiles::LoadCopy("/saves/gameSave.dat", read, error, files));
}
