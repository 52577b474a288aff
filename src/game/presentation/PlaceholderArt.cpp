#include "game/presentation/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "game/items/ItemType.h"

namespace {

// ---- shapes: tests on a point of the unit square, x to the right, y upwards ----

// A test on a point of the unit square, with the box outside of which it never holds (so that
// painting visits only the pixels a shape can cover).
struct Shape {
    std::function<bool(float x, float y)> contains;
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    bool operator()(float x, float y) const { return contains(x, y); }
};

Shape Circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, cx - r, cy - r, cx + r, cy + r};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    return {[=](float x, float y) {
                float dx = (x - cx) / rx, dy = (y - cy) / ry;
                return dx * dx + dy * dy <= 1;
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape Box(float x0, float y0, float x1, float y1) {
    return {[=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, x0, y0, x1, y1};
}

Shape RoundBox(float x0, float y0, float x1, float y1, float r) {
    return {[=](float x, float y) {
                float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
                return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
            },
            x0, y0, x1, y1};
}

// A thick line with round ends.
Shape Capsule(Vector2 a, Vector2 b, float halfWidth) {
    return {[=](float x, float y) {
                Vector2 ab = b - a, ap = Vector2(x, y) - a;
                float length2 = Vector2::Dot(ab, ab);
                float t = length2 > 0 ? std::clamp(Vector2::Dot(ap, ab) / length2, 0.0f, 1.0f) : 0.0f;
                Vector2 nearest = a + ab * t;
                float dx = x - nearest.x, dy = y - nearest.y;
                return dx * dx + dy * dy <= halfWidth * halfWidth;
            },
            std::min(a.x, b.x) - halfWidth, std::min(a.y, b.y) - halfWidth, std::max(a.x, b.x) + halfWidth,
            std::max(a.y, b.y) + halfWidth};
}

Shape Ring(float cx, float cy, float inner, float outer) {
    return {[=](float x, float y) {
                float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                return d2 >= inner * inner && d2 <= outer * outer;
            },
            cx - outer, cy - outer, cx + outer, cy + outer};
}

Shape Polygon(std::vector<Vector2> points) {
    Shape shape{nullptr, 1, 1, 0, 0};
    for (const Vector2& p : points) {
        shape.x0 = std::min(shape.x0, p.x);
        shape.y0 = std::min(shape.y0, p.y);
        shape.x1 = std::max(shape.x1, p.x);
        shape.y1 = std::max(shape.y1, p.y);
    }
    shape.contains = [points = std::move(points)](float x, float y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 &a = points[i], &b = points[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
    return shape;
}

Shape Both(Shape shape, Shape mask) {
    float x0 = std::max(shape.x0, mask.x0), y0 = std::max(shape.y0, mask.y0);
    float x1 = std::min(shape.x1, mask.x1), y1 = std::min(shape.y1, mask.y1);
    return {[shape = std::move(shape), mask = std::move(mask)](float x, float y) { return shape(x, y) && mask(x, y); }, x0, y0, x1, y1};
}

Shape Minus(Shape shape, Shape cut) {
    float x0 = shape.x0, y0 = shape.y0, x1 = shape.x1, y1 = shape.y1;
    return {[shape = std::move(shape), cut = std::move(cut)](float x, float y) { return shape(x, y) && !cut(x, y); }, x0, y0, x1, y1};
}

// ---- colours ----

Color Rgb(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }
Color Lighter(Color c, float amount) { return Color::Lerp(c, Color(1, 1, 1, c.a), amount); }
Color Darker(Color c, float amount) { return Color::Lerp(c, Color(0, 0, 0, c.a), amount); }

const Color kOutline = Rgb(28, 22, 30);
const Color kDark = Rgb(30, 24, 32);
const Color kWhite = Rgb(246, 244, 236);
const Color kBone = Rgb(232, 226, 204);
const Color kWood = Rgb(140, 94, 52);
const Color kSteel = Rgb(176, 184, 196);
const Color kGold = Rgb(244, 180, 27);
const Color kCrimson = Rgb(150, 20, 44);

// ---- the canvas ----

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), Color::Clear()) {}

    // Paints the shape, smoothing its edges with four samples per pixel.
    void Paint(const Shape& shape, Color color) {
        static constexpr float kOffsets[2] = {0.25f, 0.75f};
        const float w = static_cast<float>(width_), h = static_cast<float>(height_);
        // Pixel columns and rows (rows counted from the top) the shape's box touches.
        int i0 = std::max(0, static_cast<int>(std::floor(shape.x0 * w)));
        int i1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.x1 * w)));
        int j0 = std::max(0, static_cast<int>(std::floor((1 - shape.y1) * h)));
        int j1 = std::min(height_ - 1, static_cast<int>(std::ceil((1 - shape.y0) * h)));
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                int hits = 0;
                for (float oy : kOffsets)
                    for (float ox : kOffsets)
                        if (shape((static_cast<float>(i) + ox) / w, 1.0f - (static_cast<float>(j) + oy) / h)) ++hits;
                if (hits) Over(pixels_[static_cast<size_t>(j * width_ + i)], color, static_cast<float>(hits) / 4.0f);
            }
        }
    }

    // A dark rim around everything painted so far, `radius` pixels wide, so pictures read on any tile.
    void Outline(int radius) {
        std::vector<float> alpha(pixels_.size());
        for (size_t k = 0; k < pixels_.size(); ++k) alpha[k] = pixels_[k].a;
        for (int j = 0; j < height_; ++j) {
            for (int i = 0; i < width_; ++i) {
                float nearest = 0;
                for (int dj = -radius; dj <= radius; ++dj)
                    for (int di = -radius; di <= radius; ++di) {
                        int x = i + di, y = j + dj;
                        if (x < 0 || y < 0 || x >= width_ || y >= height_ || di * di + dj * dj > radius * radius) continue;
                        nearest = std::max(nearest, alpha[static_cast<size_t>(y * width_ + x)]);
                    }
                Color& pixel = pixels_[static_cast<size_t>(j * width_ + i)];
                if (nearest <= pixel.a) continue;
                // The rim goes under what is there.
                Color top = pixel;
                pixel = kOutline;
                pixel.a = nearest;
                Over(pixel, top, 1);
            }
        }
    }

    std::shared_ptr<Sprite> ToSprite(float pixelsPerUnit, Vector2 pivot) const {
        auto image = std::make_shared<Image>();
        image->width = width_;
        image->height = height_;
        image->rgba.reserve(pixels_.size());
        auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        for (const Color& c : pixels_) image->rgba.push_back(byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a));
        auto sprite = std::make_shared<Sprite>();
        sprite->image = image;
        sprite->width = width_;
        sprite->height = height_;
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprite->pivot = pivot;
        return sprite;
    }

