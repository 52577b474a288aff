// Our save files against the runtime's own BinaryFormatter (Debian's Mono, installed by
// tools/setup): it must read every member of a file we write, write back the very same bytes, and
// write files that we load. The C# tool in interop/ is compiled here, at test time.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "game/progression/GameDataDefaults.h"
#include "game/progression/SaveFiles.h"
#include "saves/SaveTestSupport.h"
#include "support/ToolsOfTheSetUp.h"

namespace {

// Walks PATH in its own order and returns the first candidate this process may execute. An empty
// result means the program was not found, which SetUpTestSuite turns into missing_. With PATH
// unset, /usr/bin and then /bin are searched.
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry in PATH stands for the current folder, so PATH=":/bin" tries "./mono"
        // before "/bin/mono".
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

// Runs a shell command; gives its exit status and what it printed (stderr after stdout).
int RunCommand(const std::string& command, std::string& output) {
    output.clear();
    // popen's pipe carries stdout alone; the redirection is what brings compiler and runtime
    // messages into the text that a failing test prints.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    const int status = pclose(pipe);
    // A command ended by a signal, or a failed pclose, has no exit code and gives -1, so callers
    // that compare with 0 see it as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Within single quotes the shell expands nothing, so spaces and dollar signs in a path reach the
// program as they are.
std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

// The printed form the C# tool uses.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    // The byte must be unsigned here: as a negative char, 0xC3 would be widened to FFFFFFC3 by the
    // hex format instead of printing as \xC3. A quote comes out as \x22 and a backslash as \x5C,
    // so the closing quote stays unambiguous.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            quoted += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            quoted += hex;
        }
    }
    return quoted + "\"";
}
std::string Printed(const std::string& v) {
    return Quoted(v);
}
// A null string prints without quotes, which keeps it apart from an empty one ("") and from the
// text "null", printed with its quotes.
std::string Printed(const std::optional<std::string>& v) {
    return v ? Quoted(*v) : "null";
}
std::string Printed(bool v) {
    return v ? "true" : "false";
}
std::string Printed(int32_t v) {
    return std::to_string(v);
}
std::string Printed(int64_t v) {
    return std::to_string(v);
}
// Floats are compared by bit pattern, not by decimal text, so no rounding can hide a difference:
// 0.5f prints as f3F000000, and 0 and -0 print differently.
std::string Printed(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    char hex[16];
    std::snprintf(hex, sizeof hex, "f%08X", bits);
    return hex;
}
std::string Printed(const Array2D<bool>& grid) {
    std::string cells;
    for (bool cell : grid.Cells()) cells += cell ? '1' : '0';
    return "[" + std::to_string(grid.GetLength(0)) + "x" + std::to_string(grid.GetLength(1)) + ":" + cells +
           "]";
}
// Must stay below the overloads for single values: for element types such as int32_t, float or
// std::string the template sees only the Printed functions declared before it. An empty vector
// gives "[]", and {true, false} gives "[true,false]".
template <class T>
std::string Printed(const std::vector<T>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + Printed(static_cast<T>(items[i]));
    return text + "]";
}

// Gives one "name=value" line for each member that ForEachMember visits, in its order; the
// member's type picks the Printed overload. The order and form must equal the C# tool's output,
// because the test compares the two texts whole.
std::string Describe(const SerializedGameData& record) {
    std::string text;
    SerializedGameData::ForEachMember([&](const char* name, auto pointer) {
        text += std::string(name) + "=" + Printed(record.*pointer) + "\n";
    });
    return text;
}

// The C# tool is built once for the whole suite and shared through the static members, while each
// test gets a fresh folder for its save files. A typical test writes a file with Save, hands its
// path to Tool, and compares what the tool printed or wrote with what the C++ side expects.
class MonoInteropTest : public ::testing::Test {
protected:
    // Failures are only recorded here, in missing_ or compileError_; SetUp then reports them for
    // each test. On the early return for a missing program tools_ stays null.
    static void SetUpTestSuite() {
        mono_ = FindProgram("mono");
        const std::string mcs = FindProgram("mcs");
        if (mono_.empty() || mcs.empty()) {
            missing_ = mono_.empty() ? "mono (package mono-runtime)" : "mcs (package mono-mcs)";
            return;
        }
        tools_ = new savetest::TempFolder();
        const std::string interop = std::string(GLOAMVAT_SOURCE_DIR) + "/tests/saves/interop/";
        // The library takes the name the save files give it, "Assembly-CSharp".
        std::string output;
        // The library has to be built before the tool, since the tool's compilation refers to the
        // finished DLL with -r. Both land in the same folder, where the runtime looks for the
        // library when the tool starts.
        if (RunCommand(Quote(mcs) + " -target:library -out:" + Quote(tools_->File("Assembly-CSharp.dll")) +
                           " " + Quote(interop + "SerializedGameData.cs"),
                       output) != 0) {
            compileError_ = "compiling the record class failed:\n" + output;
            return;
        }
        if (RunCommand(Quote(mcs) + " -out:" + Quote(tools_->File("SaveInterop.exe")) +
                           " -r:" + Quote(tools_->File("Assembly-CSharp.dll")) + " " +
                           Quote(interop + "SaveInterop.cs"),
                       output) != 0)
            compileError_ = "compiling the tool failed:\n" + output;
    }
    static void TearDownTestSuite() {
        // Deleting null does nothing, so this also holds when a program was missing and no folder
        // was made.
        delete tools_;
        tools_ = nullptr;
    }

