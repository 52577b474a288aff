// The window build: its command line, its input translation, and the real game under Xvfb.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "platform/sdl/SdlGameOptions.h"
#include "platform/sdl/SdlInput.h"
#include "support/TempFolder.h"
#include "support/ToolsOfTheSetUp.h"

namespace {
// Runs a shell command line and gives its exit code.
int RunShell(const std::string& command) {
    // std::system gives a wait status, not the exit code itself, so it has to be unpacked.
    int status = std::system(command.c_str());
    // A shell ended by a signal, or one that could not be started, gives -1, which no real exit
    // code can be.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string, so callers see a missing log as a failed
// text search.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(SdlGameOptions, ReadsTheCommandLineAndRefusesAnythingElse) {
    // One options object goes through all the accepted lines below, so each Parse builds on what
    // the earlier ones left. The order of these calls matters to the checks.
    SdlGameOptions options;
    std::string error;
    constexpr int kLevels = 60;
    ASSERT_TRUE(SdlGameOptions::Parse({}, kLevels, options, error));
    EXPECT_EQ(options.battleLevel, -1);
    EXPECT_FALSE(options.seed.has_value()) << "without --seed every launch is dealt afresh";
    EXPECT_EQ(options.windowWidth, 540);
    EXPECT_EQ(options.windowHeight, 960);
    EXPECT_FLOAT_EQ(options.screenshotAfter, 1.0f);
    EXPECT_TRUE(options.screenshotFile.empty());

    ASSERT_TRUE(SdlGameOptions::Parse({"--screenshot", "a.png", "--after", "0.5", "--size", "320x480", "--battle",
                                       "59", "--seed", "18446744073709551615"},
                                      kLevels, options, error));
    EXPECT_EQ(options.battleLevel, 59);
    ASSERT_TRUE(options.seed.has_value());
    // The largest 64-bit value is still accepted; one more, ending in 616, is among the refused
    // lines below.
    EXPECT_EQ(*options.seed, UINT64_MAX);
    // Names only the level and the seed. The file, time and size checked next must therefore come
    // from the line before.
    ASSERT_TRUE(SdlGameOptions::Parse({"--battle", "0", "--seed", "0"}, kLevels, options, error));
    EXPECT_EQ(options.battleLevel, 0);
    EXPECT_EQ(*options.seed, 0u);
    EXPECT_EQ(options.screenshotFile, "a.png");
    EXPECT_FLOAT_EQ(options.screenshotAfter, 0.5f);
    EXPECT_EQ(options.windowWidth, 320);
    EXPECT_EQ(options.windowHeight, 480);
    EXPECT_FALSE(options.firstFrameOnly);
    ASSERT_TRUE(SdlGameOptions::Parse({"--first-frame"}, kLevels, options, error));
    EXPECT_TRUE(options.firstFrameOnly);
    // The four insets come in the order top, right, bottom, left.
    ASSERT_TRUE(SdlGameOptions::Parse({"--safe-area", "47,0,34,12"}, kLevels, options, error)) << error;
    EXPECT_EQ(options.safeTop, 47);
    EXPECT_EQ(options.safeRight, 0);
    EXPECT_EQ(options.safeBottom, 34);
    EXPECT_EQ(options.safeLeft, 12);
    EXPECT_EQ(options.windowWidth, 320) << "what the line does not name stays";
    for (const char* panel : {"tutorial", "quitToMenu", "quitGame", "gameOver", "gameOverHighScore"}) {
        ASSERT_TRUE(SdlGameOptions::Parse({"--show", panel}, kLevels, options, error)) << panel << ": " << error;
        EXPECT_EQ(options.panelName, panel);
    }

    // A refused command line and a piece of text its error message must contain.
    struct Bad {
        std::vector<std::string> arguments;
        const char* says;
    };
    // With 60 levels the last valid one is 59, so 60 is refused. Numbers with anything after them,
    // such as 1x, 1s or 320x480px, are refused whole, and panel names must match in upper and
    // lower case.
    const Bad bad[] = {
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"extra"}, "unknown argument 'extra'"},
        {{"--screenshot"}, "needs a value"},
        {{"--screenshot", ""}, "needs a file name"},
        {{"--after", "soon"}, "--after wants"},
        {{"--after", "-1"}, "--after wants"},
        {{"--after", "nan"}, "--after wants"},
        {{"--after", "1s"}, "--after wants"},
        {{"--size", "320"}, "--size wants"},
        {{"--size", "0x480"}, "--size wants"},
        {{"--size", "-3x480"}, "--size wants"},
        {{"--size", "320x480px"}, "--size wants"},
        {{"--size", "99999x480"}, "--size wants"},
        {{"--battle", "60"}, "--battle takes a level from 0 to 59"},
        {{"--battle", "-1"}, "--battle takes"},
        {{"--battle", "1x"}, "--battle takes"},
        {{"--battle"}, "needs a value"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--seed", "-7"}, "--seed takes"},
        {{"--seed", "7.5"}, "--seed takes"},
        {{"--seed", ""}, "--seed takes"},
        {{"--safe-area", "47,0,34"}, "--safe-area wants"},
        {{"--safe-area", "47,0,34,0,0"}, "--safe-area wants"},
        {{"--safe-area", "47,-1,34,0"}, "--safe-area wants"},
        {{"--safe-area", "47px,0,34,0"}, "--safe-area wants"},
        {{"--safe-area", "99999,0,0,0"}, "--safe-area wants"},
        {{"--show", "gameover"}, "--show takes tutorial, quitToMenu, quitGame, gameOver or gameOverHighScore"},
        {{"--show"}, "needs a value"},
    };
    for (const auto& b : bad) {
        // Each case works on its own copy, so a line that did change something could not disturb
        // the next case.
        SdlGameOptions kept = options;
        std::string why;
        EXPECT_FALSE(SdlGameOptions::Parse(b.arguments, kLevels, kept, why)) << b.says;
        EXPECT_NE(why.find(b.says), std::string::npos) << why;
        // 320, a.png and level 0 are what the accepted lines above left behind.
        EXPECT_EQ(kept.windowWidth, 320) << "a refused command line changes nothing";
        EXPECT_EQ(kept.screenshotFile, "a.png");
        EXPECT_EQ(kept.battleLevel, 0);
    }
}

