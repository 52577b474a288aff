/*
 * Registers painting functions under texture paths, so that a path can be given a simple drawn
 * picture. A painting builds shapes on the unit square, lays them on a Canvas one over the other,
 * and turns the result into a Sprite. Order matters within a painting: later shapes cover earlier
 * ones, and an outline surrounds only what is there when it is drawn. Registering paints nothing
 * itself; the functions handed over must therefore hold all that they need.
 */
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
#include "game/core/ItemType.h"

namespace {

// ---- shapes: tests on a point of the unit square, x to the right, y upwards ----

// A test on a point of the unit square, with the box outside of which it never holds (so that
// painting visits only the pixels a shape can cover).
struct Shape {
    std::function<bool(float x, float y)> contains;
    // The default box is the whole square. A box drawn too small would cut the shape off, while
    // one too large only costs time.
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    bool operator()(float x, float y) const { return contains(x, y); }
};

Shape Circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, cx - r, cy - r, cx + r, cy + r};
}

// Scales each axis by its radius, which turns the test into that of a circle of radius 1.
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
                // Finds the nearest point of the box shrunk by r on each side; being within r of
                // it rounds the corners. r must not exceed half the width or height, or the
                // clamp's limits would cross.
                float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
                return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
            },
            x0, y0, x1, y1};
}

Shape Ring(float cx, float cy, float inner, float outer) {
    return {[=](float x, float y) {
                // Compares squares, which saves a root for every sample.
                float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                return d2 >= inner * inner && d2 <= outer * outer;
            },
            cx - outer, cy - outer, cx + outer, cy + outer};
}

Shape Polygon(std::vector<Vector2> points) {
    // The box starts inside out, so the first point of the unit square sets both its corners.
    Shape shape{nullptr, 1, 1, 0, 0};
    for (const Vector2& p : points) {
        shape.x0 = std::min(shape.x0, p.x);
        shape.y0 = std::min(shape.y0, p.y);
        shape.x1 = std::max(shape.x1, p.x);
        shape.y1 = std::max(shape.y1, p.y);
    }
    // The points are moved into the test only now, after the loop above has read them.
    shape.contains = [points = std::move(points)](float x, float y) {
        bool inside = false;
        // j trails i by one and starts at the last point, so the outline closes itself. With no
        // points the loop does not run and nothing is inside.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 &a = points[i], &b = points[j];
            // Counts the edges crossed by a ray going right from the point; an odd number means
            // inside. The first test also leaves out level edges, so the division is never by
            // zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
    return shape;
}

// Keeps the first shape's box, since cutting can only make a shape smaller.
Shape Minus(Shape shape, Shape cut) {
    float x0 = shape.x0, y0 = shape.y0, x1 = shape.x1, y1 = shape.y1;
    return {[shape = std::move(shape), cut = std::move(cut)](float x, float y) { return shape(x, y) && !cut(x, y); }, x0, y0, x1, y1};
}

// ---- colours ----

Color Rgb(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }
// White takes the colour's own alpha, so the blend changes the shade but not how much shows
// through. Darker does the same with black.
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
    // Starts fully transparent; whatever no shape covers stays so in the sprite.
    Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), Color::Clear()) {}

    // Paints the shape, smoothing its edges with four samples per pixel.
    void Paint(const Shape& shape, Color color) {
        // Samples sit at the quarter points of a pixel, two across by two down.
        static constexpr float kOffsets[2] = {0.25f, 0.75f};
        const float w = static_cast<float>(width_), h = static_cast<float>(height_);
        // Pixel columns and rows (rows counted from the top) the shape's box touches.
        int i0 = std::max(0, static_cast<int>(std::floor(shape.x0 * w)));
        int i1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.x1 * w)));
        // Rows run downwards while y runs upwards, so the shape's top edge gives the first row. On
        // 80 rows, a shape from y = 0.16 to 0.84 visits rows 12 to 68.
        int j0 = std::max(0, static_cast<int>(std::floor((1 - shape.y1) * h)));
        int j1 = std::min(height_ - 1, static_cast<int>(std::ceil((1 - shape.y0) * h)));
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                int hits = 0;
                for (float oy : kOffsets)
                    for (float ox : kOffsets)
                        if (shape((static_cast<float>(i) + ox) / w, 1.0f - (static_cast<float>(j) + oy) / h)) ++hits;
                // Three hits of four lay the colour on at 0.75 of its own alpha.
                if (hits) Over(pixels_[static_cast<size_t>(j * width_ + i)], color, static_cast<float>(hits) / 4.0f);
            }
        }
    }

    // A dark rim around everything painted so far, `radius` pixels wide, so pictures read on any tile.
    void Outline(int radius) {
        // The alphas are copied first: read from the canvas, rim pixels already drawn would count
        // as picture and the rim would go on growing.
        std::vector<float> alpha(pixels_.size());
        for (size_t k = 0; k < pixels_.size(); ++k) alpha[k] = pixels_[k].a;
        for (int j = 0; j < height_; ++j) {
            for (int i = 0; i < width_; ++i) {
                float nearest = 0;
                for (int dj = -radius; dj <= radius; ++dj)
                    for (int di = -radius; di <= radius; ++di) {
                        int x = i + di, y = j + dj;
                        // Skips neighbours off the canvas and those outside a disc of the radius,
                        // which keeps the rim round at corners.
                        if (x < 0 || y < 0 || x >= width_ || y >= height_ || di * di + dj * dj > radius * radius) continue;
                        nearest = std::max(nearest, alpha[static_cast<size_t>(y * width_ + x)]);
                    }
                Color& pixel = pixels_[static_cast<size_t>(j * width_ + i)];
                // A pixel at least as opaque as all its neighbours in reach is left alone, both
                // deep inside the picture and far away from it.
                if (nearest <= pixel.a) continue;
                // The rim goes under what is there.
                Color top = pixel;
                // A smoothed edge pixel of alpha 0.25 beside a solid one becomes solid: a quarter
                // its own colour and three quarters rim.
                pixel = kOutline;
                pixel.a = nearest;
                Over(pixel, top, 1);
            }
        }
    }

    // Copies the pixels in canvas order, top row first, so the sprite does not depend on the
    // canvas afterwards.
    std::shared_ptr<Sprite> ToSprite(float pixelsPerUnit, Vector2 pivot) const {
        auto image = std::make_shared<Image>();
        image->width = width_;
        image->height = height_;
        image->rgba.reserve(pixels_.size());
        for (const Color& c : pixels_) image->rgba.push_back(RgbaPixel(c));
        auto sprite = std::make_shared<Sprite>();
        sprite->image = image;
        sprite->width = width_;
        sprite->height = height_;
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprite->pivot = pivot;
        return sprite;
    }

