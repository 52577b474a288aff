// The SDL renderer drawing on a surface with the software renderer: no display needed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/RenderList.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlScreenshot.h"
#include "support/TempFolder.h"
#include "support/ToolsOfTheSetUp.h"

namespace {
constexpr int kSide = 200;  // pixels; the camera shows 2 x 2 units, so 100 pixels per unit

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

std::shared_ptr<Sprite> MakeSprite(int width, int height, std::vector<uint32_t> pixels,
                                   Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 2) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->rgba = std::move(pixels);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "test";
    sprite->image = image;
    sprite->width = width;
    sprite->height = height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

DrawCommand SpriteCommand(std::shared_ptr<const Sprite> sprite, Vector3 at, Color tint = Color::White()) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = std::move(sprite);
    c.position = at;
    c.color = tint;
    return c;
}

DrawCommand TextCommand(const std::string& text, Vector3 at, TextAnchor anchor, float lineHeight = 0.5f) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = text;
    c.position = at;
    c.color = Color::White();
    c.lineHeight = lineHeight;
    c.anchor = anchor;
    return c;
}

RenderList BlueList() {
    RenderList list;
    list.background = Color(0, 0, 1);
    list.cameraPosition = {0, 0, -10};
    list.orthographicSize = 1;
    return list;
}

struct Probe {
    int x, y;
    Rgb expected;
};

void ExpectPixels(const SDL_Surface* surface, const std::vector<Probe>& probes, const std::string& what) {
    for (const auto& probe : probes) {
        Rgb got = PixelAt(surface, probe.x, probe.y);
        bool near = std::abs(got.r - probe.expected.r) <= 6 && std::abs(got.g - probe.expected.g) <= 6 &&
                    std::abs(got.b - probe.expected.b) <= 6;
        EXPECT_TRUE(near) << what << " at (" << probe.x << ", " << probe.y << "): got " << got.r << ", "
                          << got.g << ", " << got.b << "; wanted " << probe.expected.r << ", "
                          << probe.expected.g << ", " << probe.expected.b;
    }
}

// The box of pixels brighter in red than the blue background, as {left, top, right, bottom}.
struct Box {
    int left = kSide, top = kSide, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};
Box InkBox(const SDL_Surface* surface, SDL_Rect region = {0, 0, kSide, kSide}) {
    Box box;
    for (int y = region.y; y < region.y + region.h; ++y)
        for (int x = region.x; x < region.x + region.w; ++x)
            if (PixelAt(surface, x, y).r > 128) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

const uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kWhite = 0xFFFFFFFF;
}  // namespace

TEST(SdlRenderer, DrawsSpritesTextLinesAndParticlesWhereTheCameraPutsThem) {
    RenderList list = BlueList();
    // Red in the upper-left quarter: world y goes up, pixel y goes down.
    list.commands.push_back(SpriteCommand(MakeSprite(2, 2, {kRed, kRed, kRed, kRed}), {-0.5f, 0.5f}));
    // Half-transparent green tint over blue in the upper-right quarter.
    list.commands.push_back(SpriteCommand(MakeSprite(2, 2, {kWhite, kWhite, kWhite, kWhite}), {0.5f, 0.5f},
                                          Color(0, 1, 0, 0.5f)));
    list.commands.push_back(TextCommand("HI", {-0.9f, -0.1f}, TextAnchor::UpperLeft));
    DrawCommand line;
    line.kind = DrawCommand::Kind::Line;
    line.points = {{0.1f, -0.3f}, {0.9f, -0.3f}};
    line.startWidth = line.endWidth = 0.1f;
    line.color = Color(1, 0, 0);
    line.endColor = Color(0, 1, 0);
    list.commands.push_back(line);
    DrawCommand particle;
    particle.kind = DrawCommand::Kind::Particle;
    particle.position = {0.5f, -0.75f};
    particle.size = 0.2f;
    particle.color = Color(1, 1, 0);
    list.commands.push_back(particle);

    SdlSurfacePtr surface = RenderToSurface(list, kSide, kSide);
    ASSERT_TRUE(surface);
    ExpectPixels(surface.get(),
                 {{50, 50, {255, 0, 0}},
                  {150, 50, {0, 128, 128}},
                  {115, 130, {235, 20, 0}},  // the line's red end (pixel y 130 is world y -0.3)
                  {185, 130, {20, 235, 0}},
                  {150, 122, {0, 0, 255}},    // just outside its 10-pixel width
                  {150, 175, {255, 255, 0}},  // the particle's middle
                  {150, 162, {0, 0, 255}},    // beyond its 10-pixel radius
                  {199, 199, {0, 0, 255}}},
                 "frame");

    // The text hangs right and down from its upper-left anchor at pixel (10, 110).
    Box ink = InkBox(surface.get(), {0, 100, 100, 100});
    ASSERT_FALSE(ink.empty()) << "no text drawn";
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 110);
    EXPECT_LE(ink.left, 20);
    // Capital letters of a 50-pixel line are between a half and most of it high.
    EXPECT_GE(ink.bottom - ink.top, 20);
    EXPECT_LE(ink.bottom - ink.top, 50);
}