private:
    static void Over(Color& destination, Color source, float coverage) {
        float a = source.a * coverage;
        float outA = a + destination.a * (1 - a);
        if (outA <= 0) {
            destination = Color::Clear();
            return;
        }
        auto mix = [&](float s, float d) { return (s * a + d * destination.a * (1 - a)) / outA; };
        destination = Color(mix(source.r, destination.r), mix(source.g, destination.g), mix(source.b, destination.b), outA);
    }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

// ---- item pictures ----

constexpr int kItemPixels = 80;
constexpr float kItemPixelsPerUnit = 100;  // 0.8 units
const Vector2 kStandingPivot{0.5f, 0.175f};
const Vector2 kCentredPivot{0.5f, 0.5f};

void Eyes(Canvas& c, float cx, float cy, float spread, float r, Color pupil = kDark) {
    for (float side : {-1.0f, 1.0f}) {
        c.Paint(Circle(cx + side * spread, cy, r), kWhite);
        c.Paint(Circle(cx + side * spread, cy - r * 0.25f, r * 0.55f), pupil);
    }
}

void Flask(Canvas& c, Color liquid, float bodyRadius) {
    c.Paint(Box(0.42f, 0.5f, 0.58f, 0.78f), Rgb(200, 220, 230, 220));
    c.Paint(RoundBox(0.39f, 0.76f, 0.61f, 0.88f, 0.03f), kWood);
    c.Paint(Circle(0.5f, 0.36f, bodyRadius), Rgb(210, 226, 236, 230));
    c.Paint(Both(Circle(0.5f, 0.36f, bodyRadius - 0.03f), Box(0, 0, 1, 0.44f)), liquid);
    c.Paint(Circle(0.4f, 0.44f, 0.05f), Rgb(255, 255, 255, 200));
}

// Monsters.
void PaintSkull(Canvas& c, Color main) {
    c.Paint(Circle(0.5f, 0.58f, 0.3f), main);
    c.Paint(RoundBox(0.32f, 0.2f, 0.68f, 0.42f, 0.05f), main);
    c.Paint(Circle(0.39f, 0.6f, 0.085f), kDark);
    c.Paint(Circle(0.61f, 0.6f, 0.085f), kDark);
    c.Paint(Polygon({{0.5f, 0.5f}, {0.46f, 0.42f}, {0.54f, 0.42f}}), kDark);
    for (float x : {0.4f, 0.5f, 0.6f}) c.Paint(Box(x - 0.012f, 0.22f, x + 0.012f, 0.33f), kDark);
}

void PaintZombie(Canvas& c, Color main) {
    c.Paint(RoundBox(0.22f, 0.18f, 0.78f, 0.84f, 0.14f), main);
    c.Paint(RoundBox(0.22f, 0.7f, 0.78f, 0.84f, 0.08f), Darker(main, 0.35f));
    Eyes(c, 0.5f, 0.55f, 0.13f, 0.08f, Rgb(170, 30, 30));
    c.Paint(Polygon({{0.34f, 0.3f}, {0.66f, 0.34f}, {0.64f, 0.28f}, {0.36f, 0.25f}}), kDark);
}

void PaintTree(Canvas& c, Color main) {
    c.Paint(Box(0.4f, 0.1f, 0.6f, 0.5f), kWood);
    c.Paint(Circle(0.32f, 0.55f, 0.18f), main);
    c.Paint(Circle(0.68f, 0.55f, 0.18f), main);
    c.Paint(Circle(0.5f, 0.66f, 0.26f), Lighter(main, 0.1f));
    Eyes(c, 0.5f, 0.62f, 0.11f, 0.07f);
}

void Flame(Canvas& c, Color main, float scale) {
    auto s = [&](float v, float centre) { return centre + (v - centre) * scale; };
    c.Paint(Circle(0.5f, s(0.36f, 0.1f), 0.26f * scale), main);
    c.Paint(Polygon({{s(0.25f, 0.5f), s(0.42f, 0.1f)}, {s(0.75f, 0.5f), s(0.42f, 0.1f)}, {0.5f, s(0.94f, 0.1f)}}), main);
}

void PaintFireElement(Canvas& c, Color main) {
    Flame(c, main, 1.0f);
    Flame(c, Lighter(Rgb(255, 214, 80), 0.2f), 0.55f);
    Eyes(c, 0.5f, 0.38f, 0.1f, 0.065f);
}

void PaintMushroom(Canvas& c, Color main) {
    c.Paint(RoundBox(0.38f, 0.1f, 0.62f, 0.5f, 0.06f), kBone);
    c.Paint(Both(Ellipse(0.5f, 0.48f, 0.4f, 0.36f), Box(0, 0.44f, 1, 1)), main);
    for (Vector2 spot : {Vector2{0.36f, 0.64f}, Vector2{0.58f, 0.74f}, Vector2{0.66f, 0.56f}}) c.Paint(Circle(spot.x, spot.y, 0.05f), kWhite);
    Eyes(c, 0.5f, 0.32f, 0.06f, 0.045f);
}

void PaintGellyfish(Canvas& c, Color main) {
    for (float x : {0.3f, 0.43f, 0.57f, 0.7f}) c.Paint(Capsule({x, 0.44f}, {x - 0.03f, 0.12f}, 0.035f), Darker(main, 0.2f));
    c.Paint(Both(Ellipse(0.5f, 0.44f, 0.36f, 0.38f), Box(0, 0.4f, 1, 1)), main);
    c.Paint(Both(Ellipse(0.5f, 0.44f, 0.28f, 0.3f), Box(0, 0.62f, 1, 1)), Lighter(main, 0.3f));
    Eyes(c, 0.5f, 0.52f, 0.11f, 0.065f);
}

void PaintKnight(Canvas& c, Color main) {
    c.Paint(Polygon({{0.5f, 0.98f}, {0.42f, 0.8f}, {0.58f, 0.8f}}), Rgb(200, 40, 40));
    c.Paint(RoundBox(0.24f, 0.14f, 0.76f, 0.84f, 0.2f), main);
    c.Paint(Box(0.3f, 0.5f, 0.7f, 0.58f), kDark);
    c.Paint(Box(0.48f, 0.2f, 0.52f, 0.48f), Darker(main, 0.3f));
    c.Paint(Circle(0.4f, 0.54f, 0.025f), Rgb(255, 90, 60));
    c.Paint(Circle(0.6f, 0.54f, 0.025f), Rgb(255, 90, 60));
}

void PaintMage(Canvas& c, Color main) {
    c.Paint(Circle(0.5f, 0.36f, 0.22f), Rgb(236, 200, 170));
    c.Paint(Polygon({{0.3f, 0.3f}, {0.7f, 0.3f}, {0.5f, 0.08f}}), kWhite);
    c.Paint(Ellipse(0.5f, 0.52f, 0.36f, 0.07f), Darker(main, 0.25f));
    c.Paint(Polygon({{0.26f, 0.54f}, {0.74f, 0.54f}, {0.56f, 0.96f}}), main);
    Eyes(c, 0.5f, 0.4f, 0.08f, 0.05f);
}