TEST(SdlInput, PointerPositionsAreDrawablePixelsFromTheBottomLeft) {
    // Input is shared by all tests in the process, so it is cleared here and again at the end.
    Input::Reset();
    SdlInput input;
    // A high-DPI window: two pixels per window coordinate.
    SdlInput::Sizes sizes{100, 200, 200, 400};
    // Motion and button events keep their position in different members of SDL's event union, so
    // the fields to fill depend on the type.
    auto mouse = [&](Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return input.Handle(e, sizes);
    };
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y going down, not as
    // window points.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return input.Handle(e, sizes);
    };

    EXPECT_TRUE(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    // What Handle took in is read from Input after ProcessFrame, so each check of a press,
    // position or release needs this step first.
    Input::ProcessFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // x is (10 + 0.5) x 2 = 21; y is turned over, 400 - (20 + 0.5) x 2 = 359.
    EXPECT_EQ(Input::mousePosition(), Vector3(21, 359, 0));  // the middle of window point (10, 20)
    EXPECT_FALSE(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)) << "the mouse holds the pointer";
    // Letting go of the button frees the pointer, and the finger that was refused before is
    // accepted below.
    EXPECT_TRUE(mouse(SDL_MOUSEBUTTONUP, 10, 20));
    Input::ProcessFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());

    EXPECT_TRUE(finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
    EXPECT_FALSE(mouse(SDL_MOUSEBUTTONDOWN, 50, 150, SDL_TOUCH_MOUSEID)) << "touches copied as mouse events";
    EXPECT_FALSE(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)) << "a second finger";
    Input::ProcessFrame();
    // 0.25 x 200 = 50 across, and (1 - 0.75) x 400 = 100 from the bottom. The refused second
    // finger has not moved it.
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 100, 0));
    // Lifting the finger that was never taken must not release the first one, which moves on in
    // the next step.
    EXPECT_FALSE(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    EXPECT_TRUE(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    Input::ProcessFrame();
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::firstTouchPhase(), TouchPhase::Moved);
    EXPECT_TRUE(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    Input::ProcessFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // The release carries a position too: 0.5 x 200 = 100 and 0.5 x 400 = 200.
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));

    // A press whose release never comes, because the window lost focus, is released.
    EXPECT_TRUE(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(input.Handle(focus, sizes));
    Input::ProcessFrame();
    EXPECT_FALSE(Input::GetMouseButton());

    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        // Only the key code is set; the scancode stays unknown, so the key code alone must be
        // enough.
        e.key.keysym.sym = key;
        EXPECT_TRUE(input.Handle(e, sizes));
        Input::ProcessFrame();
        EXPECT_TRUE(Input::GetBackKeyDown());
    }
    Input::Reset();
}

