// The three save copies on disk: round trips, damaged copies counting as missing, and saves broken
// off at every step leaving the previous copy readable.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "game/powers/PowerData.h"
#include "game/progression/CharacterData.h"
#include "game/progression/GameDataDefaults.h"
#include "game/progression/NrbfWriter.h"
#include "game/progression/PosixSaveFileSystem.h"
#include "game/progression/SaveDigest.h"
#include "game/progression/SaveFiles.h"
#include "saves/MemoryFileSystem.h"
#include "saves/SaveTestSupport.h"

// The ranges a loaded record is held to follow the catalogues.
static_assert(GameDataDefaults::kPowersInTheGame == PowerData::numberOfPowersInTheGame);
// If a catalogue gains or loses entries and the save defaults do not follow, the build stops here,
// before a loaded value could be checked against an outdated range.
static_assert(GameDataDefaults::kPowerLevelCount == PowerData::numberOfPowerLevels);
static_assert(GameDataDefaults::kCharacterLevelCount == CharacterData::numberOfCharacterLevels);
static_assert(GameDataDefaults::kCharacterSkinCount == CharacterData::numberOfSkins);

using savetest::ReplaceFirst;
using savetest::TempFolder;
using savetest::Text;

namespace {

// The real file system, made to fail at one chosen step. In `crash` mode the process is taken to
// have died there: that step and everything after it do nothing at all, not even clean-up.
class FaultyFileSystem : public SaveFileSystem {
public:
    // AtCreate covers both creating a file and opening one to append. Renames are split in two
    // because a failure before the copy is in place and one after it leave different files behind.
    enum Step { AtCreate, AtWrite, AtFlush, AtClose, AtRename, AtDigestRename };
    FaultyFileSystem(Step failAt, bool crash) : failAt_(failAt), crash_(crash) {}

    // Reading goes straight to the real file system in both modes, as do the queries at the end of
    // the class: they change nothing on disk, so there is no step to break.
    bool ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                  std::string& error) override {
        return real_.ReadFile(path, maxBytes, bytes, error);
    }
    bool CreateFile(const std::string& path, int& handle, std::string& error) override {
        if (Breaks(AtCreate, error)) return false;
        return real_.CreateFile(path, handle, error);
    }
    bool OpenToAppend(const std::string& path, int& handle, std::string& error) override {
        if (Breaks(AtCreate, error)) return false;
        return real_.OpenToAppend(path, handle, error);
    }
    bool Truncate(const std::string& path, uint64_t size, std::string& error) override {
        // Truncating has no step of its own to fail at; it is refused only after a simulated
        // crash.
        if (dead_) return Dead(error);
        return real_.Truncate(path, size, error);
    }
    bool WriteAll(int handle, const uint8_t* data, size_t size, std::string& error) override {
        // The test for a dead process has to come before the chosen step: further down, bytes are
        // written before Breaks is asked, which would be too late to hold them back.
        if (dead_) return Dead(error);
        if (failAt_ == AtWrite) {
            // A full disk: half of the bytes reach the file, then the write fails.
            real_.WriteAll(handle, data, size / 2, error);
            // Called for its effects: it puts the injected message in place of whatever the half
            // write left in error, and in crash mode marks the process as dead.
            Breaks(AtWrite, error);
            return false;
        }
        return real_.WriteAll(handle, data, size, error);
    }
    bool Flush(int handle, std::string& error) override {
        if (Breaks(AtFlush, error)) return false;
        return real_.Flush(handle, error);
    }
    bool Close(int handle, std::string& error) override {
        if (dead_) {
            std::string ignored;
            real_.Close(handle, ignored);  // the descriptor goes with the process
            return Dead(error);
        }
        // The descriptor is really closed before the failure is reported, so a test that injects
        // this fault leaks none.
        if (failAt_ == AtClose) {
            real_.Close(handle, error);
            Breaks(AtClose, error);
            return false;
        }
        return real_.Close(handle, error);
    }
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        // The copy is renamed into place first, then its digest.
        const bool digest = to.size() > 7 && to.compare(to.size() - 7, 7, ".digest") == 0;
        if (Breaks(digest ? AtDigestRename : AtRename, error)) return false;
        return real_.Rename(from, to, error);
    }
    void Remove(const std::string& path) override {
        // A dead process cannot tidy up, which is why a crash may leave a temporary file behind
        // where a plain failure does not.
        if (!dead_) real_.Remove(path);
    }
    void FlushFolder(const std::string& folder) override {
        if (!dead_) real_.FlushFolder(folder);
    }
    bool IsRegularFile(const std::string& path) override { return real_.IsRegularFile(path); }
    bool Exists(const std::string& path) override { return real_.Exists(path); }
    std::vector<std::string> List(const std::string& folder) override { return real_.List(folder); }