TEST(SdlRenderer, TurnsAndMirrorsSpritesAboutTheirPivot) {
    // Red on the left, green on the right, drawn 100 x 50 pixels. Two image pixels per colour
    // keep the smoothing between them in the middle.
    const std::vector<uint32_t> halves{kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen};
    auto leftPivot = MakeSprite(4, 2, halves, {0, 0.5f}, 4);
    auto centrePivot = MakeSprite(4, 2, halves, {0.5f, 0.5f}, 4);
    struct Case {
        const char* name;
        DrawCommand command;
        std::vector<Probe> probes;
    };
    std::vector<Case> cases;
    {
        DrawCommand c = SpriteCommand(leftPivot, {0, 0});
        c.rotationDegrees = 90;  // counter-clockwise: the sprite's right now points up
        cases.push_back(
            {"turned", c, {{100, 75, {255, 0, 0}}, {100, 25, {0, 255, 0}}, {150, 100, {0, 0, 255}}}});
    }
    {
        // A pivot at the bottom edge: the sprite stands on its position.
        DrawCommand c = SpriteCommand(MakeSprite(4, 2, halves, {0.5f, 0}, 4), {0, 0});
        cases.push_back(
            {"standing", c, {{60, 75, {255, 0, 0}}, {140, 75, {0, 255, 0}}, {60, 115, {0, 0, 255}}}});
    }
    {
        DrawCommand c = SpriteCommand(centrePivot, {0, 0});
        c.flipX = true;
        cases.push_back({"mirrored", c, {{75, 100, {0, 255, 0}}, {125, 100, {255, 0, 0}}}});
    }
    {
        DrawCommand c = SpriteCommand(leftPivot, {0, 0});
        c.flipX = true;  // mirrored about a left pivot, so it grows to the left
        cases.push_back({"mirrored about pivot",
                         c,
                         {{75, 100, {255, 0, 0}}, {25, 100, {0, 255, 0}}, {150, 100, {0, 0, 255}}}});
    }
    {
        DrawCommand c = SpriteCommand(centrePivot, {0, 0});
        c.scale = {-0.5f, 2};  // a negative scale mirrors as well
        cases.push_back({"scaled",
                         c,
                         {{85, 100, {0, 255, 0}},
                          {115, 100, {255, 0, 0}},
                          {90, 60, {0, 255, 0}},
                          {70, 100, {0, 0, 255}},
                          {100, 40, {0, 0, 255}}}});
    }
    {
        DrawCommand c = SpriteCommand(centrePivot, {0.5f, 0});
        RenderList moved = BlueList();
        moved.cameraPosition = {0.5f, 0.5f, -10};  // the camera's position is the picture's centre
        moved.orthographicSize = 0.5f;  // and its size halves the visible height: 200 pixels a unit
        moved.commands.push_back(c);
        SdlSurfacePtr surface = RenderToSurface(moved, kSide, kSide);
        ASSERT_TRUE(surface);
        ExpectPixels(surface.get(),
                     {{60, 190, {255, 0, 0}}, {140, 190, {0, 255, 0}}, {100, 140, {0, 0, 255}}},
                     "moved camera");
    }
    for (const auto& c : cases) {
        RenderList list = BlueList();
        list.commands.push_back(c.command);
        SdlSurfacePtr surface = RenderToSurface(list, kSide, kSide);
        ASSERT_TRUE(surface);
        ExpectPixels(surface.get(), c.probes, c.name);
    }
}