TEST(SdlGame, RefusesAnUnknownArgumentWithUsage) {
    TempFolder folder("gloamvat-sdl");
    std::string log = folder.File("stderr.txt");
    // Started without xvfb-run, so this test also runs where that tool is missing. The path is in
    // single quotes for the shell, and stderr goes to the file read next.
    EXPECT_EQ(RunShell(std::string("'") + GLOAMVAT_GAME + "' --frobnicate 2> '" + log + "'"), 2);
    std::string said = ReadAll(log);
    EXPECT_NE(said.find("unknown argument '--frobnicate'"), std::string::npos) << said;
    EXPECT_NE(said.find("usage:"), std::string::npos) << said;
}

TEST(SdlGame, HelpListsEveryOption) {
    TempFolder folder("gloamvat-sdl");
    auto out = std::filesystem::path(folder.File("stdout.txt"));
    // Help that was asked for goes to stdout with exit code 0; the usage after a wrong argument
    // goes to stderr with 2.
    EXPECT_EQ(RunShell(std::string("'") + GLOAMVAT_GAME + "' --help > '" + out.string() + "'"), 0);
    std::string said = ReadAll(out);
    for (const char* option : {"--battle LEVEL", "--seed N", "--size", "--screenshot", "--after"})
        EXPECT_NE(said.find(option), std::string::npos) << option << " in:\n" << said;
}

namespace {
// Runs the game under Xvfb into `shot` with its own fresh data folder and gives the picture's
// pixels (RGBA, row by row); empty when the run failed.
std::vector<Uint8> Screenshot(const std::filesystem::path& folder, const std::string& name, const std::string& arguments,
                              std::string& log) {
    // Picture, error text and data folder are all named after `name`, so runs that share a folder
    // need different names to stay apart.
    auto shot = folder / (name + ".png");
    auto errors = folder / (name + ".txt");
    // The game's folders go under the test's own folder, not the user's. In sanitizer builds the
    // leak check is off for this run: D-Bus and Mesa's GL driver keep memory until exit that is
    // not ours (the in-process tests check our own code for leaks).
    std::string command = "env XDG_DATA_HOME='" + (folder / (name + "-data")).string() +
                          "' SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" + GLOAMVAT_GAME +
                          "' " + arguments + " --screenshot '" + shot.string() + "' --size 270x480 2> '" +
                          errors.string() + "'";
    int status = RunShell(command);
    // Read before the status is looked at, so that a failed run still hands its messages to the
    // caller.
    log = ReadAll(errors);
    if (status != 0) return {};
    SDL_Surface* picture = IMG_Load(shot.string().c_str());
    if (!picture) return {};
    // Brings whatever pixel format the PNG loaded with to bytes in the order R, G, B, A, which the
    // callers index directly.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(picture);
    if (!rgba) return {};
    std::vector<Uint8> pixels;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because a surface's pitch may be larger than width x 4;
        // padding would shift every later row.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    // A wrong size is noted without leaving the function, so the surface is still freed below.
    EXPECT_EQ(rgba->w, 270);
    EXPECT_EQ(rgba->h, 480);
    SDL_FreeSurface(rgba);
    return pixels;
}

// The shell's `command -v` fails when the name is not found; its output is thrown away and only
// the exit code counts.
bool XvfbIsMissing() { return RunShell("command -v xvfb-run > /dev/null 2>&1") != 0; }
}  // namespace