private:
    bool Breaks(Step step, std::string& error) {
        if (dead_) return Dead(error);
        // The chosen step fails each time it is reached, not only the first time, so a retry
        // within the same save would not get past it.
        if (step != failAt_) return false;
        error = "injected failure";
        // From here on Truncate, WriteAll, Remove and FlushFolder, which look at dead_ themselves,
        // leave the disk alone. Without crash mode dead_ stays false and clean-up works as usual.
        if (crash_) dead_ = true;
        return true;
    }
    bool Dead(std::string& error) {
        error = "process gone";
        return false;
    }
    PosixSaveFileSystem real_;
    Step failAt_;
    bool crash_;
    bool dead_ = false;
};

// Gives the bytes that SaveCopy stores for the same record, so tests can compare files with it or
// use it as the sound original to damage.
std::vector<uint8_t> Serialized(const SerializedGameData& record) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(record.Serialize(bytes, error)) << error;
    return bytes;
}

// Takes from this process the capabilities that let the superuser write where permissions forbid
// it; an ordinary user has none, so for them this changes nothing.
bool DropThePermissionOverrides() {
    // A pid of 0 in the header means the calling thread. Version 3 of the interface splits the
    // capability sets over two 32-bit words, hence the array.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    // The number divided by 32 picks the word and the remainder the bit: CAP_FOWNER is 3, so bit 3
    // of word 0 is cleared. Only the effective set changes, and that is the one the kernel
    // consults when it checks permissions.
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[capability / 32].effective &= ~(1u << (capability % 32));
    return syscall(SYS_capset, &header, data) == 0;
}

// Each test gets two empty folders of its own, one for copies 1 and 2 and one for copy 3. The two
// records differ, so comparing a loaded record with first or second shows which save it came from.
class SaveFilesTest : public ::testing::Test {
protected:
    std::string Copy(int copy) const {
        return SaveFiles::PathOfCopy(copy, persistent.path, application.path);
    }
    // Puts the same record in all three places through SaveCopy, so each copy also gets its
    // digest. Tests then damage or replace single copies.
    void SaveAll(const SerializedGameData& record) {
        for (int copy = 1; copy <= 3; ++copy) {
            std::string error;
            ASSERT_TRUE(SaveFiles::SaveCopy(Copy(copy), record, error)) << error;
        }
    }

    TempFolder persistent;
    TempFolder application;
    const SerializedGameData first = savetest::DistinctRecord(1);
    const SerializedGameData second = savetest::DistinctRecord(2);
};

}  // namespace

// Copies are numbered from 1 to 3; the numbers next to that range, 0 and 4, give an empty path, as
// does a missing folder. SaveCopy refuses an empty path with a reason.
TEST_F(SaveFilesTest, CopiesLieWhereTheGameKeepsThem) {
    EXPECT_EQ(SaveFiles::PathOfCopy(1, "/p", "/a"), "/p/gameSave.dat");
    EXPECT_EQ(SaveFiles::PathOfCopy(2, "/p", "/a"), "/p/spareGameSave.dat");
    EXPECT_EQ(SaveFiles::PathOfCopy(3, "/p", "/a"), "/a/spareGameSave.dat");
    EXPECT_EQ(SaveFiles::PathOfCopy(0, "/p", "/a"), "");
    EXPECT_EQ(SaveFiles::PathOfCopy(4, "/p", "/a"), "");
    // An unknown folder never becomes the file system's root.
    EXPECT_EQ(SaveFiles::PathOfCopy(1, "", "/a"), "");
    EXPECT_EQ(SaveFiles::PathOfCopy(3, "/p", ""), "");
    std::string error;
    EXPECT_FALSE(SaveFiles::SaveCopy("", first, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SaveFilesTest, ASavedCopyLoadsFieldForFieldAndLeavesNoTemporaryFile) {
    SaveAll(first);
    for (int copy = 1; copy <= 3; ++copy) {
        SerializedGameData read;
        std::string error;
        ASSERT_TRUE(SaveFiles::LoadCopy(Copy(copy), read, error)) << error;
        // Walking the members names the one that differs, which comparing whole records would not.
        SerializedGameData::ForEachMember([&](const char* name, auto pointer) {
            EXPECT_TRUE(read.*pointer == first.*pointer) << "copy " << copy << " member " << name;
        });
        // The copy is built under this temporary name and then renamed into place; a finished save
        // must not leave it behind.
        EXPECT_FALSE(std::filesystem::exists(Copy(copy) + ".tmp"));
        // The file holds exactly the serialized record and nothing more; the digest lies in a file
        // of its own.
        EXPECT_EQ(savetest::ReadAll(Copy(copy)), Serialized(first));
    }
    // Saving again replaces the copy.
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), second, error)) << error;
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
    EXPECT_EQ(read, second);
}