    // GoogleTest does not run a test's body after a fatal failure in SetUp, so the tests never
    // call a tool that did not compile.
    void SetUp() override {
        if (!missing_.empty()) SKIP_OR_FAIL_WITHOUT_TOOL(missing_);
        ASSERT_TRUE(compileError_.empty()) << compileError_;
    }

    // Runs the C# tool; fails the test when it does not succeed.
    std::string Tool(const std::string& arguments) {
        std::string output;
        const int status = RunCommand(
            Quote(mono_) + " " + Quote(tools_->File("SaveInterop.exe")) + " " + arguments, output);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a string. The output is returned even after a failure.
        EXPECT_EQ(status, 0) << "mono SaveInterop.exe " << arguments << ":\n" << output;
        return output;
    }

    // The record's bytes alone: the format is what the runtime must read, even for a record (a
    // blank one) whose values the game itself would refuse to save.
    void Save(const std::string& path, const SerializedGameData& record) {
        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(record.Serialize(bytes, error)) << error;
        savetest::WriteAll(path, bytes);
    }
    SerializedGameData Load(const std::string& path) {
        SerializedGameData record;
        std::string error;
        EXPECT_TRUE(SaveFiles::LoadCopy(path, record, error)) << error;
        return record;
    }

    // Not static, so files left by one test cannot be read by the next; tools_ below is static
    // because compiling is done once.
    savetest::TempFolder folder;
    static inline std::string mono_;
    static inline std::string compileError_;
    static inline std::string missing_;
    static inline savetest::TempFolder* tools_ = nullptr;
};

}  // namespace

// The four records cover two sets of distinct values, a new player's record and a blank one. Since
// the whole output is compared, a member too many, one out of order or a stray message on stderr
// also fails.
TEST_F(MonoInteropTest, TheRuntimeReadsEveryMemberOfOurFiles) {
    for (const SerializedGameData& record :
         {savetest::DistinctRecord(1), savetest::DistinctRecord(2),
          GameDataDefaults::NewPlayerRecord("1.4.0", 22), SerializedGameData{}}) {
        Save(folder.File("gameSave.dat"), record);
        const std::string printed = Tool("print " + Quote(folder.File("gameSave.dat")));
        EXPECT_EQ(printed, Describe(record));
    }
}

// The tool reads our file and writes it out anew, so equal bytes mean that our writer lays out a
// record as the runtime does, not merely in a way it can read.
TEST_F(MonoInteropTest, TheRuntimeWritesBackTheSameBytes) {
    for (const SerializedGameData& record :
         {savetest::DistinctRecord(3), GameDataDefaults::NewPlayerRecord("2.0", 10)}) {
        Save(folder.File("gameSave.dat"), record);
        Tool("copy " + Quote(folder.File("gameSave.dat")) + " " + Quote(folder.File("copy.dat")));
        EXPECT_EQ(savetest::ReadAll(folder.File("copy.dat")),
                  savetest::ReadAll(folder.File("gameSave.dat")));
    }
}

// Compares a record changed on the C# side with the same changes made here, so the edits below
// must stay in step with the tool's.
TEST_F(MonoInteropTest, WeLoadWhatTheRuntimeChanged) {
    const SerializedGameData original = savetest::DistinctRecord(4);
    Save(folder.File("gameSave.dat"), original);
    Tool("resave " + Quote(folder.File("gameSave.dat")) + " " + Quote(folder.File("spareGameSave.dat")));

    SerializedGameData expected = original;  // what the tool's Change does
    expected.goldInPosession += 1000;
    expected.listOfUnlockedAlchemyRecipes.push_back("FromMono");
    expected.arrayOfContractMonsterTypesForEachLevel[3] = std::nullopt;
    expected.arrayOfContractMonsterTypesForEachLevel[4] = expected.arrayOfContractMonsterTypesForEachLevel[0];
    // (19, 14) is the last cell of the 20 by 15 grid, so a reader that mixed up the two dimensions
    // or stopped short would miss it.
    expected.characterSkinUnlocked(19, 14) = !expected.characterSkinUnlocked(19, 14);
    expected.generalFloatArray[1] = -0.125f;
    EXPECT_EQ(Load(folder.File("spareGameSave.dat")), expected);
}