void PaintStoneMonster(Canvas& c, Color main) {
    c.Paint(Ellipse(0.5f, 0.44f, 0.38f, 0.34f), main);
    c.Paint(Ellipse(0.42f, 0.56f, 0.16f, 0.1f), Lighter(main, 0.15f));
    c.Paint(Capsule({0.3f, 0.3f}, {0.4f, 0.24f}, 0.012f), kDark);
    c.Paint(Capsule({0.64f, 0.66f}, {0.7f, 0.56f}, 0.012f), kDark);
    Eyes(c, 0.5f, 0.46f, 0.12f, 0.06f, Rgb(240, 120, 20));
}

void PaintCrystalMonster(Canvas& c, Color main) {
    c.Paint(Polygon({{0.5f, 0.94f}, {0.82f, 0.5f}, {0.5f, 0.08f}, {0.18f, 0.5f}}), main);
    c.Paint(Polygon({{0.5f, 0.94f}, {0.82f, 0.5f}, {0.5f, 0.5f}}), Lighter(main, 0.3f));
    Eyes(c, 0.5f, 0.44f, 0.1f, 0.06f);
}

// Weapons.
void PaintSword(Canvas& c, Color main) {
    c.Paint(Capsule({0.32f, 0.32f}, {0.8f, 0.8f}, 0.065f), main);
    c.Paint(Capsule({0.36f, 0.36f}, {0.78f, 0.78f}, 0.018f), Lighter(main, 0.4f));
    c.Paint(Capsule({0.18f, 0.42f}, {0.42f, 0.18f}, 0.04f), kGold);
    c.Paint(Capsule({0.28f, 0.28f}, {0.16f, 0.16f}, 0.035f), kWood);
    c.Paint(Circle(0.13f, 0.13f, 0.05f), kGold);
}

void PaintClub(Canvas& c, Color main) {
    c.Paint(Polygon({{0.16f, 0.2f}, {0.24f, 0.12f}, {0.82f, 0.62f}, {0.66f, 0.82f}}), main);
    c.Paint(Circle(0.74f, 0.72f, 0.14f), main);
    for (Vector2 spike : {Vector2{0.78f, 0.9f}, Vector2{0.92f, 0.74f}, Vector2{0.58f, 0.84f}, Vector2{0.84f, 0.56f}})
        c.Paint(Capsule({0.74f, 0.72f}, spike, 0.025f), kSteel);
}

void PaintWoodenClub(Canvas& c, Color main) {
    c.Paint(Polygon({{0.16f, 0.2f}, {0.24f, 0.12f}, {0.84f, 0.6f}, {0.64f, 0.84f}}), main);
    c.Paint(Circle(0.74f, 0.72f, 0.15f), main);
    c.Paint(Capsule({0.62f, 0.7f}, {0.7f, 0.62f}, 0.02f), Darker(main, 0.35f));
    c.Paint(Capsule({0.76f, 0.82f}, {0.84f, 0.74f}, 0.02f), Darker(main, 0.35f));
}

void PaintFireWand(Canvas& c, Color main) {
    c.Paint(Capsule({0.24f, 0.14f}, {0.62f, 0.66f}, 0.04f), kWood);
    c.Paint(Circle(0.68f, 0.76f, 0.15f), main);
    c.Paint(Circle(0.66f, 0.78f, 0.07f), Rgb(255, 236, 130));
}

void PaintBottle(Canvas& c, Color main) { Flask(c, main, 0.25f); }

void PaintScythe(Canvas& c, Color main) {
    c.Paint(Capsule({0.34f, 0.08f}, {0.58f, 0.88f}, 0.035f), kWood);
    c.Paint(Minus(Both(Circle(0.34f, 0.62f, 0.34f), Box(0, 0.7f, 0.6f, 1)), Circle(0.3f, 0.5f, 0.34f)), main);
}

void PaintWhip(Canvas& c, Color main) {
    c.Paint(Capsule({0.14f, 0.14f}, {0.32f, 0.32f}, 0.045f), kWood);
    Vector2 previous{0.32f, 0.32f};
    for (int k = 1; k <= 12; ++k) {
        float t = static_cast<float>(k) / 12.0f;
        Vector2 next{0.32f + 0.55f * t, 0.32f + 0.5f * t + 0.12f * std::sin(t * 9.0f)};
        c.Paint(Capsule(previous, next, 0.03f - 0.015f * t), main);
        previous = next;
    }
}

void PaintHook(Canvas& c, Color main) {
    c.Paint(Capsule({0.58f, 0.9f}, {0.58f, 0.4f}, 0.04f), main);
    c.Paint(Both(Ring(0.44f, 0.4f, 0.1f, 0.18f), Box(0, 0, 1, 0.4f)), main);
    c.Paint(Polygon({{0.22f, 0.36f}, {0.34f, 0.36f}, {0.27f, 0.52f}}), Lighter(main, 0.2f));
    c.Paint(Box(0.52f, 0.84f, 0.64f, 0.92f), kWood);
}

void PaintLasso(Canvas& c, Color main) {
    c.Paint(Ring(0.52f, 0.6f, 0.18f, 0.26f), main);
    c.Paint(Capsule({0.44f, 0.36f}, {0.24f, 0.1f}, 0.035f), main);
    c.Paint(Circle(0.46f, 0.37f, 0.055f), Darker(main, 0.3f));
}

void PaintHammer(Canvas& c, Color main) {
    c.Paint(Capsule({0.28f, 0.1f}, {0.58f, 0.64f}, 0.04f), kWood);
    c.Paint(RoundBox(0.34f, 0.6f, 0.86f, 0.86f, 0.05f), main);
    c.Paint(Box(0.34f, 0.6f, 0.86f, 0.66f), Darker(main, 0.25f));
}

void PaintLightning(Canvas& c, Color main) {
    c.Paint(Circle(0.5f, 0.5f, 0.34f), Rgb(70, 60, 120, 150));
    c.Paint(Polygon({{0.6f, 0.94f}, {0.28f, 0.48f}, {0.47f, 0.48f}, {0.36f, 0.06f}, {0.74f, 0.56f}, {0.54f, 0.56f}, {0.7f, 0.94f}}), main);
}

// Potions, bombs, coins, spells.
void PaintPotion(Canvas& c, Color main) { Flask(c, main, 0.28f); }
void PaintBigPotion(Canvas& c, Color main) { Flask(c, main, 0.33f); }
void PaintSmallPotion(Canvas& c, Color main) { Flask(c, main, 0.22f); }