TEST(SdlRenderer, LoadsSvgIconsDrawnInCurrentColourAsTintableWhite) {
    TempFolder folder("gloamvat-svg");
    std::string file = folder.File("square.svg");
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">)"
                        << R"(<path fill="currentColor" d="M128 128h256v256H128z"/></svg>)";
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "square";
    sprite->file = file;
    sprite->width = sprite->height = 256;
    sprite->pixelsPerUnit = 256;  // one unit: the whole picture's height
    RenderList list = BlueList();
    list.commands.push_back(SpriteCommand(sprite, {0, 0}, Color(1, 1, 0)));
    SdlSurfacePtr surface = RenderToSurface(list, kSide, kSide);
    ASSERT_TRUE(surface);
    // The square fills the middle half of the icon's 100 pixels.
    ExpectPixels(surface.get(), {{100, 100, {255, 255, 0}}, {80, 120, {255, 255, 0}}, {70, 100, {0, 0, 255}}},
                 "icon");
}

TEST(SdlRenderer, AnchorsScalesAndBreaksTexts) {
    auto inkOf = [](const DrawCommand& text) {
        RenderList list = BlueList();
        list.commands.push_back(text);
        SdlSurfacePtr surface = RenderToSurface(list, kSide, kSide);
        return surface ? InkBox(surface.get()) : Box{};
    };
    // The anchor point is pixel (100, 100).
    Box centre = inkOf(TextCommand("HH", {0, 0}, TextAnchor::MiddleCenter, 0.3f));
    ASSERT_FALSE(centre.empty());
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 100, 3);
    EXPECT_NEAR((centre.top + centre.bottom) / 2.0, 100, 8);
    Box lowerRight = inkOf(TextCommand("HH", {0, 0}, TextAnchor::LowerRight, 0.3f));
    EXPECT_LE(lowerRight.right, 100);
    EXPECT_LE(lowerRight.bottom, 100);
    EXPECT_GT(lowerRight.right, 90);

    DrawCommand doubled = TextCommand("HH", {0, 0}, TextAnchor::MiddleCenter, 0.3f);
    doubled.scale = {2, 2};
    Box big = inkOf(doubled);
    EXPECT_NEAR(big.bottom - big.top, 2.0 * (centre.bottom - centre.top), 3);
    EXPECT_NEAR(big.right - big.left, 2.0 * (centre.right - centre.left), 4);

    Box twoLines = inkOf(TextCommand("HH\nHH", {0, 0}, TextAnchor::MiddleCenter, 0.3f));
    EXPECT_GT(twoLines.bottom - twoLines.top, 1.8 * (centre.bottom - centre.top));
    EXPECT_NEAR((twoLines.top + twoLines.bottom) / 2.0, 100, 8);
}

TEST(SdlRenderer, SavesAFrameAsPng) {
    RenderList list = BlueList();
    list.commands.push_back(SpriteCommand(MakeSprite(2, 2, {kRed, kRed, kRed, kRed}), {0, 0}));
    TempFolder folder("gloamvat-frame");
    std::string file = folder.File("frame.png");
    ASSERT_TRUE(SaveRenderListPng(list, 64, 48, file));
    SdlSurfacePtr loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 48);
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    ExpectPixels(rgba.get(), {{32, 24, {255, 0, 0}}, {2, 2, {0, 0, 255}}}, "saved");
    EXPECT_FALSE(SaveRenderListPng(list, 64, 48, "/nonexistent-folder/frame.png"));
}

