/*
 * Draws text through SDL_ttf as one texture per line, and measures line widths with the same
 * faces. Drawing, bounds and preloading all go through BlockFor, which derives a point size from
 * the on-screen height and lets Rasterise find the text in a most-recently-used list or render it.
 * Faces are addressed by index into faces_ and opened on first need. Open faces, per-index choices
 * and textures all belong to the current font set, so UseFonts discards them together when another
 * set comes in.
 */
#include "platform/sdl/SdlText.h"

#include <cmath>
#include <filesystem>

#include "engine/Log.h"

namespace {
constexpr const char* kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kNotoSansBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The code points of a UTF-8 text; false if it is not valid UTF-8.
bool DecodeUtf8(const std::string& text, std::vector<Uint32>& out) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes, or -1 for a byte that
        // cannot start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // The negative case is tested first, because adding -1 to the unsigned index would wrap.
        if (extra < 0 || i + extra >= text.size()) return false;
        // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1, C3 & 1F gives 3, and
        // the loop makes 3 * 64 + 29 hex, which is E9 (é).
        Uint32 code = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(code);
        i += extra + 1;
    }
    return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
    // Starting with one line means even an empty text yields a row, and "a\n" yields two, the
    // second blank. ForEachLine relies on there being at least one.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back() += c;
        }
    }
    return lines;
}
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
    // TTF_Init counts its callers, so every text drawer starts and stops its own use.
    ttfStarted_ = TTF_Init() == 0;
    // The object stays usable after a failed start: Open then returns null for every face, so
    // nothing is drawn and widths are estimates.
    if (!ttfStarted_) Log::Write(std::string("WARNING! the font library did not start: ") + TTF_GetError());
    TextMeasure::Install(this);
}

SdlText::~SdlText() {
    // Fonts have to be closed before TTF_Quit, and the textures are destroyed by hand, so the
    // renderer must still exist here.
    TextMeasure::Uninstall(this);
    DropTextures();
    CloseFonts();
    if (ttfStarted_) TTF_Quit();
}

const std::shared_ptr<const TextFonts>& SdlText::Default() {
    // Built once and shared, so UseFonts sees the same pointer each time a frame brings no set and
    // keeps its cache.
    static const std::shared_ptr<const TextFonts> fonts = [] {
        auto set = std::make_shared<TextFonts>();
        // The outer position is the font index, and each inner list is in order of preference. The
        // number beside a path is the face within that file, which matters for .ttc collections.
        set->fonts = {{{kNotoSans, 0}, {kDejaVuSans, 0}, {kMicroHei, 0}},
                      {{kDejaVuMono, 0}, {kMicroHei, 1}},
                      {{kNotoSansBold, 0}, {kDejaVuBold, 0}, {kNotoSans, 0}, {kDejaVuSans, 0}}};
        set->fallbacks = {{kNotoCjk, 0}, {kMicroHei, 0}, {kDejaVuSans, 0}};
        return std::shared_ptr<const TextFonts>(std::move(set));
    }();
    return fonts;
}

void SdlText::CloseFonts() {
    for (Face& face : faces_)
        if (face.font) TTF_CloseFont(face.font);
    faces_.clear();
    roleFaces_.clear();
    fallbackFaces_.clear();
    fallbacksOpened_ = false;
}

void SdlText::UseFonts(const std::shared_ptr<const TextFonts>& fonts) {
    const std::shared_ptr<const TextFonts>& wanted = fonts ? fonts : Default();
    // Sets are compared by pointer, not content: an equal set in a new object still reopens the
    // fonts and empties the cache.
    if (wanted == fonts_) return;
    DropTextures();  // the cache is keyed by font index, which now means other files
    CloseFonts();
    fonts_ = wanted;
    // -2 marks an index as not looked for yet; RoleFace replaces it with a face or -1.
    roleFaces_.assign(fonts_->fonts.size(), -2);
}

int SdlText::FaceOf(const FontFile& file) {
    // A file listed under several indexes or as a fallback shares one entry, and so one open font.
    // Callers keep the index rather than a reference, since push_back may move the entries.
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].file == file) return static_cast<int>(i);
    faces_.push_back(Face{file});
    return static_cast<int>(faces_.size()) - 1;
}

TTF_Font* SdlText::Open(int index) {
    Face& face = faces_[static_cast<size_t>(index)];
    if (face.tried) return face.font;
    // Set before the attempt, so a failure is remembered too and is neither retried nor logged
    // again. A file that is absent gives null without a log line.
    face.tried = true;
    std::error_code error;
    if (!ttfStarted_ || !std::filesystem::is_regular_file(face.file.path, error)) return nullptr;
    constexpr int kOpeningPointSize = 16;
    face.font = TTF_OpenFontIndex(face.file.path.c_str(), kOpeningPointSize, face.file.face);
    face.pointSize = kOpeningPointSize;
    if (!face.font)
        Log::Write("WARNING! the font " + face.file.path + " (face " + std::to_string(face.file.face) +
                   ") did not open: " + TTF_GetError());
    return face.font;
}

