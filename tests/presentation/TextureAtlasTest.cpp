// The build's texture atlases as the game reads them: every item type, character skin, power,
// dungeon tile and menu picture has its cell; the cells keep the sizes and pivots the templates
// expect; a damaged list loses only its bad lines; files and atlases come before stand-ins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/Assets.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "game/core/ItemType.h"
#include "game/progression/CharacterData.h"
#include "game/progression/PowerData.h"

namespace {
using T = ItemType;

// Points asset lookup at the atlases the build made for one test, then puts the earlier folder
// back. The generated root belongs to Assets rather than to this object, so without the destructor
// the choice would carry over into the next test.
struct TextureAtlas : ::testing::Test, EngineFixture {
    // Member initialisers run before the constructor body, so this still reads the old root.
    // Setting it inside the body after SetGeneratedRoot would save the new one.
    std::string previous = Assets::generatedRoot();
    TextureAtlas() { Assets::SetGeneratedRoot(GLOAMVAT_GENERATED_ASSET_DIR); }
    ~TextureAtlas() override { Assets::SetGeneratedRoot(previous); }

    // Records a failure and carries on, so a loop over many paths reports each missing picture in
    // one run. The result can be null, so a caller that reads the sprite has to ASSERT on it
    // first.
    static std::shared_ptr<const Sprite> Cell(const std::string& path) {
        auto sprite = Assets::LoadSprite(path);
        EXPECT_TRUE(sprite) << path;
        if (sprite) {
            // A non-empty region marks a sprite cut from an atlas page. A loose image file and a
            // sprite made in code both come back with an empty one, as the last test shows.
            EXPECT_FALSE(sprite->region.empty()) << path << " is not in the atlas";
            EXPECT_TRUE(std::filesystem::exists(sprite->file)) << path;
        }
        return sprite;
    }
};
}  // namespace

TEST_F(TextureAtlas, EveryPictureTheGameAsksForIsInTheAtlas) {
    // Stops here with one clear message when there are no atlases at all; otherwise each lookup
    // below would fail separately.
    ASSERT_GT(Assets::AtlasPictureCount(), 0u) << "no atlases in " << GLOAMVAT_GENERATED_ASSET_DIR << " (run tools/setup)";
    // The paths come from the enum itself, so an item type added without a picture fails here with
    // no change to the test. Value 0 is left out.
    for (int32_t value = 1; value < kItemTypeCount; ++value) Cell("Textures/Items/" + ToString(static_cast<ItemType>(value)));
    // Six characters with three skins each give 18 paths, the skin number following an underscore.
    for (int32_t character = 0; character <= 5; ++character)
        for (int skin = 0; skin < 3; ++skin)
            Cell("Textures/Items/" + CharacterData::GetCharacterNameBasedOnID(character) + "_" + std::to_string(skin));
    for (int32_t power = 0; power <= 8; ++power) Cell("Textures/Powers/" + PowerData::GetPowerNameBasedOnPowerID(power));
    // Seven levels with four tiles each give 28 paths, such as
    // Textures/Tiles/LevelID3/BackgroundTile.
    for (int level = 0; level < 7; ++level)
        for (const char* tile : {"/BackgroundTile", "/UndiscoveredTile", "/UndiscoveredTileLocked", "/UndiscoveredTileLockUp"})
            Cell("Textures/Tiles/LevelID" + std::to_string(level) + tile);
    for (const char* path : {"Textures/UI/ContractsIconOn", "Textures/UI/ContractsIconOff", "Textures/UI/MenuBoxFull",
                             "Textures/UI/MenuBoxEmpty", "Textures/UI/PromotionIcon0", "Textures/UI/PromotionIcon1",
                             "Textures/UI/PromotionIcon2", "Textures/UI/PromotionIcon3", "Textures/ItemParts/DeadlyMark",
                             "Textures/ItemParts/LightningOverlay", "Textures/Effects/Fire"})
        Cell(path);
}

TEST_F(TextureAtlas, CellsKeepTheTemplatesSizesAndPivots) {
    // Item pictures are 0.8 units; the standing ones' centre lands on the tile after the template's
    // 0.26 shift down, and the ones that turn are centred.
    for (T type : {T::Skeleton7, T::Sword1, T::Coin, T::HealingPotion, T::BombCommon, T::Totem}) {
        auto sprite = Cell("Textures/Items/" + ToString(type));
        ASSERT_TRUE(sprite);
        EXPECT_NEAR(sprite->sizeInUnits().y, 0.8f, 1e-4) << ToString(type);
        // Solving (0.5 - pivot) * 0.8 = 0.26 gives a pivot height of 0.175. That is the value the
        // hand-written Coin line in the next test uses, where 128 pixels at 160 per unit give the
        // 0.8.
        EXPECT_NEAR((0.5f - sprite->pivot.y) * sprite->sizeInUnits().y, 0.26f, 1e-4) << ToString(type);
    }
    for (T type : {T::Crystal, T::Crystal2, T::MovementCatBig, T::MoveRowOrColumnCharacterSpell, T::CrystalCannon1,
                   T::CrystalCannonGold, T::Flamethrower4, T::FlamethrowerCat, T::UndiscoveredTile}) {
        auto sprite = Cell("Textures/Items/" + ToString(type));
        ASSERT_TRUE(sprite);
        // Any pivot other than the exact middle would make these pictures swing around a point off
        // their centre when they turn.
        EXPECT_EQ(sprite->pivot, Vector2(0.5f, 0.5f)) << ToString(type);
    }
    // A tile covers its whole square; characters and powers are one unit, as the screens lay them out.
    for (const char* path : {"Textures/Tiles/LevelID3/BackgroundTile", "Textures/Items/Character_Cat_1", "Textures/Powers/power_healing"}) {
        auto sprite = Cell(path);
        ASSERT_TRUE(sprite);
        EXPECT_FLOAT_EQ(sprite->sizeInUnits().x, 1.0f) << path;
        EXPECT_FLOAT_EQ(sprite->sizeInUnits().y, 1.0f) << path;
    }
    // One sprite per path, shared.
    EXPECT_EQ(Assets::LoadSprite("Textures/Items/Coin").get(), Assets::LoadSprite("Textures/Items/Coin").get());
}

