// Five actions played through the board's real input on prepared boards: a weapon striking a
// monster, a bomb, a lightning chain, a tree set burning and a coin merge. Each must play its
// sound and put its effect on screen: the effect's own pictures, particles or lines are among
// what the frame draws. Each moment is also saved (played-NAME.png in the build's test folder)
// for a person to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/items/ItemNamesHolder.h"
#include "game/presentation/Graphics1.h"
#include "platform/sdl/SdlScreenshot.h"
#include "support/StartedBattle.h"

namespace {
struct Played : StartedBattle {
    void SetUp() override {
        StartedBattle::SetUp();
        Graphics1::SetReducedMotion(false);
    }
    SceneObject* Named(const std::string& name) const {
        SceneObject* found = nullptr;
        Scene::Current()->ForEachActiveObject([&](SceneObject* object) {
            if (object->name == name && !object->IsDestroyPending()) found = object;
            return found == nullptr;
        });
        return found;
    }
    static void NamesUnder(SceneObject* object, std::set<std::string>& names) {
        names.insert(object->name);
        for (size_t i = 0; i < object->childCount(); ++i) NamesUnder(object->GetChild(i), names);
    }
    // How many of the frame's draw commands come from the effect's objects.
    int DrawnOf(SceneObject* effect) {
        std::set<std::string> names;
        NamesUnder(effect, names);
        int count = 0;
        for (const DrawCommand& command : game.app().CollectFrame().commands) count += names.count(command.objectName) > 0;
        return count;
    }
    std::string PlayedSince(size_t from) {
        std::string list;
        for (size_t i = from; i < game.audio().played.size(); ++i) list += " " + game.audio().played[i].clip;
        return list;
    }
    void Tap(int column, int row) {
        Vector2 at = game.BoardToScreen(column + 0.5f, row + 0.5f);
        game.Press(at);
        game.Release(at);
    }
    void Drag(int column, int row, int columnStep, int rowStep) {
        Vector2 from = game.BoardToScreen(column + 0.5f, row + 0.5f);
        Vector2 to = game.BoardToScreen(column + columnStep + 0.5f, row + rowStep + 0.5f);
        game.Press(from);
        game.Move(to);
        game.Release(to);
    }
};

TEST_F(Played, EachActionPlaysItsSoundAndShowsItsEffect) {
    struct Case {
        const char* name;
        const char* bottomRows[2];  // the board's two lowest rows, the lowest last
        int column, row, columnStep, rowStep;  // a tap when both steps are 0
        const char* sound;
        const char* effect;  // an object of the effect
    };
    const Case cases[] = {
        {"strike", {". . . . .", "Sword1:3 Zombie1:9 . . ."}, 0, 0, 1, 0, "Sword1", "Sword_sheet_1_0"},
        {"bomb", {". Zombie1:9 . . .", "Zombie1:9 BombCommon:3 Zombie1:9 . ."}, 1, 0, 0, 0, "Bomb", "BombExplosionPrefab"},
        {"lightning", {". Zombie1:9 Zombie1:9 . .", "LightningSpell1:3 Zombie1:9 . . ."}, 0, 0, 1, 0, "LightningGold", "LightningPrefab"},
        {"burning-tree", {". . . . .", "FireWand1:3 Tree1:9 . . ."}, 0, 0, 1, 0, "FireWandHit", "FireImpact"},
        {"coin-merge", {". . . . .", "Coin:4 Coin:5 . . ."}, 0, 0, 1, 0, "Coin", "CoinUpPrefab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", c.bottomRows[0], c.bottomRows[1]});
        game.Wait(0.6f);  // the new board has grown in
        size_t sounds = game.audio().played.size();
        if (c.columnStep == 0 && c.rowStep == 0)
            Tap(c.column, c.row);
        else
            Drag(c.column, c.row, c.columnStep, c.rowStep);
        SceneObject* effect = nullptr;
        int drawn = 0;
        // The strike may wait for the weapon's move; bursts emit on their first frame.
        for (int frame = 0; frame < 60 && drawn == 0; ++frame) {
            game.Frames(1);
            effect = Named(c.effect);
            drawn = effect ? DrawnOf(effect) : 0;
        }
        EXPECT_NE(PlayedSince(sounds).find(std::string(" ") + c.sound), std::string::npos) << "played:" << PlayedSince(sounds);
        ASSERT_TRUE(effect) << c.effect << " never showed";
        EXPECT_GT(drawn, 0) << c.effect << " is not drawn";
        game.Frames(3);
        SdlSurfacePtr moment = RenderToSurface(game.app().CollectFrame(), 540, 960);
        ASSERT_TRUE(moment);
        IMG_SavePNG(moment.get(), (std::string("played-") + c.name + ".png").c_str());
        ASSERT_TRUE(game.Idle());
        game.Wait(2.0f);
    }
    // The tree burns on: its fire mark shows.
    Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "FireWand1:3 Tree1:9 . . ."});
    game.Wait(0.6f);
    Drag(0, 0, 1, 0);
    ASSERT_TRUE(game.Idle());
    Item* tree = ItemAt(1, 0);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->ThisTtemCurrentEffect(), ItemCurrentEffect::ItemIsBurning);
    EXPECT_GT(DrawnOf(tree->namesHolder()->fireEffectSpriteObject), 0);
}
}  // namespace
