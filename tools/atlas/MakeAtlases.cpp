// Builds the game's texture atlases from the icon set and assets/Icons/IconChoices.txt: one
// picture for every item type (its family's icon, tinted along the family's stages, with pips
// and a halo for the stage and a small mark for a family's special members), the characters,
// the powers, each dungeon's tiles and the menu pictures. Writes PNG pages and the list
// Atlases/atlas.txt that the game reads. Run by the build; it fails loudly on anything missing,
// so that no item goes without a picture.
//
//   gloamvat-atlas --icons icons.json --choices IconChoices.txt --out FOLDER
//                  [--with-menu PATH,PATH...] [--app-icons FOLDER]
// --with-menu puts those pictures on the menu's pages (the page build starts with only those);
// --app-icons also draws the game's icon for a phone's home screen, at 192 and 512 pixels.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Canvas.h"
#include "IconSet.h"

namespace {
const char* const kItemNames[] = {
#define ITEM_TYPE(name) #name,
#include "game/core/ItemTypeList.inc"
#undef ITEM_TYPE
};

const Rgba kRim = Rgba::Hex("1c161e");

struct Family {
    // `name` is matched against the start of item names, and `icon` is looked up in the icon set.
    std::string name, icon;
    Rgba colour;
    // Puts the pivot in the middle of the picture instead of near its bottom.
    bool centred = false;
};
struct Mark {
    // `word` may stand anywhere in an item's name.
    std::string word, icon;
    Rgba colour;
};
struct Picture {
    std::string path, style, icon, icon2;
    Rgba colour;
    // The scale the game draws this picture at, against its siblings' (pixels per unit follow it,
    // so the picture looks as large as they do).
    float drawnAt = 1;
};
struct Level {
    // Becomes part of the folder name in the tiles' paths.
    int id = 0;
    std::string emblem;
    Rgba colour;
};
struct Choices {
    // The lists keep the order of the file, and for marks that order decides which one wins.
    std::vector<Family> families;
    std::vector<Mark> marks;
    std::vector<Picture> pictures;
    std::vector<Level> levels;
};

// A finished picture waiting for its place in an atlas.
struct Cell {
    // `path` is the name written to atlas.txt; cells with the same `sheet` share pages.
    std::string path, sheet;
    Canvas canvas;
    float pixelsPerUnit;
    // Fractions of the picture's size, the vertical one counted from the bottom: 0.175 of 128
    // pixels is about 22 pixels up.
    float pivotX, pivotY;
    // Set by Pack and read by Write.
    int x = 0, y = 0, page = 0;
};

// Ends the program with exit code 1, so callers carry on without handling the failed case.
[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "gloamvat-atlas: %s\n", why.c_str());
    std::exit(1);
}

Choices ReadChoices(const std::string& file) {
    std::ifstream in(file);
    if (!in) Fail("cannot read " + file);
    Choices choices;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == '#') continue;
        std::string a, b, c, d, e;
        words >> a >> b >> c >> d >> e;
        auto where = [&] { return file + ":" + std::to_string(number); };
        if (kind == "family" && !c.empty()) {
            choices.families.push_back({a, b, Rgba::Hex(c), d == "centred"});
        } else if (kind == "mark" && !c.empty()) {
            choices.marks.push_back({a, b, Rgba::Hex(c)});
        } else if (kind == "picture" && !d.empty()) {
            Picture picture{a, b, c, e == "drawn-at" ? "" : e, Rgba::Hex(d)};
            std::string scale;
            if (e == "drawn-at" || (words >> scale && scale == "drawn-at")) {
                if (!(words >> picture.drawnAt) || picture.drawnAt <= 0) Fail(where() + ": drawn-at needs a scale above 0");
            }
            choices.pictures.push_back(picture);
        } else if (kind == "level" && !c.empty()) {
            choices.levels.push_back({std::stoi(a), b, Rgba::Hex(c)});
        } else {
            Fail(where() + ": cannot read \"" + line + "\"");
        }
    }
    return choices;
}

// Rasterises icons and tints them onto canvases. One Painter serves the whole run, so an icon used
// at the same size by many pictures is rasterised once. It keeps a reference to the icon set,
// which must be loaded beforehand and outlive it.
class Painter {
public:
    explicit Painter(const IconSet& icons) : icons_(icons) {}