TEST_F(TextureAtlas, ADamagedListLosesOnlyItsBadLinesAndFilesComeFirst) {
    std::filesystem::path generated = std::filesystem::path(folder.path) / "generated", atlases = generated / "Atlases";
    std::filesystem::create_directories(atlases);
    // Plain text is enough for a page here: the test reads only the sprites' data and draws
    // nothing, so the bytes need not be an image.
    std::ofstream(atlases / "page.png") << "read when drawn";
    // Fields are split by tabs: path, page, then x, y, width, height, pixels per unit and the two
    // pivot values. Coin and Thing are well formed. The others each break one rule: a word for a
    // number, a page outside the atlas folder, a picture path that climbs out, and a width of
    // zero.
    std::ofstream(atlases / "atlas.txt") << "# comment\n"
                                         << "Textures/Items/Coin\tpage.png\t2 2 128 128 160 0.5 0.175\n"
                                         << "Textures/Items/Ruby\tpage.png\t2 two 128 128 160 0.5 0.175\n"
                                         << "Textures/Items/Gem\t../../outside.png\t2 2 128 128 160 0.5 0.5\n"
                                         << "../Escape\tpage.png\t2 2 128 128 160 0.5 0.5\n"
                                         << "Textures/Items/Empty\tpage.png\t2 2 0 128 160 0.5 0.5\n"
                                         << "Textures/UI/Thing\tpage.png\t132 2 64 32 200 0.5 0.5\n";
    Assets::SetGeneratedRoot(generated.string());
    // Clearing after the root is set means the warning counted below has to come from the first
    // query, so the list must be read then and not inside SetGeneratedRoot.
    Log::Clear();
    EXPECT_EQ(Assets::AtlasPictureCount(), 2u);
    int warnings = 0;
    for (const auto& line : Log::Lines()) warnings += line.find("WARNING! the texture atlas list has a bad line") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "one line for the whole list";
    EXPECT_TRUE(Log::Contains("bad line 3"));
    auto coin = Assets::LoadSprite("Textures/Items/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->file, (atlases / "page.png").string());
    EXPECT_EQ(coin->region.x, 2);
    // The size is that of the cell, not of the whole page.
    EXPECT_EQ(coin->width, 128);
    EXPECT_FLOAT_EQ(coin->pivot.y, 0.175f);
    auto thing = Assets::LoadSprite("Textures/UI/Thing");
    ASSERT_TRUE(thing);
    // 64 pixels at 200 per unit make 0.32 units.
    EXPECT_FLOAT_EQ(thing->sizeInUnits().x, 0.32f);
    EXPECT_EQ(Assets::LoadSprite("Textures/Items/Ruby"), nullptr);

    // A picture made in code stands in only where the atlas has none; an image file under the
    // asset root comes before both.
    Assets::RegisterSprite("Textures/Items/Coin", [] { return std::make_shared<Sprite>(); });
    Assets::RegisterSprite("Textures/Items/Ruby", [] { return std::make_shared<Sprite>(); });
    // Comparing pointers shows that the very sprite loaded before is still handed out, so the
    // registered maker did not replace it.
    EXPECT_EQ(Assets::LoadSprite("Textures/Items/Coin").get(), coin.get());
    ASSERT_TRUE(Assets::LoadSprite("Textures/Items/Ruby"));
    EXPECT_TRUE(Assets::LoadSprite("Textures/Items/Ruby")->region.empty());
    // The fixture restores only the generated root, so the asset root and the registrations are
    // put back by hand further down.
    std::string previousRoot = Assets::root();
    std::filesystem::create_directories(std::filesystem::path(folder.path) / "root/Textures/Items");
    std::ofstream(std::filesystem::path(folder.path) / "root/Textures/Items/Coin.png") << "read when drawn";
    Assets::SetRoot((std::filesystem::path(folder.path) / "root").string());
    // The same path gave the atlas cell a moment ago. The empty region shows that the new root
    // takes effect at once and the earlier answer is not kept.
    EXPECT_TRUE(Assets::LoadSprite("Textures/Items/Coin")->region.empty());
    Assets::SetRoot(previousRoot);
    Assets::ClearRegistrations();

    // No list: no atlas pictures (stand-ins are drawn), and one line that names the list.
    std::filesystem::create_directories(std::filesystem::path(folder.path) / "empty/Atlases");
    // The folder "nothing" is not created at all, while "empty" has its Atlases folder but no
    // atlas.txt. Each case has its own wording in the warning.
    const std::vector<std::pair<std::string, std::string>> missing = {
        {"nothing", "is missing with its folder"}, {"empty", "cannot be read"}};
    for (const auto& [root, why] : missing) {
        Log::Clear();
        Assets::SetGeneratedRoot((std::filesystem::path(folder.path) / root).string());
        EXPECT_EQ(Assets::AtlasPictureCount(), 0u) << root;
        const std::string list = (std::filesystem::path(folder.path) / root / "Atlases/atlas.txt").string();
        // The whole log is compared, so a second line of any kind would fail too. That is why it
        // is cleared at the start of each round.
        EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"WARNING! the texture atlas list " + list + " " + why +
                                                          "; pictures the atlases hold are drawn as stand-ins"}))
            << root;
    }
}