TEST_F(SaveFilesTest, TheFirstReadableCopyIsUsedAndAllThreeAreTried) {
    std::string error;
    // Copy 1 is never written, and copies 2 and 3 hold different records, so the result shows
    // which of them was preferred.
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(2), first, error));
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(3), second, error));
    SaveFiles::LoadResult result = SaveFiles::LoadFirstReadable(persistent.path, application.path);
    EXPECT_EQ(result.copyUsed, 2);
    EXPECT_EQ(result.record, first);
    // errors is indexed from 0 while copies count from 1, so errors[0] speaks of copy 1. Entries
    // of copies with nothing wrong stay empty.
    EXPECT_FALSE(result.errors[0].empty());
    EXPECT_TRUE(result.errors[1].empty());
    EXPECT_TRUE(result.errors[2].empty());

    std::filesystem::remove(Copy(2));
    result = SaveFiles::LoadFirstReadable(persistent.path, application.path);
    EXPECT_EQ(result.copyUsed, 3);
    EXPECT_EQ(result.record, second);

    std::filesystem::remove(Copy(3));
    result = SaveFiles::LoadFirstReadable(persistent.path, application.path);
    // 0 stands for no usable copy; each of the three places then has its own reason.
    EXPECT_EQ(result.copyUsed, 0);
    for (const auto& why : result.errors) EXPECT_FALSE(why.empty());
}

// Puts each kind of damage in the place of each copy in turn and checks two things: the damaged
// copy is refused with a reason, and loading falls back to the right sound copy.
TEST_F(SaveFilesTest, DamagedCopiesCountAsMissing) {
    const std::vector<uint8_t> good = Serialized(first);
    auto patched = [&](std::vector<uint8_t> from, std::vector<uint8_t> to) {
        std::vector<uint8_t> bytes = good;
        // If the pattern were no longer in the file, the copy would stay sound and the case would
        // test nothing; this check makes that visible.
        EXPECT_TRUE(ReplaceFirst(bytes, from, to));
        return bytes;
    };
    // A record of another shape, written correctly by our own writer.
    auto otherLayout = [&](const std::function<void(NrbfClassLayout&, std::vector<NrbfValue>&)>& change) {
        // Starts from the real layout with a zero, false or null for each member, lets the case
        // change it, and writes the result. The file is well formed, so what sets it apart is its
        // shape and not broken encoding.
        NrbfClassLayout layout = SerializedGameData::Layout();
        std::vector<NrbfValue> values;
        // values runs parallel to layout.members, entry for entry, so a case that adds or removes
        // a member must do the same to both.
        for (const auto& member : layout.members) {
            switch (member.type) {
                case NrbfMemberType::Boolean:
                    values.emplace_back(false);
                    break;
                case NrbfMemberType::Int32:
                    values.emplace_back(int32_t{0});
                    break;
                case NrbfMemberType::Int64:
                    values.emplace_back(int64_t{0});
                    break;
                case NrbfMemberType::Single:
                    values.emplace_back(0.0f);
                    break;
                default:
                    // Strings, lists and arrays may be null in the format, so one value serves for
                    // the remaining types.
                    values.emplace_back(NrbfNull{});
                    break;
            }
        }
        change(layout, values);
        std::vector<uint8_t> bytes;
        NrbfWriter writer(layout);
        EXPECT_TRUE(writer.Write(values, bytes)) << writer.error();
        return bytes;
    };
    struct Case {
        const char* what;
        // Takes a path rather than returning bytes, because some cases put a pipe, a directory or
        // nothing at all where the file belongs.
        std::function<void(const std::string& path)> damage;
    };
    auto contents = [](std::vector<uint8_t> bytes) {
        // The bytes are captured by value, as the returned function runs long after contents has
        // returned; a reference would dangle by then.
        return [bytes](const std::string& path) { savetest::WriteAll(path, bytes); };
    };
    const std::vector<Case> cases = {
        {"missing file", [](const std::string&) {}},
        {"empty file", contents({})},
        {"half a file", contents(std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2))},
        {"one byte short", contents(std::vector<uint8_t>(good.begin(), good.end() - 1))},
        {"zeros", contents(std::vector<uint8_t>(good.size(), 0))},
        {"text", contents(Text("gold=1000000\n"))},
        {"another class", contents(patched(Text("SerializedGameData"), Text("SerializedGameDatA")))},
        {"another library", contents(patched(Text("Assembly-CSharp,"), Text("Assembly-CSharX,")))},
        {"a member renamed", contents(patched(Text("goldInPosession"), Text("goldInPossesion")))},
        {"record type flipped", contents(patched({0x0C, 0x02, 0x00, 0x00, 0x00}, {0xF3, 0x02, 0x00, 0x00, 0x00}))},
        {"huge array length", contents([] {
             // In a new player's record the first int array (id 6) has 20 entries.
             std::vector<uint8_t> bytes = Serialized(GameDataDefaults::NewPlayerRecord("1", 10));
             // The array now claims 2147483647 ints, almost 8 GiB, in a file that holds 20. The id
             // is part of the pattern so that the replacement hits this array and no other one of
             // 20 entries.
             EXPECT_TRUE(ReplaceFirst(bytes, savetest::Bytes().U8(0x0F).I32(6).I32(20).data,
                                      savetest::Bytes().U8(0x0F).I32(6).I32(0x7FFFFFFF).data));
             return bytes;
         }())},
        {"trailing bytes", contents([&] { auto b = good; b.push_back(0x0B); return b; }())},
        {"a member missing", contents(otherLayout([](NrbfClassLayout& l, std::vector<NrbfValue>& v) {
             // The member and its value go together; removing only one would shift the later
             // values onto the wrong members.
             l.members.erase(l.members.begin() + 5);
             v.erase(v.begin() + 5);
         }))},
        {"a member too many", contents(otherLayout([](NrbfClassLayout& l, std::vector<NrbfValue>& v) {
             l.members.push_back({"gems", NrbfMemberType::Int32});
             v.emplace_back(int32_t{1});
         }))},
        {"gold as a 32-bit int", contents(otherLayout([](NrbfClassLayout& l, std::vector<NrbfValue>& v) {
             // Type and value change together, so the file is consistent in itself and differs
             // from a real save only in the width of this one number.
             l.members[1].type = NrbfMemberType::Int32;
             v[1] = int32_t{50};
         }))},
        {"levels as a string array", contents(otherLayout([](NrbfClassLayout& l, std::vector<NrbfValue>&) {
             // The value stays null, which suits a string array as well, so only the declared type
             // is wrong.
             l.members[36].type = NrbfMemberType::StringArray;
         }))},
        {"a named pipe in place of the file",
         [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a directory in place of the file",
         [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a file larger than any save", [](const std::string& path) {
             // Growing an empty file gives it the forbidden size, one byte past the limit, without
             // the test having to write that many bytes.
             savetest::WriteAll(path, {});
             std::filesystem::resize_file(path, SaveFiles::kMaxSaveFileBytes + 1);
         }},
    };
    for (const Case& c : cases) {
        for (int damaged = 1; damaged <= 3; ++damaged) {
            // Each round starts from three sound copies, with 1 and 3 holding first and 2 holding
            // second. That makes a fallback to copy 2 distinguishable from one to copy 1.
            SaveAll(first);
            std::string error;
            ASSERT_TRUE(SaveFiles::SaveCopy(Copy(2), second, error));
            // The sound file has to go first: mkfifo and create_directory cannot take a path that
            // is in use. In the "missing file" case this removal is the whole damage.
            std::filesystem::remove(Copy(damaged));
            c.damage(Copy(damaged));

            SerializedGameData read;
            EXPECT_FALSE(SaveFiles::LoadCopy(Copy(damaged), read, error)) << c.what << " in copy " << damaged;
            EXPECT_FALSE(error.empty()) << c.what;

            const SaveFiles::LoadResult result =
                SaveFiles::LoadFirstReadable(persistent.path, application.path);
            EXPECT_FALSE(result.errors[damaged - 1].empty()) << c.what;
            // With copy 1 damaged the next one, copy 2, is used; damage in copy 2 or 3 is never
            // reached as a source, because copy 1 is still sound.
            const int expectedCopy = damaged == 1 ? 2 : 1;
            EXPECT_EQ(result.copyUsed, expectedCopy) << c.what << " in copy " << damaged;
            EXPECT_EQ(result.record, expectedCopy == 2 ? second : first) << c.what;
            // remove_all also clears away a directory or a pipe, so that the next round's SaveAll
            // finds the path free.
            std::filesystem::remove_all(Copy(damaged));
        }
    }
}