    const Mask& IconMask(const std::string& name, int size) {
        // The size is part of the key because a mask is rasterised for one size, not scaled.
        std::string key = name + "@" + std::to_string(size);
        auto found = masks_.find(key);
        if (found != masks_.end()) return found->second;
        auto svg = icons_.Svg(name);
        if (!svg) Fail("the icon set has no icon \"" + name + "\"");
        // The stream reads straight from the string's memory, so `svg` has to live until the icon
        // is loaded.
        SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
        SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
        // The SVG loader leaves the stream open, so it is closed here whether or not loading
        // worked.
        if (rw) SDL_RWclose(rw);
        if (!raw) Fail("cannot rasterise \"" + name + "\": " + SDL_GetError());
        // RGBA32 means the bytes r, g, b, a in that order on any machine, which makes row[x * 4 +
        // 3] below the alpha.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!rgba) Fail("cannot convert \"" + name + "\": " + SDL_GetError());
        Mask mask;
        mask.width = rgba->w;
        mask.height = rgba->h;
        mask.alpha.resize(static_cast<size_t>(mask.width * mask.height));
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are found by pitch, which can be larger than four bytes times the width.
            const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            // Only the alpha is kept; the colour comes from the tint in DrawMask.
            for (int x = 0; x < rgba->w; ++x) mask.alpha[static_cast<size_t>(y * mask.width + x)] = row[x * 4 + 3] / 255.0f;
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        // Map elements stay where they are when others are added, so references handed out earlier
        // remain valid.
        return masks_.emplace(key, std::move(mask)).first->second;
    }

    // The icon centred at (cx, cy), `size` pixels across, shaded from lighter at the top.
    void Icon(Canvas& canvas, const std::string& name, float cx, float cy, int size, Rgba colour, float opacity = 1) {
        const Mask& mask = IconMask(name, size);
        // From centre to top-left corner: size 94 centred at 64 starts at pixel 17.
        canvas.DrawMask(mask, static_cast<int>(std::lround(cx - size / 2.0f)), static_cast<int>(std::lround(cy - size / 2.0f)),
                        colour.Lighter(0.25f), colour.Darker(0.2f), opacity);
    }

private:
    const IconSet& icons_;
    std::map<std::string, Mask> masks_;
};

// ---- items ----