void Star(Canvas& c, float cx, float cy, float r, Color color) {
    std::vector<Vector2> points;
    for (int k = 0; k < 10; ++k) {
        float angle = 1.5708f + static_cast<float>(k) * 0.6283f;
        float radius = k % 2 ? r * 0.45f : r;
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    c.Paint(Polygon(points), color);
}

void PaintSpellPotion(Canvas& c, Color main) {
    Flask(c, main, 0.28f);
    Star(c, 0.5f, 0.34f, 0.12f, Rgb(255, 240, 150));
}

void BombShape(Canvas& c, Color main, float radius) {
    c.Paint(Capsule({0.6f, 0.66f}, {0.74f, 0.84f}, 0.025f), kWood);
    c.Paint(Circle(0.46f, 0.4f, radius), main);
    c.Paint(Box(0.54f, 0.58f, 0.66f, 0.7f), Darker(main, 0.2f));
    c.Paint(Circle(0.36f, 0.5f, radius * 0.22f), Lighter(main, 0.45f));
    Star(c, 0.78f, 0.88f, 0.09f, Rgb(255, 200, 60));
}

void PaintBomb(Canvas& c, Color main) { BombShape(c, main, 0.3f); }
void PaintBigBomb(Canvas& c, Color main) { BombShape(c, main, 0.36f); }

void PaintDynamite(Canvas& c, Color main) {
    c.Paint(Capsule({0.5f, 0.76f}, {0.62f, 0.9f}, 0.02f), kWood);
    for (float x : {0.3f, 0.5f, 0.7f}) c.Paint(RoundBox(x - 0.09f, 0.12f, x + 0.09f, 0.74f, 0.04f), main);
    c.Paint(Box(0.2f, 0.36f, 0.8f, 0.44f), kDark);
    Star(c, 0.64f, 0.92f, 0.07f, Rgb(255, 200, 60));
}

void PaintCoin(Canvas& c, Color main) {
    c.Paint(Circle(0.5f, 0.46f, 0.32f), main);
    c.Paint(Ring(0.5f, 0.46f, 0.22f, 0.25f), Darker(main, 0.25f));
    c.Paint(Box(0.47f, 0.32f, 0.53f, 0.6f), Darker(main, 0.25f));
    c.Paint(Circle(0.4f, 0.58f, 0.05f), Lighter(main, 0.6f));
}

void Gem(Canvas& c, Color main, float scale) {
    auto p = [&](float x, float y) { return Vector2{0.5f + (x - 0.5f) * scale, 0.42f + (y - 0.42f) * scale}; };
    c.Paint(Polygon({p(0.3f, 0.68f), p(0.7f, 0.68f), p(0.86f, 0.52f), p(0.5f, 0.12f), p(0.14f, 0.52f)}), main);
    c.Paint(Polygon({p(0.3f, 0.68f), p(0.7f, 0.68f), p(0.62f, 0.52f), p(0.38f, 0.52f)}), Lighter(main, 0.35f));
    c.Paint(Polygon({p(0.38f, 0.52f), p(0.62f, 0.52f), p(0.5f, 0.12f)}), Darker(main, 0.15f));
}

void PaintRuby(Canvas& c, Color main) { Gem(c, main, 1.0f); }
void PaintBigRuby(Canvas& c, Color main) { Gem(c, main, 1.25f); }

void PaintCopySpell(Canvas& c, Color main) {
    c.Paint(RoundBox(0.16f, 0.16f, 0.6f, 0.6f, 0.06f), Darker(main, 0.25f));
    c.Paint(RoundBox(0.4f, 0.4f, 0.84f, 0.84f, 0.06f), main);
    c.Paint(Capsule({0.48f, 0.74f}, {0.6f, 0.62f}, 0.02f), kWhite);
}

void PaintSkullSpell(Canvas& c, Color main) {
    c.Paint(Circle(0.5f, 0.5f, 0.4f), main);
    c.Paint(Circle(0.5f, 0.56f, 0.2f), kBone);
    c.Paint(RoundBox(0.38f, 0.28f, 0.62f, 0.44f, 0.04f), kBone);
    c.Paint(Circle(0.43f, 0.57f, 0.05f), kDark);
    c.Paint(Circle(0.57f, 0.57f, 0.05f), kDark);
}

void PaintMagnifier(Canvas& c, Color main) {
    c.Paint(Capsule({0.56f, 0.44f}, {0.84f, 0.14f}, 0.05f), kWood);
    c.Paint(Circle(0.42f, 0.58f, 0.24f), Rgb(200, 230, 250, 170));
    c.Paint(Ring(0.42f, 0.58f, 0.2f, 0.27f), main);
    c.Paint(Circle(0.35f, 0.65f, 0.05f), kWhite);
}

void PaintDestroySpell(Canvas& c, Color main) {
    c.Paint(RoundBox(0.18f, 0.16f, 0.82f, 0.8f, 0.06f), main);
    c.Paint(Polygon({{0.5f, 0.82f}, {0.42f, 0.56f}, {0.56f, 0.46f}, {0.44f, 0.14f}, {0.5f, 0.14f}, {0.62f, 0.46f}, {0.48f, 0.56f}, {0.56f, 0.82f}}), kDark);
    Star(c, 0.8f, 0.82f, 0.1f, Rgb(255, 240, 150));
    Star(c, 0.18f, 0.2f, 0.08f, Rgb(255, 240, 150));
}

void Bone(Canvas& c, Vector2 a, Vector2 b, Color main) {
    c.Paint(Capsule(a, b, 0.05f), main);
    for (Vector2 end : {a, b}) {
        Vector2 d = (b - a).normalized();
        Vector2 n{-d.y * 0.05f, d.x * 0.05f};
        c.Paint(Circle(end.x + n.x, end.y + n.y, 0.06f), main);
        c.Paint(Circle(end.x - n.x, end.y - n.y, 0.06f), main);
    }
}

void PaintBones(Canvas& c, Color main) {
    Bone(c, {0.2f, 0.2f}, {0.8f, 0.76f}, main);
    Bone(c, {0.2f, 0.76f}, {0.8f, 0.2f}, main);
}

// Devices and materials.
void PaintBox(Canvas& c, Color main) {
    c.Paint(RoundBox(0.16f, 0.1f, 0.84f, 0.74f, 0.04f), main);
    for (float y : {0.3f, 0.52f}) c.Paint(Box(0.16f, y, 0.84f, y + 0.02f), Darker(main, 0.35f));
    c.Paint(Capsule({0.22f, 0.16f}, {0.78f, 0.68f}, 0.025f), Darker(main, 0.2f));
    c.Paint(Box(0.16f, 0.66f, 0.84f, 0.74f), Lighter(main, 0.2f));
}

void PaintTotem(Canvas& c, Color main) {
    for (int k = 0; k < 3; ++k) {
        float y0 = 0.08f + static_cast<float>(k) * 0.28f;
        Color part = k % 2 ? Darker(main, 0.2f) : main;
        c.Paint(RoundBox(0.3f, y0, 0.7f, y0 + 0.26f, 0.05f), part);
        c.Paint(Box(0.38f, y0 + 0.14f, 0.45f, y0 + 0.18f), kDark);
        c.Paint(Box(0.55f, y0 + 0.14f, 0.62f, y0 + 0.18f), kDark);
        c.Paint(Box(0.42f, y0 + 0.06f, 0.58f, y0 + 0.09f), kDark);
    }
}

// Points up: the game turns the picture to its direction.
void PaintCrystalArrow(Canvas& c, Color main) {
    c.Paint(Polygon({{0.5f, 0.94f}, {0.8f, 0.58f}, {0.63f, 0.58f}, {0.63f, 0.1f}, {0.37f, 0.1f}, {0.37f, 0.58f}, {0.2f, 0.58f}}), main);
    c.Paint(Polygon({{0.5f, 0.94f}, {0.8f, 0.58f}, {0.5f, 0.58f}}), Lighter(main, 0.35f));
    c.Paint(Box(0.5f, 0.1f, 0.63f, 0.58f), Lighter(main, 0.15f));
}

void PaintCannon(Canvas& c, Color main) {
    c.Paint(RoundBox(0.4f, 0.44f, 0.6f, 0.94f, 0.04f), main);
    c.Paint(Box(0.38f, 0.86f, 0.62f, 0.94f), Lighter(main, 0.3f));
    c.Paint(Circle(0.5f, 0.36f, 0.26f), Rgb(90, 92, 108));
    c.Paint(Circle(0.5f, 0.36f, 0.12f), main);
}

void PaintFlamethrower(Canvas& c, Color main) {
    c.Paint(Polygon({{0.36f, 0.76f}, {0.64f, 0.76f}, {0.5f, 0.98f}}), Rgb(255, 150, 40));
    c.Paint(Box(0.43f, 0.5f, 0.57f, 0.78f), kSteel);
    c.Paint(RoundBox(0.26f, 0.06f, 0.74f, 0.54f, 0.1f), main);
    c.Paint(Circle(0.5f, 0.3f, 0.08f), Rgb(255, 200, 60));
}

void PaintOre(Canvas& c, Color main) {
    c.Paint(Polygon({{0.14f, 0.22f}, {0.3f, 0.66f}, {0.56f, 0.78f}, {0.84f, 0.54f}, {0.8f, 0.18f}}), Rgb(110, 104, 100));
    for (Vector2 speck : {Vector2{0.36f, 0.46f}, Vector2{0.6f, 0.58f}, Vector2{0.66f, 0.32f}, Vector2{0.44f, 0.28f}})
        c.Paint(Circle(speck.x, speck.y, 0.065f), main);
}

void PaintTools(Canvas& c, Color main) {
    c.Paint(Capsule({0.2f, 0.2f}, {0.66f, 0.66f}, 0.045f), main);
    c.Paint(Minus(Circle(0.72f, 0.72f, 0.14f), Box(0.7f, 0.7f, 1, 1)), main);
    c.Paint(Capsule({0.8f, 0.2f}, {0.38f, 0.62f}, 0.04f), kWood);
    c.Paint(RoundBox(0.2f, 0.58f, 0.46f, 0.74f, 0.03f), kSteel);
}

void PaintWhirlpool(Canvas& c, Color main) {
    c.Paint(Circle(0.5f, 0.48f, 0.38f), Darker(main, 0.35f));
    c.Paint(Ring(0.52f, 0.5f, 0.25f, 0.31f), main);
    c.Paint(Ring(0.48f, 0.47f, 0.13f, 0.18f), Lighter(main, 0.25f));
    c.Paint(Circle(0.5f, 0.48f, 0.05f), Lighter(main, 0.5f));
}

void PaintDrop(Canvas& c, Color main) {
    c.Paint(Circle(0.5f, 0.36f, 0.26f), main);
    c.Paint(Polygon({{0.26f, 0.44f}, {0.74f, 0.44f}, {0.5f, 0.92f}}), main);
    c.Paint(Ellipse(0.4f, 0.4f, 0.05f, 0.09f), Lighter(main, 0.6f));
}

void PaintDetonator(Canvas& c, Color main) {
    c.Paint(Capsule({0.5f, 0.5f}, {0.5f, 0.8f}, 0.035f), kSteel);
    c.Paint(Capsule({0.3f, 0.82f}, {0.7f, 0.82f}, 0.045f), kDark);
    c.Paint(RoundBox(0.18f, 0.1f, 0.82f, 0.52f, 0.05f), main);
    c.Paint(Box(0.18f, 0.44f, 0.82f, 0.52f), Lighter(main, 0.25f));
}

void PaintStone(Canvas& c, Color main) {
    c.Paint(RoundBox(0.18f, 0.14f, 0.82f, 0.7f, 0.12f), main);
    c.Paint(RoundBox(0.26f, 0.5f, 0.6f, 0.64f, 0.05f), Lighter(main, 0.2f));
}

void PaintIron(Canvas& c, Color main) {
    c.Paint(Polygon({{0.12f, 0.2f}, {0.88f, 0.2f}, {0.74f, 0.56f}, {0.26f, 0.56f}}), main);
    c.Paint(Polygon({{0.26f, 0.56f}, {0.74f, 0.56f}, {0.68f, 0.5f}, {0.32f, 0.5f}}), Lighter(main, 0.35f));
}

void PaintRope(Canvas& c, Color main) {
    c.Paint(Ring(0.5f, 0.44f, 0.2f, 0.32f), main);
    c.Paint(Ring(0.5f, 0.44f, 0.25f, 0.27f), Darker(main, 0.3f));
    c.Paint(Capsule({0.76f, 0.3f}, {0.88f, 0.12f}, 0.04f), main);
}

void PaintBranch(Canvas& c, Color main) {
    c.Paint(Capsule({0.16f, 0.18f}, {0.84f, 0.7f}, 0.05f), main);
    c.Paint(Capsule({0.5f, 0.44f}, {0.46f, 0.74f}, 0.03f), main);
    c.Paint(Ellipse(0.44f, 0.8f, 0.09f, 0.06f), Rgb(90, 170, 70));
    c.Paint(Ellipse(0.88f, 0.74f, 0.08f, 0.05f), Rgb(90, 170, 70));
}

void PaintEmbers(Canvas& c, Color main) {
    for (Vector2 p : {Vector2{0.34f, 0.3f}, Vector2{0.6f, 0.26f}, Vector2{0.48f, 0.5f}, Vector2{0.7f, 0.52f}, Vector2{0.3f, 0.58f}})
        c.Paint(Circle(p.x, p.y, 0.11f), main);
    for (Vector2 p : {Vector2{0.36f, 0.32f}, Vector2{0.5f, 0.52f}, Vector2{0.68f, 0.5f}}) c.Paint(Circle(p.x, p.y, 0.05f), Rgb(255, 230, 120));
}

// Message icons and the closed tile's own picture.
void PaintDoor(Canvas& c, Color main) {
    c.Paint(Both(RoundBox(0.24f, 0.1f, 0.76f, 0.9f, 0.26f), Box(0, 0.1f, 1, 1)), main);
    c.Paint(Box(0.24f, 0.1f, 0.76f, 0.5f), main);
    c.Paint(Box(0.49f, 0.1f, 0.51f, 0.82f), Darker(main, 0.35f));
    c.Paint(Circle(0.62f, 0.46f, 0.04f), kGold);
}

void PaintTrophy(Canvas& c, Color main) {
    c.Paint(Ring(0.28f, 0.64f, 0.08f, 0.12f), main);
    c.Paint(Ring(0.72f, 0.64f, 0.08f, 0.12f), main);
    c.Paint(Both(Circle(0.5f, 0.74f, 0.26f), Box(0, 0, 1, 0.8f)), main);
    c.Paint(Box(0.46f, 0.24f, 0.54f, 0.5f), main);
    c.Paint(RoundBox(0.3f, 0.1f, 0.7f, 0.26f, 0.03f), Darker(main, 0.2f));
}

void PaintScroll(Canvas& c, Color main) {
    c.Paint(RoundBox(0.2f, 0.16f, 0.8f, 0.84f, 0.06f), main);
    for (float y : {0.66f, 0.56f, 0.46f}) c.Paint(Box(0.3f, y, 0.7f, y + 0.03f), Darker(main, 0.45f));
    c.Paint(Circle(0.64f, 0.28f, 0.1f), Rgb(190, 30, 40));
}

void PaintClosedTile(Canvas& c, Color main) {
    c.Paint(RoundBox(0.06f, 0.06f, 0.94f, 0.94f, 0.1f), main);
    c.Paint(RoundBox(0.14f, 0.14f, 0.86f, 0.86f, 0.06f), Lighter(main, 0.12f));
    c.Paint(Circle(0.5f, 0.5f, 0.06f), Darker(main, 0.3f));
}

void PaintUnknown(Canvas& c, Color main) {
    c.Paint(RoundBox(0.2f, 0.14f, 0.8f, 0.74f, 0.1f), main);
    c.Paint(Circle(0.5f, 0.44f, 0.08f), kWhite);
}

using Painter = void (*)(Canvas&, Color);

struct Family {
    const char* name;  // the name, or the name before a stage number
    Painter paint;
    Color color;
    bool centred = false;
};

const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"NewLevel", PaintDoor, kWood},
        {"AchievementItem", PaintTrophy, kGold},
        {"ContractItem", PaintScroll, Rgb(230, 210, 160)},
        {"UndiscoveredTile", PaintClosedTile, Rgb(110, 116, 136), true},
        // Monsters.
        {"SkeletonCommon", PaintSkull, kBone},
        {"Skeleton", PaintSkull, kBone},
        {"Zombie", PaintZombie, Rgb(110, 170, 90)},
        {"Tree", PaintTree, Rgb(70, 150, 60)},
        {"FireElement", PaintFireElement, Rgb(240, 110, 30)},
        {"Mushroom", PaintMushroom, Rgb(200, 50, 50)},
        {"MushroomDiscovery", PaintMagnifier, Rgb(200, 50, 50)},
        {"MushroomVampireCharacter", PaintMushroom, kCrimson},
        {"Gellyfish", PaintGellyfish, Rgb(90, 190, 220)},
        {"IronKnight", PaintKnight, kSteel},
        {"Mage", PaintMage, Rgb(120, 70, 170)},
        {"StoneMonster", PaintStoneMonster, Rgb(130, 118, 104)},
        {"CrystalMonster", PaintCrystalMonster, Rgb(110, 210, 230)},
        // Potions.
        {"HealingPotion", PaintPotion, Rgb(230, 72, 46)},
        {"HealingPotionBig", PaintBigPotion, Rgb(230, 72, 46)},
        {"HealingPotionBlue", PaintPotion, Rgb(60, 110, 230)},
        {"HealingPotionBlueSpell", PaintSpellPotion, Rgb(60, 110, 230)},
        {"VampireHealingSmall", PaintSmallPotion, kCrimson},
        {"VampireHealingBig", PaintBigPotion, kCrimson},
        {"VampireHealing", PaintPotion, kCrimson},
        // Weapons.
        {"Sword", PaintSword, kSteel},
        {"Club", PaintClub, Rgb(120, 96, 80)},
        {"WoodenClub", PaintWoodenClub, kWood},
        {"FireWand", PaintFireWand, Rgb(240, 100, 30)},
        {"PoisonBottleSmall", PaintBottle, Rgb(90, 200, 70)},
        {"PoisonBottleBig", PaintBottle, Rgb(160, 70, 200)},
        {"Scythe", PaintScythe, kSteel},
        {"Whip", PaintWhip, Rgb(120, 70, 40)},
        {"Hook", PaintHook, kSteel},
        {"Lasso", PaintLasso, Rgb(196, 160, 100)},
        {"StoneHammer", PaintHammer, Rgb(140, 136, 130)},
        {"LightningSpell", PaintLightning, Rgb(255, 230, 80)},
        {"LighntingSpellSkeletons", PaintLightning, kBone},
        {"LightningSpellMushroom", PaintLightning, Rgb(230, 90, 90)},
        {"CharacterLightning", PaintLightning, kGold},
        // Bombs.
        {"BombCommon", PaintBomb, Rgb(70, 70, 80)},
        {"BombSmart", PaintBomb, Rgb(60, 100, 200)},
        {"BombHealing", PaintBomb, Rgb(230, 110, 150)},
        {"BombBig", PaintBigBomb, Rgb(60, 60, 70)},
        {"BombPoison", PaintBomb, Rgb(80, 170, 60)},
        {"BombSkeletonHead", PaintBomb, kBone},
        {"BombFireElemental", PaintBomb, Rgb(240, 110, 30)},
        {"BombGreenGellyfish", PaintBomb, Rgb(60, 190, 150)},
        {"BombGoldMage", PaintBomb, kGold},
        {"BombGoldCrystal", PaintBomb, Rgb(200, 220, 120)},
        {"CharacterGoldBomb", PaintBigBomb, kGold},
        {"Dynamite", PaintDynamite, Rgb(200, 50, 40)},
        {"DynamitePoison", PaintDynamite, Rgb(80, 170, 60)},
        // Coins, spells, devices, materials.
        {"Bones", PaintBones, kBone},
        {"BloodBones", PaintBones, Rgb(190, 40, 40)},
        {"Coin", PaintCoin, kGold},
        {"Ruby", PaintRuby, Rgb(220, 30, 60)},
        {"RubyBig", PaintBigRuby, Rgb(220, 30, 60)},
        {"CopySpell", PaintCopySpell, Rgb(170, 150, 230)},
        {"SkeletonHeadSpell", PaintSkullSpell, Rgb(110, 60, 150)},
        {"DiscoverySpell", PaintMagnifier, kGold},
        {"DestroyUndiscoveredItemsSpell", PaintDestroySpell, Rgb(120, 120, 140)},
        {"Branch", PaintBranch, kWood},
        {"Embers", PaintEmbers, Rgb(240, 100, 30)},
        {"Box", PaintBox, Rgb(170, 120, 70)},
        {"BoxGold", PaintBox, kGold},
        {"Totem", PaintTotem, Rgb(160, 110, 70)},
        {"TotemCharacter", PaintTotem, kGold},
        {"Flamethrower", PaintFlamethrower, Rgb(170, 60, 40), true},
        {"WaterDrop", PaintDrop, Rgb(60, 140, 230)},
        {"PoisonDrop", PaintDrop, Rgb(90, 200, 70)},
        {"Whirlpool", PaintWhirlpool, Rgb(60, 140, 230)},
        {"PoisonDropsDetonator", PaintDetonator, Rgb(80, 170, 60)},
        {"WaterDropsDetonator", PaintDetonator, Rgb(60, 120, 220)},
        {"CoinDetonator", PaintDetonator, kGold},
        {"Rope", PaintRope, Rgb(196, 160, 100)},
        {"Iron", PaintIron, kSteel},
        {"Tools", PaintTools, kSteel},
        {"ToolsGold", PaintTools, kGold},
        {"Stone", PaintStone, Rgb(140, 136, 130)},
        {"Crystal", PaintCrystalArrow, Rgb(110, 210, 230), true},
        {"MovementCatBig", PaintCrystalArrow, Rgb(240, 150, 60), true},
        {"MoveRowOrColumnCharacterSpell", PaintCrystalArrow, kGold, true},
        {"Ore", PaintOre, kGold},
        {"CrystalCannon", PaintCannon, Rgb(110, 210, 230), true},
        {"CrystalCannonGold", PaintCannon, kGold, true},
        {"CrystalCannonLightning", PaintCannon, Rgb(255, 230, 80), true},
    };
    return families;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