// Tries each length from an empty file to one byte short of the whole. Copies 2 and 3 hold the
// other record, so taking even part of the cut copy would show.
TEST_F(SaveFilesTest, ACopyCutAtAnyLengthCountsAsMissing) {
    SaveAll(second);
    const std::vector<uint8_t> good = Serialized(first);
    // With the digest of the whole copy beside it, and without one, as an older build left it.
    for (bool withDigest : {true, false}) {
        std::string error;
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), first, error)) << error;
        // Without the digest, only the format's own checks can notice that the end is missing.
        if (!withDigest) std::filesystem::remove(Copy(1) + ".digest");
        for (size_t length = 0; length < good.size(); ++length) {
            savetest::WriteAll(Copy(1), std::vector<uint8_t>(good.begin(), good.begin() + length));
            const SaveFiles::LoadResult result = SaveFiles::LoadFirstReadable(persistent.path, application.path);
            ASSERT_EQ(result.copyUsed, 2) << "cut at " << length << (withDigest ? " with" : " without") << " digest";
            // The state is Damaged even at length 0: a file that is there but empty is not
            // reported as absent.
            ASSERT_EQ(result.states[0], SaveFiles::CopyState::Damaged);
            ASSERT_EQ(result.record, second);
        }
    }
}

TEST_F(SaveFilesTest, AnyFlippedBitMakesACopyWithADigestDamagedAndTheNextCopyLoads) {
    // Each flipped bit means a complete load, eight for every byte of the file, so the files are
    // kept in memory.
    savetest::MemoryFileSystem memory;
    const std::string one = "/p/gameSave.dat", two = "/p/spareGameSave.dat";
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(one, first, error, memory)) << error;
    ASSERT_TRUE(SaveFiles::SaveCopy(two, second, error, memory)) << error;
    const std::vector<uint8_t> good = memory.files[one];
    for (size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::vector<uint8_t> flipped = good;
        // Counts bits through the whole file: bit 19 is bit 3 of byte 2, so the mask is 0x08. Each
        // round starts from the sound bytes, so exactly one bit differs.
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        memory.files[one] = flipped;
        const SaveFiles::LoadResult result = SaveFiles::LoadFirstReadable("/p", "/a", memory);
        ASSERT_EQ(result.states[0], SaveFiles::CopyState::Damaged) << "bit " << bit;
        ASSERT_EQ(result.copyUsed, 2) << "bit " << bit;
        ASSERT_EQ(result.record, second) << "bit " << bit;
    }
    // A flip in the digest file itself counts the same.
    memory.files[one] = good;
    std::vector<uint8_t>& digest = memory.files[one + ".digest"];
    // Index 9 is the third hex digit, after the seven characters of "crc32c ". The flip gives
    // either another digit, '0' becoming '1', or a character that is no digit at all, 'A' becoming
    // '@'; the copy must be refused both ways.
    digest[9] ^= 0x01;
    EXPECT_EQ(SaveFiles::LoadFirstReadable("/p", "/a", memory).copyUsed, 2);
    // The same XOR again restores the byte. That copy 1 is then used once more shows that the flip
    // alone was the cause.
    digest[9] ^= 0x01;
    EXPECT_EQ(SaveFiles::LoadFirstReadable("/p", "/a", memory).copyUsed, 1);
}