bool AllDigits(const std::string& text) {
    // An empty text is not a number. The cast is needed because isdigit is undefined for negative
    // char values.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The family's own name, or its name and a stage; otherwise the longest family name the item's
// name begins with (SwordCat is a sword with a cat's mark).
const Family* FamilyOf(const Choices& choices, const std::string& name) {
    // An exact or numbered match returns at once, whatever the order of families. With families
    // Axe and AxeFire, AxeFire2 first notes Axe as a candidate, then returns AxeFire; AxeFireBig
    // has no such match and ends with AxeFire as the longer prefix. Null means no family fits, and
    // main reports it.
    const Family* best = nullptr;
    for (const Family& family : choices.families) {
        if (name.compare(0, family.name.size(), family.name) != 0) continue;
        std::string rest = name.substr(family.name.size());
        if (rest.empty() || AllDigits(rest)) return &family;
        if (!best || family.name.size() > best->name.size()) best = &family;
    }
    return best;
}

int StageOf(const std::string& name) {
    // This name has no digits at its end and would otherwise count as having no stage.
    if (name == "SkeletonCommon") return 1;
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // The digits at the end are the stage: Sword12 gives 12. Without any the result is 0, which
    // PaintItem draws with neither pips nor halo.
    return digits < name.size() ? std::stoi(name.substr(digits)) : 0;
}

const Mark* MarkOf(const Choices& choices, const std::string& name, const std::string& familyName) {
    // The first mark in file order wins. A word that is already part of the family's name does not
    // count, or every member of that family would carry the mark.
    for (const Mark& mark : choices.marks)
        if (name.find(mark.word) != std::string::npos && familyName.find(mark.word) == std::string::npos) return &mark;
    return nullptr;
}

// Four stages to a tier: the tier gives the halo's and the pips' colour, the pips count within it.
Rgba TierColour(int tier) {
    static const char* const tiers[] = {"c98a4b", "d4dbe6", "ffcc33", "b57bff", "ff4d6a"};
    // The clamp keeps stages past 20 in the last colour: stage 21 is tier 5 and uses entry 4.
    return Rgba::Hex(tiers[std::clamp(tier, 0, 4)]);
}

constexpr int kItemPixels = 128;
constexpr float kItemPixelsPerUnit = 160;  // 0.8 units, as the item template expects

// Layers go on from the back: halo, icon, mark, rim, pips. Positions are fractions of the cell's
// size, and `centred` is passed back for the caller to choose the pivot.
Canvas PaintItem(Painter& painter, const Choices& choices, const std::string& name, const Family& family, bool& centred) {
    const float s = kItemPixels;
    Canvas canvas(kItemPixels, kItemPixels);
    int stage = StageOf(name);
    // Stages 1 to 4 are tier 0, 5 to 8 tier 1. The halo begins at stage 5, the first of tier 1.
    int tier = stage > 0 ? (stage - 1) / 4 : 0;
    if (stage > 4) canvas.Glow(s * 0.5f, s * 0.52f, s * 0.5f, TierColour(tier).WithAlpha(0.55f));
    // Later stages are deeper in colour.
    Rgba main = family.colour;
    // Runs from the lightened to the darkened colour: stage 1 gives 0, stage 10 gives 0.5, and
    // from stage 19 on it stays at 1.
    if (stage > 0) main = Rgba::Lerp(main.Lighter(0.18f), main.Darker(0.35f), std::min((stage - 1) / 18.0f, 1.0f));
    painter.Icon(canvas, family.icon, s * 0.5f, s * 0.53f, static_cast<int>(s * 0.74f), main);
    if (const Mark* mark = MarkOf(choices, name, family.name)) {
        canvas.Disc(s * 0.2f, s * 0.8f, s * 0.17f, mark->colour);
        painter.Icon(canvas, mark->icon, s * 0.2f, s * 0.8f, static_cast<int>(s * 0.24f), Rgba::Hex("fffaf0"));
    }
    // Comes after the mark so that icon and mark are rimmed together, and before the pips, which
    // bring their own dark diamond.
    canvas.Outline(3, kRim);
    if (stage > 0) {
        // Starts again in each tier: stage 4 has four pips, stage 5 has one.
        int pips = (stage - 1) % 4 + 1;
        Rgba colour = TierColour(tier);
        for (int p = 0; p < pips; ++p) {
            // Keeps the row centred: three pips sit at -1, 0 and 1 steps of about 17 pixels from
            // the middle.
            float x = s * 0.5f + (static_cast<float>(p) - (pips - 1) / 2.0f) * s * 0.13f;
            canvas.Diamond(x, s * 0.085f, s * 0.07f, kRim);
            canvas.Diamond(x, s * 0.085f, s * 0.047f, colour);
        }
    }
    centred = family.centred;
    return canvas;
}

// ---- other pictures ----

Canvas PaintPicture(Painter& painter, const Picture& picture, int size) {
    // All measures are fractions of `size`, so one layout serves both 64 and 128 pixels.
    const float s = static_cast<float>(size);
    Canvas canvas(size, size);
    Rgba c = picture.colour;
    if (picture.style == "portrait") {
        canvas.Disc(s / 2, s / 2, s * 0.47f, c.Darker(0.7f));
        canvas.Ring(s / 2, s / 2, s * 0.42f, s * 0.47f, c);
        painter.Icon(canvas, picture.icon, s / 2, s * 0.52f, static_cast<int>(s * 0.7f), c.Lighter(0.2f));
        canvas.Outline(2, kRim);
    } else if (picture.style == "power") {
        canvas.RoundRect(s * 0.04f, s * 0.04f, s * 0.96f, s * 0.96f, s * 0.2f, c.Darker(0.45f));
        canvas.RoundRect(s * 0.1f, s * 0.1f, s * 0.9f, s * 0.9f, s * 0.15f, Rgba::Hex("2a2430"));
        painter.Icon(canvas, picture.icon, s / 2, s / 2, static_cast<int>(s * 0.66f), c);
    } else if (picture.style == "ui" || picture.style == "badge" || picture.style == "overlay") {
        painter.Icon(canvas, picture.icon, s / 2, s / 2, static_cast<int>(s * (picture.style == "overlay" ? 0.8f : 0.84f)), c,
                     picture.style == "overlay" ? 0.85f : 1);
        // The second icon sits small at the lower right, drawn before Outline so that it shares
        // the rim.
        if (!picture.icon2.empty())
            painter.Icon(canvas, picture.icon2, s * 0.74f, s * 0.74f, static_cast<int>(s * 0.42f), Rgba::Hex("fffaf0"));
        // Overlays get no rim; the others get 3 pixels at size 128 and 2 at size 64.
        if (picture.style != "overlay") canvas.Outline(size >= 96 ? 3 : 2, kRim);
    } else {
        // A misspelt style in the choices file stops the build here.
        Fail("unknown picture style \"" + picture.style + "\" for " + picture.path);
    }
    return canvas;
}

constexpr int kTilePixels = 128;

// Paints an open tile's floor for BackgroundTile; any other kind is a raised block, with a padlock
// if locked and the level's emblem if not.
Canvas PaintTile(Painter& painter, const Level& level, const std::string& kind) {
    const float s = kTilePixels;
    Canvas canvas(kTilePixels, kTilePixels);
    Rgba base = level.colour;
    if (kind == "BackgroundTile") {
        canvas.RoundRect(s * 0.02f, s * 0.02f, s * 0.98f, s * 0.98f, s * 0.09f, base.Darker(0.45f));
        canvas.RoundRect(s * 0.07f, s * 0.07f, s * 0.93f, s * 0.93f, s * 0.07f, base.Darker(0.25f));
        painter.Icon(canvas, level.emblem, s / 2, s / 2, static_cast<int>(s * 0.6f), base.Darker(0.45f), 0.35f);
        return canvas;
    }
    bool locked = kind == "UndiscoveredTileLocked";
    Rgba block = locked ? base.Darker(0.35f) : base;
    canvas.RoundRect(s * 0.02f, s * 0.02f, s * 0.98f, s * 0.98f, s * 0.11f, block.Darker(0.45f));
    // Ends at 0.9 while the darker shape below it ends at 0.98, which leaves a strip of about 10
    // pixels showing as the block's lower side.
    canvas.RoundRect(s * 0.02f, s * 0.02f, s * 0.98f, s * 0.9f, s * 0.11f, block.Lighter(0.22f));
    canvas.RoundRect(s * 0.1f, s * 0.1f, s * 0.9f, s * 0.82f, s * 0.07f, block.Lighter(0.08f));
    // Four studs, the lower pair raised to 0.75 to stay on the lighter face.
    for (auto [x, y] : {std::pair{0.17f, 0.17f}, {0.83f, 0.17f}, {0.17f, 0.75f}, {0.83f, 0.75f}})
        canvas.Disc(s * x, s * y, s * 0.035f, block.Darker(0.4f));
    if (locked) {
        // The lock is rimmed on a canvas of its own: on the opaque tile Outline would find no
        // pixel less covered than its neighbours and draw no rim around it.
        Canvas lock(kTilePixels, kTilePixels);
        painter.Icon(lock, "padlock", s / 2, s * 0.46f, static_cast<int>(s * 0.56f), Rgba::Hex("f4b41b"));
        lock.Outline(3, kRim);
        canvas.Draw(lock, 0, 0);
    } else {
        painter.Icon(canvas, level.emblem, s / 2, s * 0.46f, static_cast<int>(s * 0.5f), block.Darker(0.3f), 0.8f);
    }
    return canvas;
}

// A chevron pointing up, red with a dark rim; the template turns copies of it to each side.
Canvas PaintLockArrow() {
    // The points stay at least 3 pixels from each side, which leaves room for the 2-pixel rim.
    Canvas canvas(64, 40);
    canvas.Polygon({{32, 3}, {61, 36}, {45, 36}, {32, 21}, {19, 36}, {3, 36}}, Rgba::Hex("e6463a"));
    canvas.Outline(2, kRim);
    return canvas;
}

// ---- packing and writing ----

// Shelves of cells in pages 1024 wide and at most 512 tall, two transparent pixels between cells
// so that smooth scaling never bleeds a neighbour in. Short pages keep a screen from decoding a
// whole sheet for the few pictures it shows, and the pages it needs decode side by side.
struct Page {
    std::string sheet;
    // `index` counts across all sheets and equals the page's position in the vector, which Write
    // uses to look it up from a cell. `height` is the part in use.
    int index = 0, height = 0;
};

std::vector<Page> Pack(std::vector<Cell>& cells) {
    // Counts on cells of at most 1020 by 508 pixels, what is left with a gap on both sides.
    constexpr int kWidth = 1024, kMaxHeight = 512, kGap = 2;
    std::vector<Page> pages;
    std::map<std::string, std::vector<Cell*>> bySheet;
    // Pointers into `cells`, through which the places are written back; the vector must not grow
    // meanwhile.
    for (Cell& cell : cells) bySheet[cell.sheet].push_back(&cell);
    for (auto& [sheet, list] : bySheet) {
        // Tall cells first, so that a shelf holds cells of similar height. Being stable, the sort
        // gives the same layout for the same input.
        std::stable_sort(list.begin(), list.end(), [](Cell* a, Cell* b) { return a->canvas.height() > b->canvas.height(); });
        int x = kGap, y = kGap, shelf = 0;
        // A sheet always starts on a new page, so no page mixes two sheets.
        pages.push_back({sheet, static_cast<int>(pages.size()), 0});
        for (Cell* cell : list) {
            int w = cell->canvas.width(), h = cell->canvas.height();
            // Cells 128 wide start at 2, 132, 262 and so on; the eighth would need 1042 pixels, so
            // seven fit on a shelf.
            if (x + w + kGap > kWidth) {
                x = kGap;
                y += shelf + kGap;
                shelf = 0;
            }
            // Shelves 128 tall start at 2, 132 and 262; a fourth would need 522 pixels, so a page
            // holds 21 such cells.
            if (y + h + kGap > kMaxHeight) {
                pages.push_back({sheet, static_cast<int>(pages.size()), 0});
                x = kGap, y = kGap, shelf = 0;
            }
            cell->x = x;
            cell->y = y;
            cell->page = pages.back().index;
            // Grows only as far as the lowest cell and its gap: one shelf of 128-pixel cells makes
            // a page 132 tall.
            pages.back().height = std::max(pages.back().height, y + h + kGap);
            x += w + kGap;
            shelf = std::max(shelf, h);
        }
    }
    return pages;
}

// Names both the file that is saved and the page given in the list, so the two agree.
std::string PageFile(const Page& page) { return page.sheet + "_" + std::to_string(page.index) + ".png"; }

void Write(const std::vector<Cell>& cells, const std::vector<Page>& pages, const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    // Pages of an earlier run go: a page name may now belong to another sheet.
    for (const auto& entry : std::filesystem::directory_iterator(out))
        if (entry.path().extension() == ".png") std::filesystem::remove(entry.path());
    for (const Page& page : pages) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, page.height, 32, SDL_PIXELFORMAT_RGBA8888);
        if (!surface) Fail(std::string("cannot make a page: ") + SDL_GetError());
        SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h));
        for (const Cell& cell : cells) {
            if (cell.page != page.index) continue;
            std::vector<uint32_t> packed = cell.canvas.Packed();
            for (int j = 0; j < cell.canvas.height(); ++j) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(surface->pixels) + (cell.y + j) * surface->pitch);
                std::copy_n(packed.begin() + j * cell.canvas.width(), cell.canvas.width(), row + cell.x);
            }
        }
        std::string file = (out / PageFile(page)).string();
        if (IMG_SavePNG(surface, file.c_str()) != 0) Fail("cannot write " + file + ": " + SDL_GetError());
        SDL_FreeSurface(surface);
    }
    // Written last and through a temporary name: a list always names pages that exist.
    std::filesystem::path list = out / "atlas.txt", temporary = out / "atlas.txt.new";
    {
        std::ofstream index(temporary);
        index << "# path\tpage\tx y width height pixelsPerUnit pivotX pivotY (made by gloamvat-atlas)\n";
        for (const Cell& cell : cells)
            index << cell.path << '\t' << PageFile(pages[static_cast<size_t>(cell.page)]) << '\t' << cell.x << ' ' << cell.y << ' '
                  << cell.canvas.width() << ' ' << cell.canvas.height() << ' ' << cell.pixelsPerUnit << ' ' << cell.pivotX << ' '
                  << cell.pivotY << '\n';
        if (!index) Fail("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, list);
}
// The game's icon: the knight's portrait on a dark plate that fills the square, so that a home
// screen's round or squircle mask never cuts the portrait.
void WriteAppIcons(Painter& painter, const Choices& choices, const std::filesystem::path& folder) {
    const Picture* knight = nullptr;
    for (const Picture& picture : choices.pictures)
        if (picture.path == "Textures/Items/Character_Knight_0") knight = &picture;
    if (!knight) Fail("the icon choices have no picture Textures/Items/Character_Knight_0 for the app icon");
    std::filesystem::create_directories(folder);
    for (int size : {192, 512}) {
        Canvas canvas(size, size);
        canvas.RoundRect(0, 0, static_cast<float>(size), static_cast<float>(size), 0, Rgba::Hex("1c161e"));
        int inner = size * 3 / 4;
        canvas.Draw(PaintPicture(painter, *knight, inner), (size - inner) / 2, (size - inner) / 2);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA8888);
        if (!surface) Fail(std::string("cannot make the app icon: ") + SDL_GetError());
        std::vector<uint32_t> packed = canvas.Packed();
        for (int y = 0; y < size; ++y)
            std::copy_n(packed.begin() + y * size, size,
                        reinterpret_cast<uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch));
        std::string file = (folder / ("icon-" + std::to_string(size) + ".png")).string();
        if (IMG_SavePNG(surface, file.c_str()) != 0) Fail("cannot write " + file + ": " + SDL_GetError());
        SDL_FreeSurface(surface);
    }
}
}  // namespace