// The face a font index draws with: the first of its files that opens.
int SdlText::RoleFace(int fontIndex) {
    if (!fonts_) UseFonts(nullptr);
    if (fontIndex < 0 || fontIndex >= static_cast<int>(roleFaces_.size())) fontIndex = 0;
    if (roleFaces_.empty()) return -1;
    // This reference survives the recursive call below, because only UseFonts and CloseFonts
    // resize roleFaces_ and the set is already in place.
    int& chosen = roleFaces_[static_cast<size_t>(fontIndex)];
    if (chosen != -2) return chosen;
    chosen = -1;
    for (const FontFile& file : fonts_->fonts[static_cast<size_t>(fontIndex)]) {
        int face = FaceOf(file);
        if (Open(face)) {
            chosen = face;
            break;
        }
    }
    // An index with no usable file borrows font 0's face. Index 0 never recurses, so this goes one
    // level deep, and the stored result keeps the warning to once per set.
    if (chosen < 0 && fontIndex != 0) chosen = RoleFace(0);
    if (chosen < 0 && fontIndex == 0) {
        std::string tried;
        for (const FontFile& file : fonts_->fonts.empty() ? std::vector<FontFile>{} : fonts_->fonts[0])
            tried += (tried.empty() ? "" : ", ") + file.path;
        Log::Write("WARNING! no font found (install fonts-noto-core; looked for " + (tried.empty() ? "nothing" : tried) +
                   "); texts are not drawn");
    }
    return chosen;
}

float SdlText::LineWidthInLineHeights(const std::string& line, int fontIndex, const std::shared_ptr<const TextFonts>& fonts) {
    // The scene's set is the one the next frame draws with, so switching to it here costs nothing.
    UseFonts(fonts);
    int face = ChooseFace(fontIndex, line);
    TTF_Font* font = face >= 0 ? Font(face, kMeasurePointSize) : nullptr;
    int width = 0, height = 0;
    // Without a usable face, or for an empty line, the estimate stands in so that layouts still
    // get a width.
    if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0)
        return TextMeasure::EstimateInLineHeights(line);
    // The size stands for one line height: 250 pixels at size 100 is 2.5 line heights.
    return static_cast<float>(width) / static_cast<float>(kMeasurePointSize);
}

bool SdlText::hasFont() { return RoleFace(0) >= 0; }

std::string SdlText::FontOf(int fontIndex) {
    int face = RoleFace(fontIndex);
    if (face < 0) return "";
    const FontFile& file = faces_[static_cast<size_t>(face)].file;
    return file.path + "#" + std::to_string(file.face);
}

void SdlText::Free(Block& block) {
    for (auto& line : block.lines)
        if (line.texture) SDL_DestroyTexture(line.texture);
    block.lines.clear();
}

void SdlText::DropTextures() {
    for (auto& block : entries_) Free(block);
    entries_.clear();
    // The index holds iterators into the list, so the two must be emptied together, with the pixel
    // total back at zero.
    index_.clear();
    pixels_ = 0;
}

bool SdlText::Covers(int face, const std::vector<Uint32>& codes) {
    TTF_Font* font = Open(face);
    if (!font) return false;
    for (Uint32 code : codes) {
        // Line breaks are removed by SplitLines before rendering, so a font need not have glyphs
        // for them.
        if (code == '\n' || code == '\r') continue;
        if (!TTF_GlyphIsProvided32(font, code)) return false;
    }
    return true;
}

int SdlText::ChooseFace(int fontIndex, const std::string& text) {
    int own = RoleFace(fontIndex);
    if (own < 0) return own;
    // No fallback chain in SDL_ttf: a text its font cannot show whole is drawn whole in the first
    // font that can, main font first.
    std::vector<Uint32> codes;
    // Text that does not decode stays with its own font, as there are no code points to look up
    // elsewhere.
    if (!DecodeUtf8(text, codes) || Covers(own, codes)) return own;
    int main = RoleFace(0);
    if (main >= 0 && main != own && Covers(main, codes)) return main;
    if (!fallbacksOpened_) {
        fallbacksOpened_ = true;
        // Fallbacks are only registered here; Covers opens each one when its turn comes, and one
        // that does not open covers nothing.
        for (const FontFile& file : fonts_->fallbacks) fallbackFaces_.push_back(FaceOf(file));
    }
    for (int face : fallbackFaces_)
        if (face != own && face != main && Covers(face, codes)) return face;
    // No single font has every character, so the text's own font draws what it can.
    return own;
}