// Runs the same damage twice, first with a verified copy 2 beside the damaged copy and then with
// copy 1 alone, to show that a copy without a digest is a last resort and not an equal choice.
TEST_F(SaveFilesTest, ACopyWithoutADigestIsUsedOnlyWhenNoCopyVerifies) {
    // Copy 1 as a build before digests left it, each byte in turn flipped.
    const std::vector<uint8_t> good = Serialized(first);
    for (bool secondVerifies : {true, false}) {
        // The second round needs copy 2 gone, since the first round leaves a verified one behind.
        std::filesystem::remove(Copy(2));
        std::filesystem::remove(Copy(2) + ".digest");
        if (secondVerifies) SaveAll(second);
        // Takes the digest that SaveAll wrote, so the damaged bytes written below can be judged
        // only by their format and values.
        std::filesystem::remove(Copy(1) + ".digest");
        std::filesystem::remove(Copy(3));
        size_t unreadable = 0;
        for (size_t at = 0; at < good.size(); ++at) {
            std::vector<uint8_t> bytes = good;
            // Inverting all eight bits changes the byte whatever its value, so no position is
            // tested with the original bytes by chance.
            bytes[at] ^= 0xFF;
            savetest::WriteAll(Copy(1), bytes);
            const SaveFiles::LoadResult result = SaveFiles::LoadFirstReadable(persistent.path, application.path);
            if (secondVerifies) {
                // Whatever copy 1 now reads as, the copy that verifies wins.
                ASSERT_EQ(result.copyUsed, 2) << "flip at " << at;
                // verified tells a copy that matches its digest from one that merely reads, so a
                // caller can tell the last resort from a sure result.
                ASSERT_TRUE(result.verified);
                ASSERT_EQ(result.record, second) << "flip at " << at;
                ASSERT_TRUE(result.toKeepAside.empty());
                continue;
            }
            // Only the format's own checks stand: either the copy does not read (and nothing
            // does), or it reads, as the last resort, with one value changed at most (a flip in the
            // list's change count, or from one "true" byte to another, changes nothing).
            if (result.copyUsed == 0) {
                ++unreadable;
                continue;
            }
            ASSERT_EQ(result.copyUsed, 1) << "flip at " << at;
            EXPECT_FALSE(result.verified);
            int differing = 0;
            SerializedGameData::ForEachMember([&](const char*, auto pointer) {
                if (!(result.record.*pointer == first.*pointer)) ++differing;
            });
            EXPECT_LE(differing, 1) << "flip at " << at;
        }
        if (!secondVerifies) {
            // Both outcomes must occur among the flips: if none were refused the format checks
            // would be idle, and if all were, the last resort would never have been tested.
            EXPECT_GT(unreadable, 0u);
            EXPECT_LT(unreadable, good.size());
        }
    }
}

