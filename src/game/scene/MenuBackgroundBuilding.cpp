#include "game/scene/MenuBackgroundBuilding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/Assets.h"
#include "engine/Renderers.h"
#include "engine/Sprite.h"
#include "game/presentation/MenuShiftEffect.h"

namespace menu_background {
namespace {
constexpr int kWidth = 180, kHeight = 520;  // pixels; 3.6 x 10.4 units, taller than any phone with the drift
constexpr int kBlockHeight = 20, kBlockWidth = 45, kMortar = 2;

// A fixed hash, so the wall is the same stones on every run and in every golden picture.
uint32_t Hash(uint32_t x, uint32_t y) {
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

uint32_t Pack(float r, float g, float b) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)); };
    return (byte(r) << 24) | (byte(g) << 16) | (byte(b) << 8) | 0xFFu;
}

std::shared_ptr<Sprite> PaintWall() {
    auto sprite = PaintedSprite(kWidth, kHeight, 50, [](Image& image) {
        for (int y = 0; y < kHeight; ++y) {
            const int row = y / kBlockHeight;
            const int inRowY = y % kBlockHeight;
            const int offset = (row % 2) * (kBlockWidth / 2);
            for (int x = 0; x < kWidth; ++x) {
                const int shifted = x + offset;
                const int column = shifted / kBlockWidth;
                const int inBlockX = shifted % kBlockWidth;
                // Each stone has its own shade; the grain and a lit top edge give it some depth.
                const float stone = static_cast<float>(Hash(static_cast<uint32_t>(column), static_cast<uint32_t>(row)) % 9);
                const float grain = static_cast<float>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) % 5);
                float shade = 30 + stone + grain;
                if (inRowY < kMortar || inBlockX < kMortar) shade = 17;
                else if (inRowY == kMortar) shade += 6;
                else if (inRowY == kBlockHeight - 1) shade -= 5;
                // Darker towards the sides, as if lit by a torch in front of the menu.
                const float across = std::fabs(static_cast<float>(x) / (kWidth - 1) - 0.5f) * 2;
                shade *= 1 - 0.35f * across * across;
                image.rgba[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] = Pack(shade * 0.95f, shade * 0.8f, shade * 1.05f);
            }
        }
    });
    sprite->name = kWallPath;
    return sprite;
}
}  // namespace

void RegisterDungeonWall() { Assets::RegisterPainting(kWallPath, PaintWall); }

SceneObject* DungeonWall(SceneObject* screen) {
    RegisterDungeonWall();
    SceneObject* wall = NewSceneObject("Dungeon Wall", screen);
    wall->localPosition = {0, 0, 30};
    auto* sprite = wall->AddComponent<SpriteRenderer>();
    sprite->sprite = Assets::LoadSprite(kWallPath);
    sprite->sortingOrder = -100;
    wall->AddComponent<MenuShiftEffect>()->shiftFactor = kShiftFactor;
    return wall;
}

}  // namespace menu_background