// The family's own name, or its name followed by a stage; otherwise the longest family name that
// the name begins with (SwordCat is a sword with a cat's mark).
const Family* FamilyOf(std::string_view name) {
    const Family* best = nullptr;
    for (const Family& family : Families()) {
        std::string_view familyName = family.name;
        if (name.substr(0, familyName.size()) != familyName) continue;
        std::string_view rest = name.substr(familyName.size());
        if (rest.empty() || AllDigits(rest)) return &family;
        if (!best || familyName.size() > std::string_view(best->name).size()) best = &family;
    }
    return best;
}

int StageOf(std::string_view name) {
    if (name == "SkeletonCommon") return 1;
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    return digits < name.size() ? std::stoi(std::string(name.substr(digits))) : 0;
}

// A mark for the special members of a family: whose character it belongs to, or what it adds.
bool AccentOf(std::string_view name, std::string_view familyName, Color& accent) {
    auto has = [&](std::string_view part) {
        return name.find(part) != std::string_view::npos && familyName.find(part) == std::string_view::npos;
    };
    if (has("Vampire")) accent = kCrimson;
    else if (has("Cat")) accent = Rgb(240, 140, 40);
    else if (has("Character") || has("Wanderer")) accent = kGold;
    else if (has("Lightning")) accent = Rgb(255, 240, 80);
    else if (has("Discovery")) accent = Rgb(120, 200, 255);
    else if (has("Poisoned")) accent = Rgb(90, 200, 70);
    else return false;
    return true;
}