int main(int argc, char** argv) {
    std::string iconsFile, choicesFile, outFolder, withMenu, appIconFolder;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--icons") iconsFile = argv[i + 1];
        else if (flag == "--choices") choicesFile = argv[i + 1];
        else if (flag == "--out") outFolder = argv[i + 1];
        else if (flag == "--with-menu") withMenu = "," + std::string(argv[i + 1]) + ",";
        else if (flag == "--app-icons") appIconFolder = argv[i + 1];
        else Fail("unknown option " + flag);
    }
    if (iconsFile.empty() || choicesFile.empty() || outFolder.empty())
        Fail("usage: gloamvat-atlas --icons icons.json --choices IconChoices.txt --out FOLDER [--with-menu PATH,...] "
             "[--app-icons FOLDER]");
    IconSet icons;
    std::string error;
    if (!icons.Load(iconsFile, error)) Fail(error + " (tools/setup installs the icon set)");
    Choices choices = ReadChoices(choicesFile);
    Painter painter(icons);
    std::vector<Cell> cells;

    std::vector<std::string> homeless;
    const int itemCount = static_cast<int>(sizeof(kItemNames) / sizeof(kItemNames[0]));
    for (int value = 1; value < itemCount; ++value) {
        std::string name = kItemNames[value];
        const Family* family = FamilyOf(choices, name);
        if (!family) {
            homeless.push_back(name);
            continue;
        }
        bool centred = false;
        Canvas canvas = PaintItem(painter, choices, name, *family, centred);
        // Standing pictures rest on a point a little above their bottom edge, where the item
        // template's breathing squashes them from; turning ones are centred.
        cells.push_back({"Textures/Items/" + name, "items" + std::to_string(value / 56), std::move(canvas), kItemPixelsPerUnit,
                         0.5f, centred ? 0.5f : 0.175f});
    }
    if (!homeless.empty()) {
        std::string list;
        for (const auto& name : homeless) list += " " + name;
        Fail("no family in the icon choices for:" + list);
    }
    for (const Picture& picture : choices.pictures) {
        bool badge = picture.style == "badge";
        bool overlay = picture.style == "overlay";
        int size = badge ? 64 : 128;
        float ppu = (badge ? 200 : (overlay ? kItemPixelsPerUnit : 128)) * picture.drawnAt;
        cells.push_back({picture.path, picture.style == "overlay" ? "tiles" : "menu", PaintPicture(painter, picture, size), ppu,
                         0.5f, overlay ? 0.175f : 0.5f});
    }
    for (const Level& level : choices.levels) {
        std::string folder = "Textures/Tiles/LevelID" + std::to_string(level.id) + "/";
        for (const char* kind : {"BackgroundTile", "UndiscoveredTile", "UndiscoveredTileLocked"})
            cells.push_back({folder + kind, "tiles", PaintTile(painter, level, kind), static_cast<float>(kTilePixels), 0.5f, 0.5f});
        cells.push_back({folder + "UndiscoveredTileLockUp", "tiles", PaintLockArrow(), 200, 0.5f, 0.5f});
    }
    if (!withMenu.empty())
        for (Cell& cell : cells)
            if (withMenu.find("," + cell.path + ",") != std::string::npos) cell.sheet = "menu";
    std::vector<Page> pages = Pack(cells);
    Write(cells, pages, outFolder);
    if (!appIconFolder.empty()) WriteAppIcons(painter, choices, appIconFolder);
    std::printf("gloamvat-atlas: %zu pictures on %zu pages in %s\n", cells.size(), pages.size(), outFolder.c_str());
    return 0;
}
