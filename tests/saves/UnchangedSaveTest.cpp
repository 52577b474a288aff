// A save whose copy and digest are already on disk byte for byte writes nothing; anything else
// about the copy (other bytes, a digest that differs or is missing, a half-done save beside it)
// is written in full as before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/progression/SaveFiles.h"
#include "saves/MemoryFileSystem.h"
#include "saves/SaveTestSupport.h"

namespace {
// Saves records into an in-memory file system that counts file creations, which tells a written
// save from a skipped one: a full save creates two files, a skipped one none. The first test saves
// one record twice and compares the bytes on disk. The second disturbs the disk between two saves,
// expects a full write, and then expects a third save to write nothing.
class CountingFileSystem : public savetest::MemoryFileSystem {
public:
    int created = 0;
    bool CreateFile(const std::string& path, int& handle, std::string& error) override {
        // Counted before the base class is called, so an attempt that fails would count as well.
        ++created;
        return savetest::MemoryFileSystem::CreateFile(path, handle, error);
    }
};

const std::string kCopy = "/save/gameSave.dat";
const std::string kDigest = kCopy + SaveFiles::kDigestSuffix;
}  // namespace

TEST(UnchangedSave, TheSameRecordAgainWritesNothingAndStillLoads) {
    CountingFileSystem files;
    const SerializedGameData record = savetest::DistinctRecord(1);
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(kCopy, record, error, files)) << error;
    EXPECT_EQ(files.created, 2);  // the copy and its digest
    // Taken by value before the second save, so the comparison below is with the earlier bytes and
    // not with the live entries.
    const auto copy = files.files.at(kCopy), digest = files.files.at(kDigest);

    ASSERT_TRUE(SaveFiles::SaveCopy(kCopy, record, error, files)) << error;
    EXPECT_EQ(files.created, 2);
    EXPECT_EQ(files.files.at(kCopy), copy);
    EXPECT_EQ(files.files.at(kDigest), digest);
    // Two entries in all means that no temporary file stays behind either.
    EXPECT_EQ(files.files.size(), 2u);
    SerializedGameData read;
    EXPECT_TRUE(SaveFiles::LoadCopy(kCopy, read, error, files)) << error;
}

TEST(UnchangedSave, AnyDifferenceOnDiskIsWrittenInFull) {
    const SerializedGameData record = savetest::DistinctRecord(1);
    struct Case {
        const char* what;
        std::function<void(CountingFileSystem&)> change;
    };
    // Each change runs between the first save and the second. The byte changes flip one bit and
    // keep the length, so a comparison of sizes alone would miss them. The digest's temporary file
    // holds the right digest bytes, and its mere presence must still force a full write.
    const Case cases[] = {
        {"another record", [](CountingFileSystem&) {}},
        {"a copy with one byte changed", [](CountingFileSystem& f) { f.files.at(kCopy).back() ^= 1; }},
        {"a digest with one byte changed", [](CountingFileSystem& f) { f.files.at(kDigest)[0] ^= 1; }},
        {"no digest", [](CountingFileSystem& f) { f.files.erase(kDigest); }},
        {"a copy's temporary file", [](CountingFileSystem& f) { f.files[kCopy + SaveFiles::kTemporarySuffix] = {1}; }},
        {"a digest's temporary file",
         [](CountingFileSystem& f) { f.files[kDigest + SaveFiles::kTemporarySuffix] = f.files.at(kDigest); }},
    };
    for (const Case& c : cases) {
        CountingFileSystem files;
        std::string error;
        // This case changes nothing on disk afterwards; its difference comes from saving record 2
        // first. The std::string makes the comparison one of text instead of pointers.
        const bool other = std::string(c.what) == "another record";
        ASSERT_TRUE(SaveFiles::SaveCopy(kCopy, other ? savetest::DistinctRecord(2) : record, error, files)) << error;
        c.change(files);
        // Reset after the first save, so that the 2 expected below belongs to the second save
        // alone.
        files.created = 0;
        ASSERT_TRUE(SaveFiles::SaveCopy(kCopy, record, error, files)) << c.what << ": " << error;
        EXPECT_EQ(files.created, 2) << c.what;
        SerializedGameData read;
        ASSERT_TRUE(SaveFiles::LoadCopy(kCopy, read, error, files)) << c.what << ": " << error;
        // In the two cases that plant a temporary file, the full write must also have cleared it
        // away.
        EXPECT_EQ(files.files.count(kCopy + SaveFiles::kTemporarySuffix), 0u) << c.what;
        EXPECT_EQ(files.files.count(kDigest + SaveFiles::kTemporarySuffix), 0u) << c.what;
        // What is on disk now is the record itself: saving it again writes nothing.
        files.created = 0;
        ASSERT_TRUE(SaveFiles::SaveCopy(kCopy, record, error, files)) << error;
        EXPECT_EQ(files.created, 0) << c.what;
    }
}