TTF_Font* SdlText::Font(int index, int pointSize) {
    TTF_Font* font = Open(index);
    if (!font) return nullptr;
    // Setting a size empties the font's glyph cache, so a size already set is not set again:
    // measuring labels one after another then costs no glyph rendered anew.
    Face& face = faces_[static_cast<size_t>(index)];
    if (face.pointSize != pointSize) {
        // On failure the recorded size is left alone, so the next call tries to set it again.
        if (TTF_SetFontSize(font, pointSize) != 0) return nullptr;
        face.pointSize = pointSize;
    }
    return font;
}

// Sizes are rounded to about 3% steps, so a text that grows and shrinks in an animation is
// rasterised a handful of times, not once a frame; the small rest is made up by scaling.
int SdlText::PointSizeFor(float pixelHeight) {
    int size = static_cast<int>(std::lround(pixelHeight));
    // Below 64 the step is 1 and each whole size is kept. At 100 the step is 3 and the result is
    // 99; at 150 the step is 4 and the result is 152.
    int step = size / 32 > 1 ? size / 32 : 1;
    size = (size + step / 2) / step * step;
    if (size < 4) size = 4;
    if (size > kMaxPointSize) size = kMaxPointSize;
    return size;
}

const SdlText::Block* SdlText::Rasterise(int fontIndex, int pointSize, const std::string& text) {
    // The text comes last, after two numbers, so colons inside it cannot make two keys alike.
    // Colour is left out because it is applied when drawing.
    std::string key = std::to_string(fontIndex) + ':' + std::to_string(pointSize) + ':' + text;
    if (auto found = index_.find(key); found != index_.end()) {
        // Splicing moves the node without invalidating its iterator, so the index needs no update.
        entries_.splice(entries_.begin(), entries_, found->second);
        return &entries_.front();
    }
    // Which font can show the text is worked out once, when it is first rasterised.
    int face = ChooseFace(fontIndex, text);
    if (face < 0) return nullptr;
    TTF_Font* font = Font(face, pointSize);
    if (!font) return nullptr;
    Block block;
    block.key = key;
    block.lineSkip = TTF_FontLineSkip(font);
    block.fontHeight = TTF_FontHeight(font);
    // The tint multiplies the texture's colour, so white glyphs can take on any colour.
    const SDL_Color white{255, 255, 255, 255};
    for (const auto& row : SplitLines(text)) {
        Line line;
        // A blank row gets no texture but is still added to the block, so the rows after it keep
        // their vertical place.
        SDL_Surface* surface = row.empty() ? nullptr : TTF_RenderUTF8_Blended(font, row.c_str(), white);
        if (surface) {
            line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            line.width = surface->w;
            line.height = surface->h;
            SDL_FreeSurface(surface);
            if (line.texture) {
                SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
                block.pixels += static_cast<size_t>(line.width) * static_cast<size_t>(line.height);
            } else {
                line.width = line.height = 0;
            }
        }
        if (line.width > block.width) block.width = line.width;
        block.lines.push_back(line);
    }
    pixels_ += block.pixels;
    entries_.push_front(std::move(block));
    index_[key] = entries_.begin();
    Evict();
    // The pointer holds only until this entry is evicted or dropped, so use it before rasterising
    // another text.
    return &entries_.front();
}

void SdlText::Evict() {
    // The newest entry always stays: it is about to be drawn.
    while (entries_.size() > 1 && (entries_.size() > kMaxCachedTexts || pixels_ > kMaxCachedPixels)) {
        Block& oldest = entries_.back();
        pixels_ -= oldest.pixels;
        // The key lives in the list node, so the index entry is erased before the node goes. Block
        // has no destructor to release its textures, hence the call to Free.
        index_.erase(oldest.key);
        Free(oldest);
        entries_.pop_back();
    }
}

const SdlText::Block* SdlText::BlockFor(const DrawCommand& command, const SdlView& view, int& pointSize) {
    if (command.text.empty()) return nullptr;
    float sx = std::fabs(command.scale.x), sy = std::fabs(command.scale.y);
    float pixelHeight = command.lineHeight * sy * view.pixelsPerUnit;
    // The negated comparisons also reject NaN. Passing this test means both scales are non-zero,
    // which ForEachLine needs when it divides by sy.
    if (!(pixelHeight >= 1.0f) || !(sx > 0) || !std::isfinite(pixelHeight)) return nullptr;
    pointSize = PointSizeFor(pixelHeight);
    return Rasterise(command.fontIndex, pointSize, command.text);
}

void SdlText::Prepare(const DrawCommand& command, const SdlView& view) {
    int pointSize = 0;
    // The block lands in the cache under the key Draw will look up, so the result itself can be
    // ignored.
    BlockFor(command, view, pointSize);
}

