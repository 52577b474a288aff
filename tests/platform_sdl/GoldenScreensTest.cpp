// Screens drawn through SDL's software renderer (no display) and compared with the reference
// pictures in tests/goldens, with a small tolerance. A changed picture fails with the new picture
// and a difference image saved beside the test (NAME.actual.png, NAME.diff.png). After an
// intended change, tools/update-goldens writes the references again.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/sim/SimGame.h"
#include "engine/Random.h"
#include "game/battle/BattleData.h"
#include "game/presentation/EffectRandom.h"
#include "game/presentation/Graphics1.h"
#include "game/presentation/NamesHolder.h"
#include "game/screens/GameOverPanel.h"
#include "game/ui/MenuManager.h"
#include "platform/sdl/SdlScreenshot.h"

namespace {
constexpr int kWidth = 540, kHeight = 960;
// A pixel differs when a channel is off by more than this; a picture differs when more than
// this share of its pixels do (edges may move by a pixel between machines).
constexpr int kChannelTolerance = 24;
constexpr double kPixelShare = 0.005;

std::filesystem::path Reference(const std::string& name) {
    return std::filesystem::path(GLOAMVAT_SOURCE_DIR) / "tests" / "goldens" / (name + ".png");
}

void CompareWithReference(SimGame& game, const std::string& name) {
    SdlSurfacePtr actual = RenderToSurface(game.app().CollectFrame(), kWidth, kHeight);
    ASSERT_TRUE(actual);
    if (std::getenv("GLOAMVAT_UPDATE_GOLDENS")) {
        ASSERT_EQ(IMG_SavePNG(actual.get(), Reference(name).string().c_str()), 0) << SDL_GetError();
        return;
    }
    SDL_Surface* loaded = IMG_Load(Reference(name).string().c_str());
    ASSERT_TRUE(loaded) << "no reference " << Reference(name) << "; tools/update-goldens makes it";
    SdlSurfacePtr expected(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->w, actual->w);
    ASSERT_EQ(expected->h, actual->h);
    SdlSurfacePtr diff(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* a = static_cast<const Uint8*>(actual->pixels) + y * actual->pitch;
        const auto* e = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
        auto* d = static_cast<Uint8*>(diff->pixels) + y * diff->pitch;
        for (int x = 0; x < kWidth; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a[x * 4 + c] - e[x * 4 + c]));
            bool off = worst > kChannelTolerance;
            differing += off;
            // Differences in red over a dimmed copy of the reference.
            d[x * 4 + 0] = off ? 255 : static_cast<Uint8>(e[x * 4 + 0] / 3);
            d[x * 4 + 1] = off ? 0 : static_cast<Uint8>(e[x * 4 + 1] / 3);
            d[x * 4 + 2] = off ? 0 : static_cast<Uint8>(e[x * 4 + 2] / 3);
            d[x * 4 + 3] = 255;
        }
    }
    double share = static_cast<double>(differing) / (kWidth * kHeight);
    if (share > kPixelShare) {
        IMG_SavePNG(actual.get(), (name + ".actual.png").c_str());
        IMG_SavePNG(diff.get(), (name + ".diff.png").c_str());
    }
    EXPECT_LE(share, kPixelShare) << name << ": " << differing << " pixels differ; see " << name << ".diff.png and "
                                  << name << ".actual.png in the test folder (tools/update-goldens if intended)";
}

struct Golden : ::testing::Test {
    SimGame game;
    void SetUp() override {
        // Each picture is dealt as in a program of its own, whichever tests ran before it.
        Random::Seed(Random::kFirstSeed);
        EffectRandom::SetState(EffectRandom::kFirstState);
        game.Start();
        game.Wait(0.5f);
    }
    void StartBattle() {
        MenuManager::Instance()->chosenLevelID = 0;
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        game.Wait(1.0f);  // the board has grown in
    }
};
}  // namespace

TEST_F(Golden, MainMenu) { CompareWithReference(game, "main-menu"); }

TEST_F(Golden, BattleAtItsStart) {
    StartBattle();
    CompareWithReference(game, "battle-start");
}

TEST_F(Golden, BattleMidTurnWithEffects) {
    StartBattle();
    Graphics1* graphics = Graphics1::Instance();
    graphics->ShowBombExplosion(1, 1);
    graphics->ShowSwordSheetAndParticles(3, 4);
    graphics->ShowCoinUpPrefabWithThisTypeAndValue(2, 2, ItemType::Coin, 12);
    graphics->ShowFireImpactAtThisCoordinate(4, 0);
    BattleData* data = BattleData::Instance();
    graphics->ShowYellowLightningFromThisItemToThisItem(data->GetItemObjectAtThisCoordinate(0, 5),
                                                        data->GetItemObjectAtThisCoordinate(4, 3));
    graphics->ShowHealthChangeOnThisItem(data->GetItemObjectAtThisCoordinate(1, 0), 1, 0, -3);
    graphics->ShowHealthChangeOnCharacter(4);
    game.Frames(6);
    CompareWithReference(game, "battle-mid-turn");
}

TEST_F(Golden, BattleAtGameOver) {
    StartBattle();
    NamesHolder::Instance()->gameOverPanelHolder->GetComponent<GameOverPanel>()->ShowGameOverPanel(340, 0, true);
    game.Wait(1.5f);
    CompareWithReference(game, "battle-game-over");
}