// The bytes here are intact and the digest matches; the values themselves are what the game cannot
// use. The test follows such a record through reading, falling back, saving and being kept aside.
TEST_F(SaveFilesTest, ACopyWithAValueTheGameCannotUseIsDamagedAndTheNextCopyLoads) {
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* field;  // the field the reason must name
        std::function<void(SerializedGameData&)> change;
    };
    // Many of the cases lie just past a limit: characterSelected 6 is refused where 5 passes
    // below, characterLevel 15 where 14 passes, powerLevels 10 where 9 passes. languageID is not
    // one plain range: 0, 9 and 26 are refused, while 25 passes.
    const std::vector<Case> cases = {
        {"characterSelected", [](SerializedGameData& r) { r.characterSelected = 999; }},
        {"characterSelected", [](SerializedGameData& r) { r.characterSelected = -1; }},
        {"characterSelected", [](SerializedGameData& r) { r.characterSelected = 6; }},
        {"IDofCharacterThatIsActiveInCharacterMenu", [](SerializedGameData& r) { r.IDofCharacterThatIsActiveInCharacterMenu = 7; }},
        {"characterLevel[0]", [](SerializedGameData& r) { r.characterLevel[0] = 999; }},
        {"characterLevel[19]", [](SerializedGameData& r) { r.characterLevel[19] = -1; }},
        {"characterLevel[0]", [](SerializedGameData& r) { r.characterLevel[0] = 15; }},
        {"characterActiveSkin[2]", [](SerializedGameData& r) { r.characterActiveSkin[2] = 15; }},
        {"IDofPowerThatIsActiveInPowerMenu", [](SerializedGameData& r) { r.IDofPowerThatIsActiveInPowerMenu = 9; }},
        {"powerLevels[3]", [](SerializedGameData& r) { r.powerLevels[3] = 10; }},
        {"languageID", [](SerializedGameData& r) { r.languageID = 9; }},
        {"languageID", [](SerializedGameData& r) { r.languageID = 26; }},
        {"languageID", [](SerializedGameData& r) { r.languageID = 0; }},
        {"soundLevelFromZeroToOne", [=](SerializedGameData& r) { r.soundLevelFromZeroToOne = notANumber; }},
        {"musicLevelFromZeroToOne", [](SerializedGameData& r) { r.musicLevelFromZeroToOne = 1.5f; }},
        {"goldInPosession", [](SerializedGameData& r) { r.goldInPosession = -1; }},
        {"levelHighScore[59]", [](SerializedGameData& r) { r.levelHighScore[59] = -5; }},
        {"characterHighScore[1]", [](SerializedGameData& r) { r.characterHighScore[1] = -5; }},
        {"arrayOfContractMaxNumberOfMonstersForEachLevel[4]",
         [](SerializedGameData& r) { r.arrayOfContractMaxNumberOfMonstersForEachLevel[4] = -2; }},
        {"arrayOfContractMonsterKillProgressForEachLevel[0]",
         [](SerializedGameData& r) { r.arrayOfContractMonsterKillProgressForEachLevel[0] = -2; }},
        {"rewardForCurrentContract[0]", [](SerializedGameData& r) { r.rewardForCurrentContract[0] = -40; }},
        {"achievementProgress[16]", [](SerializedGameData& r) { r.achievementProgress[16] = -1; }},
    };
    for (const Case& c : cases) {
        SaveAll(second);
        // A fresh copy of a usable record for each case, so the one changed field is the only
        // possible reason for the refusal.
        SerializedGameData bad = first;
        c.change(bad);
        // Written with a digest that matches, as a build that did not check would have written it.
        const std::vector<uint8_t> bytes = Serialized(bad);
        // Written straight to disk, because SaveCopy refuses such a record, as checked further
        // down.
        savetest::WriteAll(Copy(1), bytes);
        savetest::WriteAll(Copy(1) + ".digest", Text(SaveDigest::Text(bytes)));

        SerializedGameData read;
        std::string error;
        EXPECT_EQ(SaveFiles::ReadCopy(Copy(1), read, error), SaveFiles::CopyState::Damaged) << c.field;
        // The reason must name the exact entry, index included, for example "characterLevel[19] is
        // ". Looking for the name together with " is " keeps a message that merely mentions the
        // field from passing.
        EXPECT_NE(error.find(std::string(c.field) + " is "), std::string::npos) << c.field << ": " << error;
        const SaveFiles::LoadResult result = SaveFiles::LoadFirstReadable(persistent.path, application.path);
        EXPECT_EQ(result.copyUsed, 2) << c.field;
        EXPECT_EQ(result.record, second) << c.field;
        // With no other copy, it is still not used: the game could not play with it.
        std::filesystem::remove(Copy(2));
        std::filesystem::remove(Copy(3));
        EXPECT_EQ(SaveFiles::LoadFirstReadable(persistent.path, application.path).copyUsed, 0) << c.field;
        // Nor does the game ever write such a record over a copy.
        EXPECT_FALSE(SaveFiles::SaveCopy(Copy(2), bad, error)) << c.field;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        // The refusal comes before anything is put in place: copy 2, removed above, must not
        // reappear.
        EXPECT_FALSE(std::filesystem::exists(Copy(2)));
        // At the next save the copy is kept aside before it is written over.
        SaveFiles::SaveNotes notes;
        // The real file system is passed explicitly only because notes comes after it in the
        // parameter list.
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), second, error, PosixSaveFileSystem::Shared(), &notes)) << error;
        ASSERT_FALSE(notes.keptDamagedCopy.empty()) << c.field;
        // The copy set aside must hold the refused bytes unchanged, so nothing of the player's old
        // save is lost when copy 1 is written over.
        EXPECT_EQ(savetest::ReadAll(notes.keptDamagedCopy), bytes);
        std::filesystem::remove(notes.keptDamagedCopy);
    }
    // The edges themselves are usable.
    SerializedGameData edges = first;
    // The highest or lowest accepted values, set together in one record, so that a limit drawn one
    // too tight fails here.
    edges.characterSelected = 5;
    edges.characterLevel[0] = 14;
    edges.powerLevels[8] = 9;
    edges.IDofPowerThatIsActiveInPowerMenu = 8;
    edges.languageID = 25;
    edges.soundLevelFromZeroToOne = 0.0f;
    edges.musicLevelFromZeroToOne = 1.0f;
    edges.goldInPosession = 0;
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), edges, error)) << error;
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
    EXPECT_EQ(read, edges);
}