TEST(SdlRenderer, TextsTheirFontCannotShowUseTheMainFont) {
    auto inkOf = [](const std::string& text, int fontIndex) {
        RenderList list = BlueList();
        DrawCommand c = TextCommand(text, {0, 0}, TextAnchor::MiddleCenter, 0.3f);
        c.fontIndex = fontIndex;
        list.commands.push_back(c);
        SdlSurfacePtr surface = RenderToSurface(list, kSide, kSide);
        Box box = surface ? InkBox(surface.get()) : Box{};
        return std::vector<int>{box.left, box.top, box.right, box.bottom};
    };
    // Neither the bold Latin face nor the main font has Chinese: both fall back to the same CJK
    // face. Unknown indexes mean the main font.
    std::vector<int> main = inkOf("你好", 0);
    ASSERT_GE(main[2], 0) << "no text drawn";
    for (int index : {2, 99, -1}) EXPECT_EQ(inkOf("你好", index), main) << "font " << index;
    EXPECT_NE(inkOf("Wide", 2), inkOf("Wide", 0)) << "Latin text keeps its own font";
}

// The pictures a frame needs first are read together, on threads, while the frame's texts are
// made; each still draws where it should, the texts too, and one that cannot be read is reported
// and left out, as when they were read one by one.
TEST(SdlRenderer, PicturesReadTogetherDrawLikeOnesReadAlone) {
    TempFolder folder("gloamvat-pages");
    auto page = [&](const std::string& name, Uint8 r, Uint8 g) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, 0, 255));
        std::string file = folder.File(name);
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(surface);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->file = file;
        sprite->width = sprite->height = 8;
        sprite->pixelsPerUnit = 16;  // half a unit: 50 pixels
        return sprite;
    };
    auto red = page("red.png", 255, 0), green = page("green.png", 0, 255);
    auto broken = std::make_shared<Sprite>(*red);
    broken->file = folder.File("broken.png");
    std::ofstream(broken->file) << "not a picture";
    RenderList list = BlueList();
    list.commands.push_back(SpriteCommand(red, {-0.5f, 0.5f}));
    list.commands.push_back(SpriteCommand(broken, {0.5f, 0.5f}));
    list.commands.push_back(SpriteCommand(green, {0.5f, -0.5f}));
    const DrawCommand text = TextCommand("HH", {0, 0}, TextAnchor::MiddleCenter, 0.3f);
    list.commands.push_back(text);
    Log::Clear();
    SdlSurfacePtr surface = RenderToSurface(list, kSide, kSide);
    ASSERT_TRUE(surface);
    ExpectPixels(surface.get(), {{50, 50, {255, 0, 0}}, {150, 150, {0, 255, 0}}, {150, 50, {0, 0, 255}}, {50, 150, {0, 0, 255}}},
                 "pages");
    RenderList textAlone = BlueList();
    textAlone.commands.push_back(text);
    SdlSurfacePtr alone = RenderToSurface(textAlone, kSide, kSide);
    ASSERT_TRUE(alone);
    const SDL_Rect middle{78, 78, 44, 44};  // clear of the pages
    Box withPages = InkBox(surface.get(), middle), byItself = InkBox(alone.get(), middle);
    ASSERT_FALSE(byItself.empty());
    EXPECT_EQ(withPages.left, byItself.left);
    EXPECT_EQ(withPages.right, byItself.right);
    EXPECT_EQ(withPages.top, byItself.top);
    EXPECT_EQ(withPages.bottom, byItself.bottom);
    bool reported = false;
    for (const auto& line : Log::Lines()) reported = reported || line.find("broken.png") != std::string::npos;
    EXPECT_TRUE(reported);
}