private:
    // Lays source over destination, with colours not multiplied by their alpha. Half-opaque white
    // on a clear pixel stays pure white at alpha 0.5; on a solid pixel the result is solid.
    static void Over(Color& destination, Color source, float coverage) {
        float a = source.a * coverage;
        float outA = a + destination.a * (1 - a);
        // Two clear colours have no mix, and the division below would be by zero.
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

// ---- the fallback for a missing picture ----

constexpr int kItemPixels = 80;
constexpr float kItemPixelsPerUnit = 100;  // 0.8 units, as the atlas's item pictures
const Vector2 kStandingPivot{0.5f, 0.175f};
const Vector2 kCentredPivot{0.5f, 0.5f};
constexpr int kTilePixels = 64;

// Reads the number at the end of a name: one ending in "12" gives 12, and one without digits gives
// 0, which draws no pips.
int StageOf(const std::string& name) {
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    return digits < name.size() ? std::stoi(name.substr(digits)) : 0;
}

// A plain plate in a colour of the name's own, with a question mark and the stage's pips: the
// game stays playable, and the missing picture is plain to see.
std::shared_ptr<Sprite> PaintMissingItem(const std::string& name) {
    // Each channel takes its own part of the hash and lands between 80 and 229, so the plate is
    // neither near black nor near white. The same name gets the same colour throughout a run.
    size_t hash = std::hash<std::string>{}(name);
    Color main = Color::FromBytes(static_cast<int>(80 + hash % 150), static_cast<int>(80 + (hash >> 8) % 150),
                                  static_cast<int>(80 + (hash >> 16) % 150));
    Canvas canvas(kItemPixels, kItemPixels);
    canvas.Paint(RoundBox(0.14f, 0.16f, 0.86f, 0.84f, 0.12f), main);
    // The hook of the question mark: a ring with its lower left quarter cut away. The stem and the
    // dot follow below it.
    canvas.Paint(Minus(Ring(0.5f, 0.6f, 0.09f, 0.17f), Box(0.3f, 0.42f, 0.5f, 0.6f)), kWhite);
    canvas.Paint(Box(0.46f, 0.36f, 0.54f, 0.46f), kWhite);
    canvas.Paint(Circle(0.5f, 0.26f, 0.045f), kWhite);
    int stage = StageOf(name);
    for (int pip = 0; pip < stage; ++pip) {
        // Rows hold ten pips, and each is centred by its own count. Stage 12 puts ten in the first
        // row and two in the second, at x = 0.4575 and 0.5425.
        int inRow = std::min(stage - (pip / 10) * 10, 10);
        float x = 0.5f + (static_cast<float>(pip % 10) - static_cast<float>(inRow - 1) / 2.0f) * 0.085f;
        canvas.Paint(Circle(x, 0.95f - static_cast<float>(pip / 10) * 0.08f, 0.03f), kWhite);
    }
    // Comes last, so that pips standing clear of the plate get a rim too.
    canvas.Outline(2);
    return canvas.ToSprite(kItemPixelsPerUnit, kStandingPivot);
}

std::shared_ptr<Sprite> PaintMissingTile(bool raised, bool locked) {
    Color base = Rgb(86, 90, 110);
    Canvas canvas(kTilePixels, kTilePixels);
    // The dark plate goes first; what the lighter face leaves uncovered shows as the tile's edge.
    canvas.Paint(RoundBox(0.02f, 0.02f, 0.98f, 0.98f, 0.08f), Darker(base, 0.35f));
    // A raised tile's face starts higher, at 0.12 instead of 0.07, so a thicker dark edge is left
    // below it and the tile seems to stand up.
    canvas.Paint(RoundBox(0.07f, raised ? 0.12f : 0.07f, 0.93f, 0.93f, 0.06f), raised ? Lighter(base, 0.2f) : base);
    if (locked) canvas.Paint(RoundBox(0.33f, 0.3f, 0.67f, 0.56f, 0.04f), kGold);
    // As many pixels per unit as the tile is wide, which makes it exactly one unit across.
    return canvas.ToSprite(kTilePixels, kCentredPivot);
}

// A chevron pointing up; the template turns copies of it to the other three sides.
std::shared_ptr<Sprite> PaintLockArrow() {
    Canvas canvas(32, 20);
    // The points go round the edge in order, as the crossing test needs; the one at the middle of
    // the square makes the notch.
    canvas.Paint(Polygon({{0.5f, 0.95f}, {0.95f, 0.1f}, {0.7f, 0.1f}, {0.5f, 0.5f}, {0.3f, 0.1f}, {0.05f, 0.1f}}), Rgb(230, 70, 50));
    canvas.Outline(1);
    return canvas.ToSprite(100, kCentredPivot);
}

// For parts made of a single shape, without a rim. The unit square is stretched over the whole
// canvas, so on one that is not square a circle comes out as an ellipse.
std::shared_ptr<Sprite> PaintFilled(int width, int height, float pixelsPerUnit, const Shape& shape, Color color, Vector2 pivot) {
    Canvas canvas(width, height);
    canvas.Paint(shape, color);
    return canvas.ToSprite(pixelsPerUnit, pivot);
}

// Registers a painting under a path; it is painted once, when first asked for, and then shared.
void RegisterPainted(const std::string& path, std::function<std::shared_ptr<Sprite>()> paint) {
    Assets::RegisterPainting(path, std::move(paint));
}
}  // namespace