// A record with short arrays can be saved as it is; it is the loading that brings them to full
// length. Entries from the file keep their places and the rest are filled in.
TEST_F(SaveFilesTest, ShortArraysInALoadedCopyArePadded) {
    SerializedGameData shortRecord = first;
    shortRecord.characterUnlocked = {false, true};
    shortRecord.levelHighScore = {5, 6, 7};
    shortRecord.characterSkinUnlocked = Array2D<bool>(2, 2, true);
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), shortRecord, error)) << error;
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
    // Two stored entries become twenty: index 1 keeps its true, and the added ones are false.
    std::vector<bool> expectedUnlocked(20, false);
    expectedUnlocked[1] = true;
    EXPECT_EQ(read.characterUnlocked, expectedUnlocked);
    std::vector<int32_t> expectedScores(60, 0);
    expectedScores[0] = 5, expectedScores[1] = 6, expectedScores[2] = 7;
    EXPECT_EQ(read.levelHighScore, expectedScores);
    EXPECT_EQ(read.characterSkinUnlocked.GetLength(0), 20);
    EXPECT_EQ(read.characterSkinUnlocked.GetLength(1), 15);
    // The stored cells keep their row and column when the 2 by 2 grid becomes 20 by 15. A plain
    // copy of the cells in sequence would put (1, 1) elsewhere.
    EXPECT_TRUE(read.characterSkinUnlocked(1, 1));
    // The padding of this grid is not plain false: row 10, which the file lacks, comes back with
    // column 0 true and column 1 false.
    EXPECT_TRUE(read.characterSkinUnlocked(10, 0));
    EXPECT_FALSE(read.characterSkinUnlocked(10, 1));
    EXPECT_EQ(read.goldInPosession, first.goldInPosession);
}

// Breaks a save at each step up to the renaming of the copy, once as a plain failure and once as a
// crash. The old copy must stay byte for byte the same, and a later save must succeed.
TEST_F(SaveFilesTest, ASaveBrokenOffAtAnyStepLeavesThePreviousCopy) {
    struct Case {
        FaultyFileSystem::Step step;
        const char* name;
    };
    // AtDigestRename is left out on purpose: by then the new copy is already in place, so the
    // promise checked here no longer applies. The next test covers it.
    const std::vector<Case> steps = {{FaultyFileSystem::AtCreate, "create"},
                                     {FaultyFileSystem::AtWrite, "write (disk full)"},
                                     {FaultyFileSystem::AtFlush, "flush"},
                                     {FaultyFileSystem::AtClose, "close"},
                                     {FaultyFileSystem::AtRename, "rename"}};
    for (bool crash : {false, true}) {
        for (const Case& c : steps) {
            std::string error;
            // The previous round ended with second in the copy, so first has to be put back before
            // the next save is broken off.
            ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), first, error)) << error;
            const std::vector<uint8_t> before = savetest::ReadAll(Copy(1));

            FaultyFileSystem faulty(c.step, crash);
            // Cleared so that the check for a reason below sees only what this save reported.
            error.clear();
            EXPECT_FALSE(SaveFiles::SaveCopy(Copy(1), second, error, faulty)) << c.name;
            EXPECT_FALSE(error.empty()) << c.name;

            EXPECT_EQ(savetest::ReadAll(Copy(1)), before) << c.name << (crash ? " (crash)" : "");
            SerializedGameData read;
            ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << c.name << ": " << error;
            EXPECT_EQ(read, first) << c.name;
            // A failure cleans up after itself; only a crash may leave the temporary file.
            if (!crash) {
                // In crash mode nothing is claimed about this file, since removing it takes a
                // process that is still alive.
                EXPECT_FALSE(std::filesystem::exists(Copy(1) + ".tmp")) << c.name;
            }

            // The next save, on a sound file system, goes through (over a stale temporary file too).
            ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), second, error)) << c.name << ": " << error;
            ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error));
            EXPECT_EQ(read, second) << c.name;
            EXPECT_FALSE(std::filesystem::exists(Copy(1) + ".tmp")) << c.name;
        }
    }
}

