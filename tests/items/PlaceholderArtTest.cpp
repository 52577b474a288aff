// The stand-ins drawn in code for a build without the atlases: one per item type and per level
// tile, registered under the paths the game asks for, and replaced by an image file of that path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "engine/Assets.h"
#include "support/BoardFixture.h"

namespace {
using T = ItemType;

struct PlaceholderArt : ::testing::Test, ItemFixture {
    // The build's atlases would answer first; these tests look at what stands in without them.
    std::string previousGenerated = Assets::generatedRoot();
    // previousGenerated has its initialiser run before this body, so it holds the root from before
    // the change. Moving that assignment below the call would save the wrong value.
    PlaceholderArt() { Assets::SetGeneratedRoot(""); }
    // The root is global to the process, so it has to be put back or later tests would look for
    // their pictures elsewhere.
    ~PlaceholderArt() override { Assets::SetGeneratedRoot(previousGenerated); }
    // Starts from the size, so equal pixels in another shape hash differently: 2 by 8 starts at
    // 8206, 8 by 2 at 32794. Each pixel is then folded in by order. Identical pictures always get
    // the same hash, so a duplicate can't slip through.
    static size_t HashOf(const Image& image) {
        size_t hash = std::hash<int>()(image.width * 4099 + image.height);
        for (uint32_t pixel : image.rgba) hash = hash * 1000003u ^ pixel;
        return hash;
    }
    // Looks at the low byte, the alpha part of a packed pixel: 0x50505000 has colour but doesn't
    // count, 0x000000ff does. An image without pixels gives false.
    static bool HasVisiblePixels(const Image& image) {
        return std::any_of(image.rgba.begin(), image.rgba.end(), [](uint32_t pixel) { return (pixel & 0xff) > 0; });
    }
};

// Starts at 1 because Null has no picture, which the last line confirms. The type's name forms the
// path, so renaming a type also changes the path its picture must be registered under.
TEST_F(PlaceholderArt, EveryItemTypeHasItsOwnPicture) {
    std::set<size_t> seen;
    for (int32_t value = 1; value < kItemTypeCount; ++value) {
        std::string path = "Textures/Items/" + ToString(static_cast<ItemType>(value));
        SCOPED_TRACE(path);
        auto sprite = Assets::LoadSprite(path);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->Pixels(), nullptr);
        EXPECT_EQ(sprite->name, path);
        EXPECT_EQ(sprite->width, sprite->Pixels()->width);
        EXPECT_EQ(sprite->height, sprite->Pixels()->height);
        EXPECT_EQ(sprite->Pixels()->rgba.size(), static_cast<size_t>(sprite->width * sprite->height));
        // Between 64 and 128 pixels a unit, and smaller than a tile.
        EXPECT_GE(sprite->pixelsPerUnit, 64);
        EXPECT_LE(sprite->pixelsPerUnit, 128);
        // Only the width is checked. At 64 pixels a unit it may be 63 pixels at most, at 128 it
        // may be 127.
        EXPECT_LT(sprite->sizeInUnits().x, 1.0f);
        EXPECT_TRUE(HasVisiblePixels(*sprite->Pixels()));
        // Stages and special members of a family are told apart: no two types look the same.
        EXPECT_TRUE(seen.insert(HashOf(*sprite->Pixels())).second);
    }
    EXPECT_EQ(Assets::LoadSprite("Textures/Items/Null"), nullptr);
}

// The first sprite is still held during the second load, so equal pointers mean one shared object
// and not a reused address.
TEST_F(PlaceholderArt, APictureIsPaintedOnceAndShared) {
    auto first = Assets::LoadSprite("Textures/Items/Skeleton4");
    auto again = Assets::LoadSprite("Textures/Items/Skeleton4");
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(first->id, again->id);
}

TEST_F(PlaceholderArt, EachLevelHasItsTileStandIns) {
    for (int level = 0; level < kPlaceholderTileLevels; ++level) {
        std::string folder = "Textures/Tiles/LevelID" + std::to_string(level);
        for (const char* name : {"/BackgroundTile", "/UndiscoveredTile", "/UndiscoveredTileLocked", "/UndiscoveredTileLockUp"}) {
            auto sprite = Assets::LoadSprite(folder + name);
            ASSERT_NE(sprite, nullptr) << folder << name;
            ASSERT_NE(sprite->Pixels(), nullptr);
            EXPECT_TRUE(HasVisiblePixels(*sprite->Pixels())) << folder << name;
        }
        auto background = Assets::LoadSprite(folder + "/BackgroundTile");
        // A background tile covers its whole tile.
        EXPECT_FLOAT_EQ(background->sizeInUnits().x, 1.0f);
        EXPECT_FLOAT_EQ(background->sizeInUnits().y, 1.0f);
        EXPECT_NE(HashOf(*Assets::LoadSprite(folder + "/UndiscoveredTile")->Pixels()),
                  HashOf(*Assets::LoadSprite(folder + "/UndiscoveredTileLocked")->Pixels()));
    }
    EXPECT_EQ(Assets::LoadSprite("Textures/Tiles/LevelID" + std::to_string(kPlaceholderTileLevels) + "/BackgroundTile"), nullptr);
}

TEST_F(PlaceholderArt, TheTemplatesOwnPicturesAreThere) {
    using namespace ItemPartSprites;
    for (const char* path : {kTileShadow, kTileFlashingLayer, kTileDirectionArrow, kItemShadow, kLightningOverlay, kFireEffect, kPoisonEffect,
                             kContractCompleted, kContractIncomplete, kDeadlyMark, kNumberPlate}) {
        auto sprite = Assets::LoadSprite(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_TRUE(HasVisiblePixels(*sprite->Pixels())) << path;
    }
}

// Only Coin gets a file, so Ruby shows that the choice is made for each path: under the same root
// it still falls back to the painting.
TEST_F(PlaceholderArt, AnImageFileOfTheSamePathTakesThePlaceOfThePainting) {
    std::string previousRoot = Assets::root();
    std::filesystem::path root = folder.File("assets");
    std::filesystem::create_directories(root / "Textures/Items");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load. Its text is no image, which works because loading only records the path.
    std::ofstream(root / "Textures/Items/Coin.png") << "not read until drawn";
    Assets::SetRoot(root.string());
    auto coin = Assets::LoadSprite("Textures/Items/Coin");
    auto ruby = Assets::LoadSprite("Textures/Items/Ruby");
    // Restored before the assertions, since a failed ASSERT returns at once and would leave the
    // global root on this test's folder.
    Assets::SetRoot(previousRoot);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->file, (root / "Textures/Items/Coin.png").string());
    EXPECT_FALSE(coin->HasPixels());
    ASSERT_NE(ruby, nullptr);
    EXPECT_TRUE(ruby->file.empty());
    EXPECT_TRUE(ruby->HasPixels());
}
}  // namespace