namespace {
// Runs of frames drawn by one renderer, which keeps the picture on the screen and redraws only
// what changed, give every frame byte for byte the picture of that frame drawn alone
// (`drawnAlone`); a frame is drawn whole where its setting changed and in part where little did.
// `output` reads what the renderer shows, RGBA row by row.
void ExpectRedrawnFramesAreFramesDrawnAlone(SDL_Renderer* renderer, Uint32 outputFormat,
                                            const std::function<std::vector<Uint8>()>& output,
                                            const std::function<std::vector<Uint8>(const RenderList&)>& drawnAlone) {
    // The wall fills the output one to one (the software renderer would sample a stretched one
    // differently where a clip cuts it: a stretched wall is redrawn whole).
    std::vector<uint32_t> bricks(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            bricks[static_cast<size_t>(y * kSide + x)] = ((x / 20 + y / 10) % 2) ? 0xC08040FF : 0x4080C0FF;
    const auto wall = MakeSprite(kSide, kSide, bricks, {0.5f, 0.5f}, kSide / 2);
    const auto patch = MakeSprite(2, 2, {kRed, kGreen, kWhite, 0x00000080}, {0.5f, 0.5f}, 4);
    // Turned about a point off its middle.
    const auto breath = MakeSprite(3, 3, {kRed, kWhite, kGreen, kWhite, 0xFF00FF80, kWhite, kGreen, kWhite, kRed}, {0.3f, 0.8f}, 6);
    const Color plain = Color(1, 1, 1, 0.9f), dimmed = Color(0.6f, 0.7f, 0.8f, 0.9f);
    // What moves between the frames; the rest stands still.
    struct Look {
        float breath = 1;
        float turn = 0;
        bool mirrored = false;
        Color wallTint = Color(1, 1, 1, 0.9f);
        float cameraX = 0;
        Vector3 plate{0.35f, -0.2f};
        std::string label = "4";
        int particles = 1;
        float lineEnd = -0.6f;
        bool wall = true;
    };
    auto frame = [&](const Look& look) {
        RenderList list = BlueList();
        list.cameraPosition.x = look.cameraX;
        if (look.wall) list.commands.push_back(SpriteCommand(wall, {0, 0}, look.wallTint));
        // Neighbours whose pictures overlap, as the board's cells do.
        for (int i = 0; i < 4; ++i) {
            DrawCommand cell = SpriteCommand(patch, {-0.75f + 0.3f * static_cast<float>(i), 0.45f}, Color(1, 1, 1, 0.7f));
            cell.scale = {0.7f, 0.7f};
            list.commands.push_back(cell);
        }
        list.commands.push_back(TextCommand("Still", {0.1f, 0.75f}, TextAnchor::MiddleCenter, 0.3f));
        DrawCommand breathing = SpriteCommand(breath, {0.2f, -0.1f}, Color(1, 1, 1, 0.8f));
        breathing.scale = {look.breath, 2 - look.breath};
        breathing.rotationDegrees = 10 * look.breath + look.turn;
        breathing.flipX = look.mirrored;
        list.commands.push_back(breathing);
        // Over what moves: a plate, a text, a line and particles.
        list.commands.push_back(SpriteCommand(patch, look.plate, Color(0.5f, 1, 1, 0.6f)));
        list.commands.push_back(TextCommand(look.label, {0.3f, -0.3f}, TextAnchor::MiddleCenter, 0.25f));
        DrawCommand line;
        line.kind = DrawCommand::Kind::Line;
        line.points = {{-0.9f, -0.8f}, {0.9f, look.lineEnd}};
        line.startWidth = line.endWidth = 0.07f;
        line.color = Color(1, 1, 0, 0.5f);
        line.endColor = Color(0, 1, 1, 0.9f);
        list.commands.push_back(line);
        for (int i = 0; i < look.particles; ++i) {
            DrawCommand particle;
            particle.kind = DrawCommand::Kind::Particle;
            particle.position = {0.25f + 0.2f * static_cast<float>(i), -0.05f};
            particle.size = 0.15f;
            particle.color = Color(1, 0.5f, 0, 0.6f);
            list.commands.push_back(particle);
        }
        return list;
    };
    auto with = [](auto change) {
        Look look;
        change(look);
        return look;
    };
    enum class Drawn { Whole, Part, Nothing };
    struct Step {
        const char* what;
        Look look;
        Drawn drawn;
        bool forgetFirst = false;  // the screen is forgotten before the frame
        int fromBottom = -1;       // commands copied from the still bottom, if checked
    };
    struct Run {
        const char* what;
        std::vector<Step> steps;
    };
    std::vector<Run> runs{
        // The wall, the cells and a text lie below the breathing sprite: they become the bottom.
        {"a sprite breathes among still ones",
         {{"the first frame", Look{}, Drawn::Whole, false, 0},
          {"a breath", with([](Look& l) { l.breath = 1.03f; }), Drawn::Part, false, 6},
          {"a breath back", with([](Look& l) { l.breath = 0.97f; }), Drawn::Part, false, 6},
          {"the same breath again", with([](Look& l) { l.breath = 0.97f; }), Drawn::Nothing, false, 6},
          {"the same, the screen forgotten", with([](Look& l) { l.breath = 0.97f; }), Drawn::Whole, true, 0},
          {"a breath after it", with([](Look& l) { l.breath = 1.05f; }), Drawn::Part, false, 6}}},
        {"the setting or the bottom changes",
         {{"the first frame", Look{}, Drawn::Whole},
          {"the bottom dims", with([&](Look& l) { l.wallTint = dimmed; }), Drawn::Whole},
          {"a breath over it", with([&](Look& l) { l.wallTint = dimmed, l.breath = 1.04f; }), Drawn::Part},
          {"the camera moves", with([&](Look& l) { l.wallTint = dimmed, l.breath = 1.04f, l.cameraX = 0.13f; }), Drawn::Whole},
          {"a breath where it stopped", with([&](Look& l) { l.wallTint = dimmed, l.cameraX = 0.13f; }), Drawn::Part},
          {"the bottom is plain again", with([&](Look& l) { l.wallTint = plain, l.cameraX = 0.13f; }), Drawn::Whole}}},
        {"things turn, mirror and move",
         {{"the first frame", Look{}, Drawn::Whole},
          {"a turn", with([](Look& l) { l.turn = 45; }), Drawn::Part},
          {"a turn the other way, mirrored", with([](Look& l) { l.turn = -200, l.mirrored = true; }), Drawn::Part},
          {"the plate goes far", with([](Look& l) { l.plate = {-0.7f, -0.6f}; }), Drawn::Part},
          {"the plate half off the output", with([](Look& l) { l.plate = {0.97f, -0.95f}; }), Drawn::Part},
          {"the plate and the line move", with([](Look& l) { l.plate = {-0.2f, 0.5f}, l.lineEnd = -0.7f; }), Drawn::Part},
          {"the number grows longer", with([](Look& l) { l.plate = {-0.2f, 0.5f}, l.lineEnd = -0.7f, l.label = "1234"; }), Drawn::Part}}},
        // Without the wall, what lies below covers too little to be kept: the background is
        // filled in under the changes.
        {"no bottom worth keeping",
         {{"the first frame", with([](Look& l) { l.wall = false; }), Drawn::Whole, false, 0},
          {"a breath", with([](Look& l) { l.wall = false, l.breath = 1.03f; }), Drawn::Part, false, 0},
          {"a turn and more particles", with([](Look& l) { l.wall = false, l.turn = 30, l.particles = 2; }), Drawn::Part, false, 0}}},
        {"commands come and go",
         {{"the first frame", Look{}, Drawn::Whole},
          {"more particles", with([](Look& l) { l.particles = 3; }), Drawn::Part},
          {"particles and a breath", with([](Look& l) { l.particles = 2, l.breath = 1.02f; }), Drawn::Part},
          {"no particle", with([](Look& l) { l.particles = 0, l.breath = 1.02f; }), Drawn::Part},
          {"one again, far from the breath", with([](Look& l) { l.particles = 1, l.plate = {-0.8f, -0.9f}; }), Drawn::Part}}},
    };
    // Then only the top of the frame moves, long enough for the bottom to grow under it.
    Run growing{"the bottom grows under a moving top", {{"the first frame", Look{}, Drawn::Whole, false, 0},
                                                         {"a breath", with([](Look& l) { l.breath = 1.03f; }), Drawn::Part, false, 6}}};
    for (int i = 1; i <= SdlRenderer::kFramesBeforeTheBottomGrows; ++i) {
        const bool grown = i == SdlRenderer::kFramesBeforeTheBottomGrows;
        growing.steps.push_back({grown ? "the bottom has grown" : "the line moves",
                                 with([i](Look& l) { l.breath = 1.03f, l.lineEnd = -0.6f + 0.02f * static_cast<float>(1 + i % 3); }),
                                 Drawn::Part, false, grown ? 9 : 6});
    }
    runs.push_back(growing);

    for (const Run& run : runs) {
        SdlRenderer drawer(renderer, outputFormat);
        for (size_t n = 0; n < run.steps.size(); ++n) {
            const Step& step = run.steps[n];
            SCOPED_TRACE(std::string(run.what) + ", frame " + std::to_string(n) + ": " + step.what);
            RenderList list = frame(step.look);
            if (step.forgetFirst) drawer.ForgetScreen();
            drawer.Render(list);
            SDL_RenderFlush(renderer);
            const Drawn drawn = drawer.drewWhole()            ? Drawn::Whole
                                : drawer.commandsDrawn() == 0 ? Drawn::Nothing
                                                              : Drawn::Part;
            EXPECT_EQ(drawn, step.drawn) << drawer.commandsDrawn() << " of " << list.commands.size() << " drawn";
            if (step.fromBottom >= 0) {
                EXPECT_EQ(drawer.commandsFromBottom(), static_cast<size_t>(step.fromBottom));
            }
            const std::vector<Uint8> shown = output(), alone = drawnAlone(list);
            ASSERT_EQ(shown.size(), alone.size());
            ASSERT_EQ(shown.size(), size_t{kSide} * kSide * 4);
            int differing = 0;
            for (size_t row = 0; row < kSide; ++row)
                differing += std::memcmp(shown.data() + row * kSide * 4, alone.data() + row * kSide * 4, kSide * 4) != 0;
            EXPECT_EQ(differing, 0) << "rows that differ from the frame drawn alone";

        }
    }
}

std::vector<Uint8> PixelsOf(const SDL_Surface* surface) {
    std::vector<Uint8> pixels;
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        pixels.insert(pixels.end(), row, row + surface->w * 4);
    }
    return pixels;
}
}  // namespace