// The file starts in the runtime rather than in our writer, so it can hold shapes that our records
// do not have, such as short or null arrays, which loading brings to full length.
TEST_F(MonoInteropTest, WeLoadARecordTheRuntimeBuilt) {
    Tool("sample " + Quote(folder.File("gameSave.dat")));

    SerializedGameData e;  // what the tool's Sample builds, with short and null arrays padded
    e.gameVersion = "";
    // Larger than an int32_t can hold, so a value cut to 32 bits on the way would not compare
    // equal.
    e.goldInPosession = 9000000000LL;
    e.goldGeneratedInMainMenu = -3;
    e.firstLaunch = true;
    e.soundLevelFromZeroToOne = 0.5f;
    e.musicLevelFromZeroToOne = 0.1f;
    e.languageID = 18;
    e.quality = 2;
    e.shouldShowTutorial = false;
    // The repeated "Sword2" has to survive: the list keeps duplicates and their order.
    e.listOfUnlockedAlchemyRecipes = {"Sword2", "Gellyfish1", "Sword2"};
    e.arrayOfContractMonsterTypesForEachLevel.assign(20, std::nullopt);
    e.arrayOfContractMonsterTypesForEachLevel[0] = "Rat1";
    e.arrayOfContractMonsterTypesForEachLevel[2] = "Rat1";
    // One character outside ASCII, written as its two UTF-8 bytes.
    e.arrayOfContractMonsterTypesForEachLevel[5] = "Dragon\xC3\xA9";
    e.arrayOfContractMaxNumberOfMonstersForEachLevel.assign(20, 0);
    e.arrayOfContractMaxNumberOfMonstersForEachLevel[0] = 5;
    e.arrayOfContractMaxNumberOfMonstersForEachLevel[1] = 10;
    e.arrayOfContractMonsterKillProgressForEachLevel.assign(20, 0);
    e.arrayOfContractMonsterKillProgressForEachLevel[1] = 7;
    e.rewardForCurrentContract.assign(20, 0);
    e.characterUnlocked.assign(20, false);
    e.characterUnlocked[0] = e.characterUnlocked[2] = true;
    e.characterLevel.assign(20, 0);
    e.characterActiveSkin.assign(20, 0);
    e.characterSkinUnlocked = Array2D<bool>(20, 15, false);
    e.characterSkinUnlocked(0, 0) = true;
    e.characterSkinUnlocked(3, 7) = true;
    e.characterSelected = 2;
    e.characterHighScore.assign(20, 0);
    e.characterHighScore[2] = 345;
    e.powerUnlocked.assign(20, false);
    e.powerIsSelected.assign(20, false);
    e.powerLevels.assign(20, 0);
    e.levelHighScore.assign(60, 0);
    e.levelIsUnlocked.assign(60, false);
    e.levelIsUnlocked[0] = e.levelIsUnlocked[1] = true;
    e.generalBool2 = true;
    e.generalBoolArray.assign(20, false);
    e.generalIntArray.assign(25, 0);
    // The last slot holds the smallest int32_t, which tests the end of the array and the sign
    // together.
    e.generalIntArray[24] = INT32_MIN;
    e.generalFloat3 = FLT_MAX;
    e.generalFloatArray.assign(20, 0.0f);
    e.secondsPlayedSinceFirstLaunch = 1234.5f;
    e.gameLaunches = INT64_MAX;
    e.achievementUnlocked.assign(50, false);
    e.achievementProgress.assign(50, 0);
    e.achievementProgress[49] = 49;

    const SerializedGameData loaded = Load(folder.File("gameSave.dat"));
    // Comparing member by member first names the one that differs; the comparison of whole records
    // below would only say that something does.
    SerializedGameData::ForEachMember(
        [&](const char* name, auto pointer) { EXPECT_TRUE(loaded.*pointer == e.*pointer) << name; });
    // And the game takes it as its first readable copy.
    const SaveFiles::LoadResult result = SaveFiles::LoadFirstReadable(folder.path, "");
    // The empty application folder gives copy 3 no path, and copy 2 was never written, so only
    // copy 1 can be the one used. It has no digest beside it and is taken all the same, as no
    // other copy verifies.
    EXPECT_EQ(result.copyUsed, 1);
    EXPECT_EQ(result.record, e);
}
