// Where the desktop game keeps its files, for each way the environment names the user's folders;
// an empty variable counts as unset, so no folder is ever made at the file system's root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/Log.h"
#include "platform/sdl/DataFolders.h"
#include "saves/SaveTestSupport.h"

namespace {

// Sets or unsets a variable for the test's length.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolders, EmptyFolderVariablesCountAsUnset) {
    savetest::TempFolder home;
    const std::filesystem::path cwdBefore = std::filesystem::current_path();
    std::filesystem::current_path(home.path);
    struct Back {
        std::filesystem::path to;
        ~Back() { std::filesystem::current_path(to); }
    } back{cwdBefore};

    struct Case {
        std::optional<std::string> xdgDataHome, homeFolder;
        std::string expected;  // under the temporary folder
    };
    const std::vector<Case> cases = {
        {home.path + "/xdg", home.path, "/xdg/Gloamvat/Gloamvat"},
        {std::string(""), home.path, "/.local/share/Gloamvat/Gloamvat"},
        {std::nullopt, home.path, "/.local/share/Gloamvat/Gloamvat"},
        {std::string(""), std::string(""), "/GloamvatData/Gloamvat"},
        {std::nullopt, std::nullopt, "/GloamvatData/Gloamvat"},
    };
    for (const Case& c : cases) {
        ScopedVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedVariable homeVariable("HOME", c.homeFolder);
        Log::Clear();
        const DataFolders folders = DataFolders::Choose();
        const std::string where = c.expected;
        EXPECT_EQ(folders.persistent, std::filesystem::path(home.path + where).lexically_normal().string()) << where;
        EXPECT_EQ(folders.application, std::filesystem::path(folders.persistent).parent_path().string() + "/ApplicationData");
        EXPECT_EQ(folders.preferences, folders.persistent + "/preferences.txt");
        if (where == "/GloamvatData/Gloamvat") {
            // The log says where the files go instead.
            EXPECT_TRUE(Log::Contains("saving under " + folders.persistent)) << where;
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(folders.persistent)) << where;
        }
        for (const std::string& line : Log::Lines()) EXPECT_EQ(line.find("next to the game"), std::string::npos) << line;
    }
    EXPECT_FALSE(std::filesystem::exists("/Gloamvat/Gloamvat"));
}