// The battle screen fills the lower part of the window with the board; the menus leave it dark.
TEST(SdlGame, SavesAScreenshotOfTheBattleScreenUnderXvfb) {
    if (XvfbIsMissing()) SKIP_OR_FAIL_WITHOUT_TOOL("xvfb-run (package xvfb)");
    TempFolder folder("gloamvat-sdl");
    std::string log;
    std::vector<Uint8> pixels = Screenshot(folder.path, "shot", "--battle 0 --after 0.5", log);
    // Stops here if the run failed and gave no pixels, since the loop below indexes the buffer
    // without further checks.
    ASSERT_EQ(pixels.size(), 270u * 480u * 4u) << log;
    int lit = 0, counted = 0;
    // Every fourth pixel in both directions: 55 rows of 63 give 3465 samples, of which more than
    // 1155 must be lit.
    for (int y = 240; y < 460; y += 4)
        for (int x = 10; x < 260; x += 4) {
            const Uint8* p = pixels.data() + (y * 270 + x) * 4;
            ++counted;
            if (p[0] + p[1] + p[2] > 120) ++lit;  // brighter than the dark background and frame
        }
    EXPECT_GT(lit, counted / 3) << "the board's tiles should cover the lower half";
    // The data folder appears under the test's XDG_DATA_HOME, which shows that the run did not use
    // the user's own.
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("shot-data/Gloamvat/Gloamvat")));
    EXPECT_NE(log.find("--seed "), std::string::npos) << "the run names its seed so that it can be replayed:\n" << log;
}

// Every launch deals a fresh board; a seed deals the same one, and in a screenshot run the clock
// steps evenly, so the very same picture comes out.
TEST(SdlGame, LaunchesDealFreshBoardsAndASeedGivesTheSamePicture) {
    if (XvfbIsMissing()) SKIP_OR_FAIL_WITHOUT_TOOL("xvfb-run (package xvfb)");
    TempFolder folder("gloamvat-sdl");
    std::string log;
    std::vector<std::vector<Uint8>> fresh;
    for (int launch = 0; launch < 3; ++launch) {
        // Each launch has its own name and so its own empty data folder; `log` is overwritten and
        // holds the latest run only.
        fresh.push_back(Screenshot(folder.path, "fresh" + std::to_string(launch), "--battle 0 --after 0.8", log));
        ASSERT_FALSE(fresh.back().empty()) << log;
    }
    // All three pairs are compared, so a board repeated in any two launches is caught.
    EXPECT_NE(fresh[0], fresh[1]);
    EXPECT_NE(fresh[0], fresh[2]);
    EXPECT_NE(fresh[1], fresh[2]);

    std::vector<Uint8> first = Screenshot(folder.path, "seeded0", "--battle 0 --seed 7 --after 0.8", log);
    ASSERT_FALSE(first.empty()) << log;
    EXPECT_NE(log.find("--seed 7"), std::string::npos) << log;
    // The second run starts from a fresh data folder as well, so nothing saved by the first can
    // make the pictures agree.
    std::vector<Uint8> second = Screenshot(folder.path, "seeded1", "--battle 0 --seed 7 --after 0.8", log);
    // Two failed runs would both be empty and compare equal, so each picture is checked before the
    // comparison.
    ASSERT_FALSE(second.empty()) << log;
    EXPECT_TRUE(first == second) << "two runs with --seed 7 should show the same picture";
    EXPECT_NE(first, fresh[0]);
}
