// Loaded sprites are kept by path; these tests check that what is kept is forgotten whenever the
// answer could change (another root, a new registration) and that paintings outlive a scene.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Assets.h"
#include "engine/EngineFixture.h"

namespace {
std::shared_ptr<Sprite> Painted(int width) {
    auto sprite = std::make_shared<Sprite>();
    sprite->width = width;
    return sprite;
}

struct AssetCache : ::testing::Test, EngineFixture {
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
    EXPECT_EQ(Assets::LoadSprite("Test/Plate")->width, 102);
    // Unknown paths stay unknown until registered.
    EXPECT_EQ(Assets::LoadSprite("Test/Missing"), nullptr);
    Assets::RegisterSprite("Test/Missing", [] { return Painted(7); });
    ASSERT_NE(Assets::LoadSprite("Test/Missing"), nullptr);
}

TEST_F(AssetCache, AFileUnderANewRootIsFoundAfterTheRootChanges) {
    Assets::RegisterSprite("Textures/Thing", [] { return Painted(3); });
    EXPECT_TRUE(Assets::LoadSprite("Textures/Thing")->file.empty());
    std::filesystem::create_directories(folder.File("art/Textures"));
    std::ofstream(folder.File("art/Textures/Thing.png")) << "read when drawn";
    Assets::SetRoot(folder.File("art"));
    EXPECT_EQ(Assets::LoadSprite("Textures/Thing")->file, folder.File("art/Textures/Thing.png"));
    Assets::SetRoot(previousRoot);
    EXPECT_TRUE(Assets::LoadSprite("Textures/Thing")->file.empty());
}

TEST_F(AssetCache, APaintingIsPaintedOnceEvenWhenRegisteredForEachScene) {
    int painted = 0;
    for (int scene = 0; scene < 3; ++scene) {
        Assets::ClearRegistrations();
        Assets::RegisterPainting("Test/Painting", [&] { return Painted(++painted); });
        ASSERT_NE(Assets::LoadSprite("Test/Painting"), nullptr);
        EXPECT_EQ(Assets::LoadSprite("Test/Painting")->width, 1);
    }
    EXPECT_EQ(painted, 1);
}
}  // namespace