std::shared_ptr<Sprite> PaintItem(std::string_view name) {
    static const Family unknown{"", PaintUnknown, Rgb(128, 128, 128)};
    const Family* family = FamilyOf(name);
    if (!family) family = &unknown;
    int stage = StageOf(name);
    // Later stages are deeper in colour; the pips give the exact stage.
    Color main = family->color;
    if (stage > 0) {
        float t = std::min(static_cast<float>(stage - 1) / 18.0f, 1.0f);
        main = Color::Lerp(Lighter(main, 0.15f), Darker(main, 0.4f), t);
    }
    Canvas canvas(kItemPixels, kItemPixels);
    family->paint(canvas, main);
    Color accent;
    if (AccentOf(name, family->name, accent)) {
        canvas.Paint(Circle(0.15f, 0.15f, 0.11f), accent);
        canvas.Paint(Circle(0.15f, 0.15f, 0.045f), kWhite);
    }
    for (int pip = 0; pip < stage; ++pip) {
        int inRow = std::min(stage - (pip / 10) * 10, 10);
        float x = 0.5f + (static_cast<float>(pip % 10) - static_cast<float>(inRow - 1) / 2.0f) * 0.085f;
        float y = 0.95f - static_cast<float>(pip / 10) * 0.08f;
        canvas.Paint(Circle(x, y, 0.03f), kWhite);
    }
    canvas.Outline(2);
    return canvas.ToSprite(kItemPixelsPerUnit, family->centred ? kCentredPivot : kStandingPivot);
}

