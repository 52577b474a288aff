// A phone's window build: going to the background saves through SDL's event watch, the clock
// stops and starts again, the back key in all its forms, and the safe area the layout reads.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/sim/SimGame.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "game/progression/GameData.h"
#include "game/ui/ApplicationPause.h"
#include "platform/sdl/SdlAppLifecycle.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlSafeArea.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

// SDL's event queue without any window or display.
struct SdlEvents {
    SdlEvents() { ok = SDL_Init(SDL_INIT_EVENTS) == 0; }
    ~SdlEvents() { SDL_Quit(); }
    bool ok = false;
};

void Send(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void RemoveSaves(const TempFolder& folder) {
    for (const char* file : {"persistent/gameSave.dat", "persistent/spareGameSave.dat",
                             "application/spareGameSave.dat", "preferences"})
        fs::remove(folder.File(file));
}
}  // namespace

TEST(SdlAppLifecycle, GoingToTheBackgroundWritesTheSaveAtOnceAndStopsTheClock) {
    SdlEvents events;
    ASSERT_TRUE(events.ok) << SDL_GetError();
    TempFolder folder("gloamvat-lifecycle");
    {
        SimGame game(fs::path(folder.path));
        game.Start();
        game.Frames(2);
        GameData::Instance()->goldInPosession = 4321;
        Preferences::SetInt("lastDungeonScreen", 1);
        RemoveSaves(folder);

        int left = 0;
        SdlAppLifecycle lifecycle([&left] {
            ++left;
            ApplicationPause::OnApplicationPause(true);
        });
        Send(SDL_APP_WILLENTERBACKGROUND);
        // The watch ran inside SDL_PushEvent, before anything polled the queue.
        EXPECT_EQ(left, 1);
        EXPECT_TRUE(fs::exists(folder.File("persistent/gameSave.dat")));
        EXPECT_TRUE(fs::exists(folder.File("persistent/spareGameSave.dat")));
        EXPECT_TRUE(fs::exists(folder.File("application/spareGameSave.dat")));
        EXPECT_TRUE(fs::exists(folder.File("preferences")));
        EXPECT_TRUE(lifecycle.paused());

        // The second notice of the same departure does not save again.
        RemoveSaves(folder);
        Send(SDL_APP_DIDENTERBACKGROUND);
        EXPECT_EQ(left, 1);
        EXPECT_FALSE(fs::exists(folder.File("persistent/gameSave.dat")));

        EXPECT_FALSE(lifecycle.TakeResumed());
        Send(SDL_APP_WILLENTERFOREGROUND);
        Send(SDL_APP_DIDENTERFOREGROUND);
        EXPECT_FALSE(lifecycle.paused());
        EXPECT_TRUE(lifecycle.TakeResumed()) << "the loop restarts its frame clock";
        EXPECT_FALSE(lifecycle.TakeResumed()) << "once";

        // Ended by the system after coming back: a new departure, saved again.
        Send(SDL_APP_TERMINATING);
        EXPECT_EQ(left, 2);
        EXPECT_TRUE(fs::exists(folder.File("persistent/gameSave.dat")));

        // Other events pass untouched.
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        EXPECT_FALSE(lifecycle.Handle(key));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // What was written is the player's record as it stood: a new start reads the gold back.
    SimGame again(fs::path(folder.path));
    again.Start();
    EXPECT_EQ(GameData::Instance()->goldInPosession, 4321);
    EXPECT_EQ(Preferences::GetInt("lastDungeonScreen"), 1);
}

TEST(SdlAppLifecycle, ASaveThatThrowsIsLoggedAndTheAppGoesOn) {
    SdlEvents events;
    ASSERT_TRUE(events.ok) << SDL_GetError();
    SdlAppLifecycle lifecycle([] { throw std::runtime_error("disk gone"); });
    Send(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_TRUE(lifecycle.paused());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST(SdlInput, EveryFormOfThePhonesBackKeyIsTheBackKey) {
    Input::Reset();
    SdlInput input;
    SdlInput::Sizes sizes{100, 200, 100, 200};
    struct Key {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        bool back;
    };
    const Key keys[] = {
        {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, true},
        {SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK, true},  // a keyboard that names only the scancode
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, false},
    };
    for (const Key& k : keys) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k.sym;
        e.key.keysym.scancode = k.scancode;
        EXPECT_EQ(input.Handle(e, sizes), k.back) << SDL_GetScancodeName(k.scancode);
        Input::ProcessFrame();
        EXPECT_EQ(Input::GetBackKeyDown(), k.back) << SDL_GetScancodeName(k.scancode);
        e.key.repeat = 1;
        EXPECT_FALSE(input.Handle(e, sizes)) << "a held key is one press";
    }
    Input::Reset();
}

TEST(SdlSafeArea, TheWindowIsCutByTheDisplaysBarsAndTheGivenInsetsInPixels) {
    // A 390 x 844 window drawn at 3 pixels per window point.
    const SdlInput::Sizes phone{390, 844, 1170, 2532};
    const SDL_Rect window{0, 0, 390, 844};
    struct Case {
        const char* what;
        const SDL_Rect* usable;
        SdlSafeArea::Insets insets;
        Rect expected;
    };
    const SDL_Rect statusBar{0, 24, 390, 820};
    const SDL_Rect larger{-10, -10, 500, 900};
    const Case cases[] = {
        {"nothing in the way", nullptr, {}, {0, 0, 1170, 2532}},
        {"a notch and a home indicator", nullptr, {47, 0, 34, 0}, {0, 141, 1170, 2532 - 243}},
        {"the display's status bar", &statusBar, {}, {0, 72, 1170, 2460}},
        {"the larger of bar and inset wins", &statusBar, {30, 0, 0, 0}, {0, 90, 1170, 2442}},
        {"a display larger than the window", &larger, {}, {0, 0, 1170, 2532}},
        {"side insets when turned", nullptr, {0, 44, 21, 44}, {132, 0, 1170 - 264, 2532 - 63}},
        {"insets larger than the window leave a pixel", nullptr, {900, 0, 900, 0}, {0, 2531, 1170, 1}},
    };
    for (const Case& c : cases) {
        Rect got = SdlSafeArea::Compute(phone, window, c.usable, c.insets);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
        EXPECT_FLOAT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_FLOAT_EQ(got.height, c.expected.height) << c.what;
    }
}