// On a surface, with the software renderer the tests and screenshots draw with.
TEST(SdlRenderer, FramesRedrawnWhereTheyChangedAreTheFramesDrawnWhole) {
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(surface);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_TRUE(software) << SDL_GetError();
    ExpectRedrawnFramesAreFramesDrawnAlone(
        software, surface->format->format, [&] { return PixelsOf(surface.get()); },
        [](const RenderList& list) {
            SdlSurfacePtr alone = RenderToSurface(list, kSide, kSide);
            return alone ? PixelsOf(alone.get()) : std::vector<Uint8>{};
        });
    SDL_DestroyRenderer(software);
}

// In a window, with the renderer the game draws with (OpenGL under Xvfb), against each frame drawn
// alone by a renderer of its own. Both draw into a kept picture: OpenGL turns a texture it draws
// into upside down, so an edge that falls exactly between two pixels may land on the other one
// than in the window itself. The test runs itself again under Xvfb, whatever display this one has,
// so that it always meets the same OpenGL; the driver's own leaks are not the game's.
TEST(SdlRendererInAWindow, FramesRedrawnWhereTheyChangedAreTheFramesDrawnWhole) {
    if (!std::getenv("GLOAMVAT_UNDER_XVFB")) {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) SKIP_OR_FAIL_WITHOUT_TOOL("xvfb-run (package xvfb)");
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string command = "GLOAMVAT_UNDER_XVFB=1 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" + self +
                                    "' --gtest_filter='SdlRendererInAWindow.*' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << "failed under Xvfb: " << command << " (run it without '> /dev/null' to see why)";
        return;
    }
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << "no display even under Xvfb: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("redraw", 0, 0, kSide, kSide, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    ASSERT_TRUE(renderer) << SDL_GetError();
    auto read = [renderer] {
        std::vector<Uint8> pixels(size_t{kSide} * kSide * 4);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kSide * 4), 0) << SDL_GetError();
        // A window is opaque, whatever its back buffer says about alpha.
        for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        return pixels;
    };
    ExpectRedrawnFramesAreFramesDrawnAlone(renderer, SDL_GetWindowPixelFormat(window), read, [&](const RenderList& list) {
        SdlRenderer alone(renderer, SDL_GetWindowPixelFormat(window));
        alone.Render(list);
        return read();
    });
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