void RegisterPlaceholderArt() {
    // Starts at 1, so the item type with value 0 gets no picture.
    for (int32_t value = 1; value < kItemTypeCount; ++value) {
        std::string name = ToString(static_cast<ItemType>(value));
        // The name is captured by value, because the painting runs later, when this turn of the
        // loop is over.
        RegisterPainted("Textures/Items/" + name, [name] { return PaintMissingItem(name); });
    }
    // Every level has its own paths but the same four paintings, so the levels look alike here.
    for (int level = 0; level < kPlaceholderTileLevels; ++level) {
        std::string folder = "Textures/Tiles/LevelID" + std::to_string(level);
        RegisterPainted(folder + "/BackgroundTile", [] { return PaintMissingTile(false, false); });
        RegisterPainted(folder + "/UndiscoveredTile", [] { return PaintMissingTile(true, false); });
        RegisterPainted(folder + "/UndiscoveredTileLocked", [] { return PaintMissingTile(true, true); });
        RegisterPainted(folder + "/UndiscoveredTileLockUp", [] { return PaintLockArrow(); });
    }

    // The template's plain parts: shapes, not pictures, so they are always drawn here.
    using namespace ItemPartSprites;
    RegisterPainted(kTileShadow, [] {
        // Alpha 110 of 255 lets somewhat more than half of what lies beneath show through.
        return PaintFilled(kTilePixels, kTilePixels, kTilePixels, RoundBox(0.02f, 0.02f, 0.98f, 0.98f, 0.1f), Rgb(0, 0, 0, 110), kCentredPivot);
    });
    RegisterPainted(kTileFlashingLayer, [] {
        return PaintFilled(kTilePixels, kTilePixels, kTilePixels, RoundBox(0.02f, 0.02f, 0.98f, 0.98f, 0.1f), Rgb(255, 255, 255, 120),
                           kCentredPivot);
    });
    RegisterPainted(kTileDirectionArrow, [] {
        // An arrow pointing up, with head and shaft in one outline. 32 pixels at 64 per unit make
        // it half a unit wide.
        return PaintFilled(32, 32, 64, Polygon({{0.5f, 0.95f}, {0.9f, 0.5f}, {0.64f, 0.5f}, {0.64f, 0.05f}, {0.36f, 0.05f}, {0.36f, 0.5f}, {0.1f, 0.5f}}),
                           Rgb(255, 255, 255, 220), kCentredPivot);
    });
    RegisterPainted(kItemShadow, [] { return PaintFilled(64, 20, 100, Ellipse(0.5f, 0.5f, 0.48f, 0.45f), Rgb(0, 0, 0, 80), kCentredPivot); });
    // A soft plate behind a tile's number, so the number reads over any picture.
    RegisterPainted(kNumberPlate, [] {
        // A radius of 0.4 leaves only a small straight part on each side. On 48 by 32 pixels the
        // corners are about 19 wide and 13 high.
        return PaintFilled(48, 32, 100, RoundBox(0.02f, 0.04f, 0.98f, 0.96f, 0.4f), Rgb(16, 12, 20, 200), kCentredPivot);
    });
    // The marks that the atlas draws from the icon set, in a plain form for a build without it.
    RegisterPainted(kLightningOverlay, [] {
        // Uses the size, scale and pivot of the item pictures painted above, so it lies over such
        // a picture without a shift.
        return PaintFilled(kItemPixels, kItemPixels, kItemPixelsPerUnit,
                           Polygon({{0.56f, 0.96f}, {0.26f, 0.5f}, {0.44f, 0.5f}, {0.34f, 0.08f}, {0.74f, 0.58f}, {0.54f, 0.58f}, {0.68f, 0.96f}}),
                           Rgb(255, 245, 120, 200), kStandingPivot);
    });
    // This disc and the poison one differ only in colour.
    RegisterPainted(kFireEffect, [] { return PaintFilled(32, 32, 100, Circle(0.5f, 0.45f, 0.4f), Rgb(250, 110, 30), kCentredPivot); });
    RegisterPainted(kPoisonEffect, [] { return PaintFilled(32, 32, 100, Circle(0.5f, 0.45f, 0.4f), Rgb(90, 200, 70), kCentredPivot); });
    RegisterPainted(kContractCompleted, [] { return PaintFilled(32, 32, 100, Circle(0.5f, 0.5f, 0.42f), Rgb(60, 170, 80), kCentredPivot); });
    RegisterPainted(kContractIncomplete, [] { return PaintFilled(32, 32, 100, Circle(0.5f, 0.5f, 0.42f), Rgb(230, 210, 160), kCentredPivot); });
    // A diamond, so its outline also sets it apart from the round marks above.
    RegisterPainted(kDeadlyMark, [] {
        return PaintFilled(32, 32, 100, Polygon({{0.5f, 0.95f}, {0.95f, 0.5f}, {0.5f, 0.05f}, {0.05f, 0.5f}}), Rgb(255, 60, 50), kCentredPivot);
    });
}
