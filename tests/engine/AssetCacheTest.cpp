// Loaded sprites are kept by path; these tests check that what is kept is forgotten whenever the
// answer could change (another root, a new registration) and that paintings outlive a scene.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Assets.h"
#include "engine/EngineFixture.h"

namespace {
// Gives the tests sprites whose width tells which run of a maker produced them, so a kept sprite
// can be told from a remade one. The tests register makers, load by path and count how often the
// makers run. Root and registrations are shared by the whole program, so the fixture puts them
// back after each test.
std::shared_ptr<Sprite> Painted(int width) {
    auto sprite = std::make_shared<Sprite>();
    sprite->width = width;
    return sprite;
}

struct AssetCache : ::testing::Test, EngineFixture {
    // Read while the fixture is built, before a test can change the root. The destructor restores
    // it even when an ASSERT ends the test early.
    std::string previousRoot = Assets::root();
    ~AssetCache() override {
        Assets::SetRoot(previousRoot);
        Assets::ClearRegistrations();
    }
};

TEST_F(AssetCache, ASpriteIsMadeOnceAndRemadeAfterItsPathIsRegisteredAgain) {
    int made = 0;
    Assets::RegisterSprite("Test/Plate", [&] { return Painted(++made); });
    auto first = Assets::LoadSprite("Test/Plate");
    EXPECT_EQ(Assets::LoadSprite("Test/Plate"), first);
    EXPECT_EQ(made, 1);
    Assets::RegisterSprite("Test/Plate", [&] { return Painted(100 + ++made); });
    ASSERT_NE(Assets::LoadSprite("Test/Plate"), nullptr);
    // The load in the line above ran the second maker, 100 + 2 = 102. This load must get the kept
    // sprite; another run would give 103.
    EXPECT_EQ(Assets::LoadSprite("Test/Plate")->width, 102);
    // Unknown paths stay unknown until registered.
    EXPECT_EQ(Assets::LoadSprite("Test/Missing"), nullptr);
    // The failed load must not be remembered past this registration.
    Assets::RegisterSprite("Test/Missing", [] { return Painted(7); });
    ASSERT_NE(Assets::LoadSprite("Test/Missing"), nullptr);
}

TEST_F(AssetCache, AFileUnderANewRootIsFoundAfterTheRootChanges) {
    Assets::RegisterSprite("Textures/Thing", [] { return Painted(3); });
    EXPECT_TRUE(Assets::LoadSprite("Textures/Thing")->file.empty());
    std::filesystem::create_directories(folder.File("art/Textures"));
    // The folder has to exist first, as a stream does not create it. The text is no picture, so
    // this works only because loading notes the path without decoding the file.
    std::ofstream(folder.File("art/Textures/Thing.png")) << "read when drawn";
    Assets::SetRoot(folder.File("art"));
    // A file under the root wins over the registered maker, whose sprite has no file.
    EXPECT_EQ(Assets::LoadSprite("Textures/Thing")->file, folder.File("art/Textures/Thing.png"));
    Assets::SetRoot(previousRoot);
    EXPECT_TRUE(Assets::LoadSprite("Textures/Thing")->file.empty());
}

TEST_F(AssetCache, APaintingIsPaintedOnceEvenWhenRegisteredForEachScene) {
    int painted = 0;
    for (int scene = 0; scene < 3; ++scene) {
        // Drops the makers as a new scene would. The painting is kept apart from them, so the
        // later registrations do not run their painter and the width stays 1.
        Assets::ClearRegistrations();
        Assets::RegisterPainting("Test/Painting", [&] { return Painted(++painted); });
        ASSERT_NE(Assets::LoadSprite("Test/Painting"), nullptr);
        EXPECT_EQ(Assets::LoadSprite("Test/Painting")->width, 1);
    }
    EXPECT_EQ(painted, 1);
}
}  // namespace

// A painted sprite knows its size at once; its pixels are painted when first asked for, once.
TEST(PaintedSprite, PaintsItsPixelsOnFirstUseOnly) {
    int paintings = 0;
    auto sprite = PaintedSprite(3, 2, 10, [&paintings](Image& image) {
        ++paintings;
        // Index 5 is the last pixel of the 3 by 2 picture, row 1 times 3 plus column 2. The others
        // are not written and must read 0.
        image.rgba[5] = 0xFF0000FFu;
    });
    EXPECT_EQ(sprite->width, 3);
    EXPECT_EQ(sprite->height, 2);
    // Answers yes before anything is painted, so asking does not cost a painting.
    EXPECT_TRUE(sprite->HasPixels());
    EXPECT_EQ(paintings, 0);
    const Image* pixels = sprite->Pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width, 3);
    EXPECT_EQ(pixels->rgba, (std::vector<uint32_t>{0, 0, 0, 0, 0, 0xFF0000FFu}));
    EXPECT_EQ(sprite->Pixels(), pixels);
    EXPECT_EQ(paintings, 1);
}