template <class EachLine>
void SdlText::ForEachLine(const DrawCommand& command, const SdlView& view, EachLine&& each) {
    int pointSize = 0;
    const Block* block = BlockFor(command, view, pointSize);
    if (!block) return;
    float sx = std::fabs(command.scale.x), sy = std::fabs(command.scale.y);
    float pixelHeight = command.lineHeight * sy * view.pixelsPerUnit;

    // Makes up what size rounding left over: 100 pixels wanted from size 99 is a factor of about
    // 1.01. The horizontal factor adds the command's own stretch, so scale (2, 1) doubles the
    // width only.
    float vertical = pixelHeight / static_cast<float>(pointSize);
    float horizontal = vertical * sx / sy;
    float step = static_cast<float>(block->lineSkip) * command.lineSpacing;
    float blockWidth = static_cast<float>(block->width);
    // The last line counts with its full font height rather than a step: three lines with a step
    // of 30 and a font height of 28 make 88.
    float blockHeight =
        step * static_cast<float>(block->lines.size() - 1) + static_cast<float>(block->fontHeight);
    // Anchors are numbered row by row in threes: 5 gives column 2 and row 1, so anchorX is 1 and
    // anchorY is 0.5.
    int anchor = static_cast<int>(command.anchor);
    float anchorX = (anchor % 3) * 0.5f;  // Left, Center, Right
    float anchorY = (anchor / 3) * 0.5f;  // Upper, Middle, Lower

    SDL_FPoint at = view.ToPixels(command.position);
    // The anchor lies on or inside the block, so the block's diagonal bounds it at any rotation.
    // This test follows BlockFor, so text outside the output is still rasterised and cached.
    float reach = std::hypot(blockWidth * horizontal, blockHeight * vertical);
    if (!view.Touches(at, reach)) return;
    bool flipH = command.scale.x < 0, flipV = command.scale.y < 0;
    int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);

    for (size_t i = 0; i < block->lines.size(); ++i) {
        const Line& line = block->lines[i];
        if (!line.texture) continue;
        float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
        // Alignment places a line within the widest one, independently of the anchor: a 120 pixel
        // line in a 200 pixel block starts at 0, 40 or 80.
        float alignX = command.alignment == TextAlignment::Left     ? 0.0f
                       : command.alignment == TextAlignment::Center ? (blockWidth - w) * 0.5f
                                                                    : blockWidth - w;
        // The line's top-left in block pixels, relative to the anchor point.
        float bx = alignX - anchorX * blockWidth;
        float by = step * static_cast<float>(i) - anchorY * blockHeight;
        // A negative scale mirrors the line's box about the anchor: with bx 10, w 40 and factor 1,
        // it spans at.x - 50 to at.x - 10. The flip flag then mirrors the glyphs inside that box.
        SDL_FRect dst{flipH ? at.x - (bx + w) * horizontal : at.x + bx * horizontal,
                      flipV ? at.y - (by + h) * vertical : at.y + by * vertical, w * horizontal,
                      h * vertical};
        // SDL takes the pivot relative to the rectangle's corner. This is the anchor point for
        // every line, so the block turns as one piece.
        SDL_FPoint centre{at.x - dst.x, at.y - dst.y};
        each(line, dst, centre, static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlText::Draw(const DrawCommand& command, const SdlView& view) {
    Uint8 r = ToColorByte(command.color.r), g = ToColorByte(command.color.g),
          b = ToColorByte(command.color.b);
    Uint8 a = ToColorByte(command.color.a);
    ForEachLine(command, view, [&](const Line& line, const SDL_FRect& dst, const SDL_FPoint& centre, SDL_RendererFlip flip) {
        // Tint and alpha are set on each draw, because commands of different colours can share one
        // cached texture.
        SDL_SetTextureColorMod(line.texture, r, g, b);
        SDL_SetTextureAlphaMod(line.texture, a);
        // SDL turns clockwise for positive angles, so the minus makes positive rotations
        // counterclockwise.
        SDL_RenderCopyExF(renderer_, line.texture, nullptr, &dst, -command.rotationDegrees, &centre, flip);
    });
}

SDL_Rect SdlText::Reach(const DrawCommand& command, const SdlView& view, bool& scaledStraight) {
    SDL_Rect reach{0, 0, 0, 0};
    scaledStraight = false;
    ForEachLine(command, view, [&](const Line& text, const SDL_FRect& dst, const SDL_FPoint& centre, SDL_RendererFlip flip) {
        // One such line is enough to set the flag, and the angle and flip must match those Draw
        // passes.
        scaledStraight = scaledStraight || SoftwareScalesStraight(text.width, text.height, dst, -command.rotationDegrees, flip);
        SDL_Rect line = PixelsTouched(dst, -command.rotationDegrees, centre);
        // The first line replaces the empty start value, so the origin never gets pulled into the
        // union.
        if (SDL_RectEmpty(&reach)) reach = line;
        else SDL_UnionRect(&reach, &line, &reach);
    });
    return reach;
}
