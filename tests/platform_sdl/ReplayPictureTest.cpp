// A battle played live and its replay end on the same picture, drawn through SDL's software
// renderer: the replay reproduces the battle's animations and effects frame for frame, not only
// its board.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/sim/SimGame.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "game/battle/BattleData.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/BattleFile.h"
#include "game/progression/GameDataPlatform.h"
#include "game/screens/BattleKeeper.h"
#include "game/screens/BattleRecording.h"
#include "game/screens/BattleReplayPlayer.h"
#include "game/ui/MenuManager.h"
#include "platform/sdl/SdlScreenshot.h"

namespace {
constexpr int kWidth = 540, kHeight = 960;

// Taps the tiles one after another, row by row, until the hero falls: weapons are taken,
// potions drunk, closed tiles opened and monsters struck, bare-handed when no weapon is held.
// Stops on the frame the battle is paid out, which is the recording's last.
SdlSurfacePtr PlayUntilThePayout(SimGame& game, uint64_t seed) {
    Random::Seed(seed);
    MenuManager::Instance()->chosenLevelID = 0;
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    BattleData* data = BattleData::Instance();
    for (int tap = 0; tap < 2000 && !data->battleWasSettled; ++tap) {
        const int column = tap % 5, row = (tap / 5) % 6;
        Vector2 point = game.BoardToScreen(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
        game.Press(point);
        game.Release(point);
        // Frame by frame, so that the picture is taken on the very frame of the payout.
        for (int frame = 0; frame < 2000 && !data->battleWasSettled && !game.IsWaitingForThePlayer(); ++frame) game.Frames(1);
    }
    if (!data->battleWasSettled) return nullptr;
    return RenderToSurface(game.app().CollectFrame(), kWidth, kHeight);
}

int DifferingPixels(SDL_Surface* a, SDL_Surface* b) {
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < kWidth * 4; ++x) differing += p[x] != q[x];
    }
    return differing;
}

TEST(ReplayPicture, AReplayEndsOnThePictureTheBattleEndedOn) {
    for (uint64_t seed : {5u, 21u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::string replayText;
        SdlSurfacePtr live;
        {
            SimGame game;
            game.savesInMemory = true;
            Screen::SetSize(kWidth, kHeight);
            game.Start();
            live = PlayUntilThePayout(game, seed);
            ASSERT_TRUE(live) << "the hero never fell";
            std::vector<uint8_t> bytes;
            std::string error;
            ASSERT_EQ(BattleFile::Read(BattleKeeper::LastBattleReplayPath(), bytes, error, GameDataPlatform::Current().FileSystem()),
                      BattleFile::State::Loaded)
                << error;
            replayText.assign(bytes.begin(), bytes.end());
        }
        BattleRecording recording;
        std::string why;
        ASSERT_TRUE(BattleRecording::FromReplayText(replayText, recording, why)) << why;
        ASSERT_EQ(recording.parts.size(), 1u);

        Random::Seed(999);  // whatever the source held, the replay sets it
        SimGame game;
        game.savesInMemory = true;
        Screen::SetSize(kWidth, kHeight);
        game.Start();
        BattleReplayPlayer player(recording.parts.front());
        ASSERT_TRUE(player.Begin(why)) << why;
        while (!player.Done()) {
            game.app().Frame(player.NextFrame(), false);
            player.AfterFrame();
        }
        SdlSurfacePtr replayed = RenderToSurface(game.app().CollectFrame(), kWidth, kHeight);
        ASSERT_TRUE(replayed);
        const int differing = DifferingPixels(live.get(), replayed.get());
        if (differing || std::getenv("GLOAMVAT_KEEP_REPLAY_PICTURES")) {
            IMG_SavePNG(live.get(), ("replay-live-" + std::to_string(seed) + ".png").c_str());
            IMG_SavePNG(replayed.get(), ("replay-replayed-" + std::to_string(seed) + ".png").c_str());
        }
        EXPECT_EQ(differing, 0) << "see replay-live-" << seed << ".png and replay-replayed-" << seed << ".png in the test folder";
        EXPECT_EQ(BattleSnapshot::Take().DescribeBoard(), recording.finalBoard);
    }
}
}  // namespace