// ---- tiles ----

Color LevelColor(int levelID) {
    static const Color palette[kPlaceholderTileLevels] = {Rgb(86, 90, 110),  Rgb(110, 86, 64),  Rgb(72, 104, 70), Rgb(120, 60, 50),
                                                          Rgb(92, 70, 120), Rgb(70, 110, 130), Rgb(130, 116, 80)};
    return palette[std::clamp(levelID, 0, kPlaceholderTileLevels - 1)];
}

constexpr int kTilePixels = 64;

std::shared_ptr<Sprite> PaintBackgroundTile(int levelID) {
    Color base = LevelColor(levelID);
    Canvas canvas(kTilePixels, kTilePixels);
    canvas.Paint(RoundBox(0.02f, 0.02f, 0.98f, 0.98f, 0.08f), Darker(base, 0.25f));
    canvas.Paint(RoundBox(0.07f, 0.07f, 0.93f, 0.93f, 0.06f), base);
    return canvas.ToSprite(kTilePixels, kCentredPivot);
}

void PaintClosedBlock(Canvas& canvas, Color base) {
    canvas.Paint(RoundBox(0.02f, 0.02f, 0.98f, 0.98f, 0.1f), Darker(base, 0.35f));
    canvas.Paint(RoundBox(0.02f, 0.1f, 0.98f, 0.98f, 0.1f), Lighter(base, 0.25f));
    canvas.Paint(RoundBox(0.1f, 0.18f, 0.9f, 0.9f, 0.06f), Lighter(base, 0.1f));
    for (Vector2 rivet : {Vector2{0.18f, 0.26f}, Vector2{0.82f, 0.26f}, Vector2{0.18f, 0.82f}, Vector2{0.82f, 0.82f}})
        canvas.Paint(Circle(rivet.x, rivet.y, 0.035f), Darker(base, 0.3f));
}