// The copy and its digest are renamed one after the other, so a save can stop with the new copy
// beside the old digest. The pending digest then has to vouch for the copy, or a sound save would
// count as damaged.
TEST_F(SaveFilesTest, ASaveKilledBetweenTheCopyAndItsDigestLeavesTheNewCopyLoading) {
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), first, error)) << error;
    for (bool crash : {true, false}) {
        FaultyFileSystem faulty(FaultyFileSystem::AtDigestRename, crash);
        // The save reports failure even though the new copy is in place, since the whole save
        // includes the digest.
        EXPECT_FALSE(SaveFiles::SaveCopy(Copy(1), second, error, faulty));
        // The new copy is in place beside the old digest; the new digest waits in its temporary file.
        EXPECT_TRUE(std::filesystem::exists(Copy(1) + ".digest.tmp"));
        SerializedGameData read;
        ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
        EXPECT_EQ(read, second);
        // A next save cut off in its turn, after its own digest is written but before its copy is
        // in place, must not take away what vouches for the copy.
        FaultyFileSystem again(FaultyFileSystem::AtRename, true);
        EXPECT_FALSE(SaveFiles::SaveCopy(Copy(1), first, error, again));
        ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
        EXPECT_EQ(read, second);
        // The next save puts everything in order.
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), first, error)) << error;
        EXPECT_FALSE(std::filesystem::exists(Copy(1) + ".digest.tmp"));
        EXPECT_FALSE(std::filesystem::exists(Copy(1) + ".tmp"));
        ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
        EXPECT_EQ(read, first);
    }
    // A pending digest vouches only for the bytes it was made from.
    savetest::WriteAll(Copy(1) + ".digest.tmp", savetest::Text("crc32c 00000000 length 5\n"));
    std::vector<uint8_t> bytes = savetest::ReadAll(Copy(1));
    // One flipped bit in the middle leaves the length as it was, so the copy now matches neither
    // its own digest nor the pending one, which states a length of 5.
    bytes[bytes.size() / 2] ^= 0x10;
    savetest::WriteAll(Copy(1), bytes);
    SerializedGameData read;
    EXPECT_EQ(SaveFiles::ReadCopy(Copy(1), read, error), SaveFiles::CopyState::Damaged);
    // The reason must speak of the digest, which shows that the copy was refused for that and not
    // for a format error the flip may also have caused.
    EXPECT_NE(error.find("digest"), std::string::npos) << error;
}

TEST_F(SaveFilesTest, ASaveThatCannotBeMadeFailsAndTouchesNothing) {
    std::string error;
    // The folder does not exist.
    EXPECT_FALSE(SaveFiles::SaveCopy(persistent.path + "/missing/gameSave.dat", first, error));
    EXPECT_FALSE(error.empty());
    // A directory stands where the copy should be.
    std::filesystem::create_directory(Copy(1));
    error.clear();
    EXPECT_FALSE(SaveFiles::SaveCopy(Copy(1), first, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(Copy(1)));
    EXPECT_FALSE(std::filesystem::exists(Copy(1) + ".tmp"));
    // A record that cannot be encoded never reaches the disk.
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(2), first, error));
    SerializedGameData bad = second;
    // These two bytes are an overlong form of the character zero, which UTF-8 forbids, so the
    // record cannot be encoded and copy 2 must keep what it held.
    bad.gameVersion = "\xC0\x80";
    error.clear();
    EXPECT_FALSE(SaveFiles::SaveCopy(Copy(2), bad, error));
    EXPECT_FALSE(error.empty());
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(2), read, error));
    EXPECT_EQ(read, first);
}

// The child reports through its exit code: 0 when the save was refused with a reason, 1 when it
// went through, 2 when it failed without a reason, 3 when the capabilities could not be dropped.
// Only 0 passes.
TEST_F(SaveFilesTest, AFolderThatCannotBeWrittenFailsTheSaveAndKeepsTheCopy) {
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(3), first, error));
    // 0555 still allows the folder to be entered and read, but no file in it to be created,
    // renamed or removed.
    ASSERT_EQ(chmod(application.path.c_str(), 0555), 0);
    // The save runs in a child process that gives up the superuser's right to pass over file
    // permissions (CI runs as root), so the read-only folder binds whoever runs the tests.
    EXPECT_EXIT(
        {
            if (!DropThePermissionOverrides()) std::_Exit(3);
            std::string childError;
            const bool saved = SaveFiles::SaveCopy(Copy(3), second, childError);
            std::_Exit(saved ? 1 : childError.empty() ? 2 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    // Restored in the parent, where the mode was changed, so that the folder can be written to and
    // cleared again after the test.
    chmod(application.path.c_str(), 0755);
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(3), read, error)) << error;
    // The copy is read back in the parent, so what counts is the state on disk and not what the
    // child believed it had done.
    EXPECT_EQ(read, first);
    EXPECT_FALSE(std::filesystem::exists(Copy(3) + ".tmp"));
}
