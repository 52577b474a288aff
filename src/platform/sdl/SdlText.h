#pragma once
// Text through SDL2_ttf. Each text is rasterised at the pixel size it has on screen (its line
// height times its scale), so it stays crisp at any pixel density, and kept as one texture per
// line in a bounded cache keyed by font, size and text; colour is applied as a tint.
//
// Which files the font indexes (TextMesh::fontIndex) stand for comes with each frame
// (RenderList::fonts, chosen by the game for the player's language); a frame without them uses
// Default(). Each index takes the first of its files that opens. A text with a character its
// font lacks is drawn with font 0 or the first fallback that has every character, so a
// language's name shows in its own script whatever the player's language.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/RenderList.h"
#include "engine/TextFonts.h"
#include "engine/TextMeasure.h"
#include "platform/sdl/SdlView.h"

// While it exists it is the game's text measure (TextMeasure::Get), so layouts that follow a
// text's width see the width it is drawn with.
class SdlText : public TextMeasure {
public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Draws with the fonts of the frame: a set other than the last one drawn with closes the
    // old fonts and forgets their textures.
    void UseFonts(const std::shared_ptr<const TextFonts>& fonts);
    void Draw(const DrawCommand& command, const SdlView& view);
    // The pixels Draw can touch (rasterising the text if need be); empty if it draws nothing.
    // `scaledStraight`: a line is a scaled copy for the software renderer (SoftwareScalesStraight).
    SDL_Rect Reach(const DrawCommand& command, const SdlView& view, bool& scaledStraight);
    // Rasterises the command's text as Draw would, without drawing it.
    void Prepare(const DrawCommand& command, const SdlView& view);
    // The renderer lost its textures (device reset): forget them.
    void DropTextures();

    // Measured with the face the text would be drawn in, at a large size so that hinting at small
    // sizes does not skew it.
    float LineWidthInLineHeights(const std::string& line, int fontIndex, const std::shared_ptr<const TextFonts>& fonts) override;

    bool hasFont();
    // "file#face" that a font index draws with, or "" when no font was found.
    std::string FontOf(int fontIndex);
    // The set used for frames that bring none: Latin, Cyrillic and CJK from the Debian fonts.
    static const std::shared_ptr<const TextFonts>& Default();
    size_t cachedTextCount() const { return entries_.size(); }

    static constexpr int kMaxPointSize = 512;  // larger texts are scaled up from this
    static constexpr int kMeasurePointSize = 100;
    static constexpr size_t kMaxCachedTexts = 1024;
    static constexpr size_t kMaxCachedPixels = size_t{8} << 20;

private:
    struct Face {
        FontFile file;
        TTF_Font* font = nullptr;
        bool tried = false;  // opened lazily: most fallbacks are never needed
        int pointSize = 0;   // the size last set on it
    };
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    struct Block {
        std::string key;
        std::vector<Line> lines;
        int width = 0;
        int lineSkip = 0;
        int fontHeight = 0;
        size_t pixels = 0;
    };
    using BlockList = std::list<Block>;

    void CloseFonts();
    int FaceOf(const FontFile& file);
    TTF_Font* Open(int face);
    int RoleFace(int fontIndex);
    bool Covers(int face, const std::vector<Uint32>& codes);
    int ChooseFace(int fontIndex, const std::string& text);
    TTF_Font* Font(int face, int pointSize);
    static int PointSizeFor(float pixelHeight);
    const Block* Rasterise(int fontIndex, int pointSize, const std::string& text);
    // The command's rasterised text and the point size it was made at; null if nothing shows.
    const Block* BlockFor(const DrawCommand& command, const SdlView& view, int& pointSize);
    // Calls `each(line, dst, centre, flip)` for every line of the command's text that shows.
    template <class EachLine>
    void ForEachLine(const DrawCommand& command, const SdlView& view, EachLine&& each);
    void Evict();
    static void Free(Block& block);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    std::shared_ptr<const TextFonts> fonts_;  // the set in use
    std::vector<Face> faces_;                 // every file of the set met so far
    std::vector<int> roleFaces_;              // per font index: a face, -1 none, -2 not looked for yet
    std::vector<int> fallbackFaces_;          // the set's fallbacks that opened
    bool fallbacksOpened_ = false;
    BlockList entries_;                       // keyed by font index, size and text             // most recently used first
    std::unordered_map<std::string, BlockList::iterator> index_;
    size_t pixels_ = 0;
};