std::shared_ptr<Sprite> PaintClosedTileForLevel(int levelID, bool locked) {
    Color base = LevelColor(levelID);
    Canvas canvas(kTilePixels, kTilePixels);
    PaintClosedBlock(canvas, locked ? Darker(base, 0.3f) : base);
    if (locked) {
        canvas.Paint(Both(Ring(0.5f, 0.56f, 0.08f, 0.13f), Box(0, 0.56f, 1, 1)), kSteel);
        canvas.Paint(Box(0.37f, 0.5f, 0.42f, 0.57f), kSteel);
        canvas.Paint(Box(0.58f, 0.5f, 0.63f, 0.57f), kSteel);
        canvas.Paint(RoundBox(0.33f, 0.3f, 0.67f, 0.56f, 0.04f), kGold);
        canvas.Paint(Circle(0.5f, 0.45f, 0.035f), kDark);
        canvas.Paint(Box(0.49f, 0.36f, 0.51f, 0.45f), kDark);
    } else {
        canvas.Paint(Circle(0.5f, 0.54f, 0.05f), Darker(base, 0.3f));
    }
    return canvas.ToSprite(kTilePixels, kCentredPivot);
}

// A chevron pointing up; the template turns copies of it to the other three sides.
std::shared_ptr<Sprite> PaintLockArrow() {
    Canvas canvas(32, 20);
    canvas.Paint(Polygon({{0.5f, 0.95f}, {0.95f, 0.1f}, {0.7f, 0.1f}, {0.5f, 0.5f}, {0.3f, 0.1f}, {0.05f, 0.1f}}), Rgb(230, 70, 50));
    canvas.Outline(1);
    return canvas.ToSprite(100, kCentredPivot);
}

// ---- the item template's parts ----

std::shared_ptr<Sprite> PaintFilled(int width, int height, float pixelsPerUnit, const Shape& shape, Color color, Vector2 pivot) {
    Canvas canvas(width, height);
    canvas.Paint(shape, color);
    return canvas.ToSprite(pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> PaintSmallIcon(Painter paint, Color color) {
    Canvas canvas(32, 32);
    paint(canvas, color);
    canvas.Outline(1);
    return canvas.ToSprite(100, kCentredPivot);
}

void PaintTick(Canvas& c, Color main) {
    c.Paint(Circle(0.5f, 0.5f, 0.42f), main);
    c.Paint(Capsule({0.28f, 0.5f}, {0.44f, 0.32f}, 0.07f), kWhite);
    c.Paint(Capsule({0.44f, 0.32f}, {0.74f, 0.7f}, 0.07f), kWhite);
}

void PaintLightningOverlay(Canvas& c, Color main) {
    c.Paint(Polygon({{0.56f, 0.96f}, {0.26f, 0.5f}, {0.44f, 0.5f}, {0.34f, 0.08f}, {0.74f, 0.58f}, {0.54f, 0.58f}, {0.68f, 0.96f}}), main);
    c.Paint(Capsule({0.12f, 0.7f}, {0.26f, 0.62f}, 0.02f), main);
    c.Paint(Capsule({0.78f, 0.34f}, {0.9f, 0.22f}, 0.02f), main);
}

// Registers a painting under a path; it is painted once, when first asked for, and then shared.
void RegisterPainted(const std::string& path, std::function<std::shared_ptr<Sprite>()> paint) {
    Assets::RegisterPainting(path, std::move(paint));
}
}  // namespace

void RegisterPlaceholderArt() {
    for (int32_t value = 1; value < kItemTypeCount; ++value) {
        std::string name = ToString(static_cast<ItemType>(value));
        RegisterPainted("Textures/Items/" + name, [name] { return PaintItem(name); });
    }

    for (int level = 0; level < kPlaceholderTileLevels; ++level) {
        std::string folder = "Textures/Tiles/LevelID" + std::to_string(level);
        RegisterPainted(folder + "/BackgroundTile", [level] { return PaintBackgroundTile(level); });
        RegisterPainted(folder + "/UndiscoveredTile", [level] { return PaintClosedTileForLevel(level, false); });
        RegisterPainted(folder + "/UndiscoveredTileLocked", [level] { return PaintClosedTileForLevel(level, true); });
        RegisterPainted(folder + "/UndiscoveredTileLockUp", [] { return PaintLockArrow(); });
    }

    using namespace ItemPartSprites;
    RegisterPainted(kTileShadow, [] {
        return PaintFilled(kTilePixels, kTilePixels, kTilePixels, RoundBox(0.02f, 0.02f, 0.98f, 0.98f, 0.1f), Rgb(0, 0, 0, 110), kCentredPivot);
    });
    RegisterPainted(kTileFlashingLayer, [] {
        return PaintFilled(kTilePixels, kTilePixels, kTilePixels, RoundBox(0.02f, 0.02f, 0.98f, 0.98f, 0.1f), Rgb(255, 255, 255, 120),
                           kCentredPivot);
    });
    RegisterPainted(kTileDirectionArrow, [] {
        return PaintFilled(32, 32, 64, Polygon({{0.5f, 0.95f}, {0.9f, 0.5f}, {0.64f, 0.5f}, {0.64f, 0.05f}, {0.36f, 0.05f}, {0.36f, 0.5f}, {0.1f, 0.5f}}),
                           Rgb(255, 255, 255, 220), kCentredPivot);
    });
    RegisterPainted(kItemShadow, [] { return PaintFilled(64, 20, 100, Ellipse(0.5f, 0.5f, 0.48f, 0.45f), Rgb(0, 0, 0, 80), kCentredPivot); });
    RegisterPainted(kLightningOverlay, [] {
        Canvas canvas(kItemPixels, kItemPixels);
        PaintLightningOverlay(canvas, Rgb(255, 245, 120, 200));
        return canvas.ToSprite(kItemPixelsPerUnit, kStandingPivot);
    });
    RegisterPainted(kFireEffect, [] {
        Canvas canvas(32, 32);
        Flame(canvas, Rgb(250, 110, 30), 0.9f);
        Flame(canvas, Rgb(255, 220, 90), 0.5f);
        canvas.Outline(1);
        return canvas.ToSprite(100, kCentredPivot);
    });
    RegisterPainted(kPoisonEffect, [] { return PaintSmallIcon(PaintDrop, Rgb(90, 200, 70)); });
    RegisterPainted(kContractCompleted, [] { return PaintSmallIcon(PaintTick, Rgb(60, 170, 80)); });
    RegisterPainted(kContractIncomplete, [] { return PaintSmallIcon(PaintScroll, Rgb(230, 210, 160)); });
}
