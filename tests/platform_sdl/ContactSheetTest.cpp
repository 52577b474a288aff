// Every item type drawn from the atlases into one contact sheet (saved as
// item-contact-sheet.png in the build's test folder for a person to look at): each has a
// picture of its own, and no two render alike.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Assets.h"
#include "engine/RenderList.h"
#include "game/core/ItemType.h"
#include "platform/sdl/SdlScreenshot.h"

TEST(ContactSheet, EveryItemTypeHasAPictureOfItsOwn) {
    std::string previous = Assets::generatedRoot();
    Assets::SetGeneratedRoot(GLOAMVAT_GENERATED_ASSET_DIR);
    ASSERT_GT(Assets::AtlasPictureCount(), 0u) << "no atlases (run tools/setup)";
    // 20 columns of one-unit cells; the camera's height is twice its orthographic size.
    constexpr int kColumns = 20, kCell = 96;
    const int count = kItemTypeCount - 1, rows = (count + kColumns - 1) / kColumns;
    RenderList list;
    list.background = Color::FromBytes(40, 36, 44);
    list.orthographicSize = rows / 2.0f;
    list.cameraPosition = {kColumns / 2.0f, -rows / 2.0f, -10};
    for (int i = 0; i < count; ++i) {
        auto sprite = Assets::LoadSprite("Textures/Items/" + ToString(static_cast<ItemType>(i + 1)));
        ASSERT_TRUE(sprite && !sprite->region.empty()) << ToString(static_cast<ItemType>(i + 1)) << " has no atlas picture";
        DrawCommand command;
        command.kind = DrawCommand::Kind::Sprite;
        command.sprite = sprite;
        command.color = Color::White();
        // The picture's centre in the middle of its cell, whatever its pivot.
        float shift = (0.5f - sprite->pivot.y) * sprite->sizeInUnits().y;
        command.position = {i % kColumns + 0.5f, -(i / kColumns) - 0.5f - shift, 0};
        command.sceneOrder = static_cast<size_t>(i);
        list.commands.push_back(command);
    }
    SdlSurfacePtr sheet = RenderToSurface(list, kColumns * kCell, rows * kCell);
    Assets::SetGeneratedRoot(previous);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(IMG_SavePNG(sheet.get(), "item-contact-sheet.png"), 0) << SDL_GetError();

    std::map<std::string, std::string> seen;
    for (int i = 0; i < count; ++i) {
        std::string name = ToString(static_cast<ItemType>(i + 1));
        std::string cell;
        int opaque = 0;
        for (int y = 0; y < kCell; ++y) {
            const auto* row = static_cast<const Uint8*>(sheet->pixels) + ((i / kColumns) * kCell + y) * sheet->pitch +
                              (i % kColumns) * kCell * 4;
            cell.append(reinterpret_cast<const char*>(row), kCell * 4);
            for (int x = 0; x < kCell; ++x) opaque += row[x * 4] != 40 || row[x * 4 + 1] != 36 || row[x * 4 + 2] != 44;
        }
        EXPECT_GT(opaque, kCell * kCell / 25) << name << " is nearly empty";
        auto [at, fresh] = seen.emplace(cell, name);
        EXPECT_TRUE(fresh) << name << " renders exactly as " << at->second;
    }
}
