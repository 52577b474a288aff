#pragma once
// Text through SDL2_ttf. Each text is rasterised at the pixel size it has on screen (its line
// height times its scale), so it stays crisp at any pixel density, and kept as one texture per
// line in a bounded cache keyed by font, size and text; colour is applied as a tint.
//
// Font indexes (the files come from FontChoice): 0 is the main font (WenQuanYi Micro Hei: Latin,
// Cyrillic, Greek and CJK), 1 its monospaced face, 2 a bold Latin face (DejaVu Sans Bold). Each
// falls back to DejaVu Sans when its file is missing; a text with a character its font lacks is
// drawn with font 0.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/RenderList.h"
#include "platform/sdl/SdlView.h"

class SdlText {
public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    void Draw(const DrawCommand& command, const SdlView& view);
    // The renderer lost its textures (device reset): forget them.
    void DropTextures();

    bool hasFont() const { return !faces_.empty() && !faces_[0].file.empty(); }
    // "file#face" that a font index draws with, or "" when no font was found.
    std::string FontOf(int fontIndex) const;
    size_t cachedTextCount() const { return entries_.size(); }

    static constexpr int kMaxPointSize = 512;  // larger texts are scaled up from this
    static constexpr size_t kMaxCachedTexts = 1024;
    static constexpr size_t kMaxCachedPixels = size_t{8} << 20;

private:
    struct Face {
        std::string file;
        int index = 0;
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

    int ChooseFace(int fontIndex, const std::string& text);
    TTF_Font* Font(int face, int pointSize);
    static int PointSizeFor(float pixelHeight);
    const Block* Rasterise(int face, int pointSize, const std::string& text);
    void Evict();
    static void Free(Block& block);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    std::vector<Face> faces_;       // per font index
    std::vector<TTF_Font*> fonts_;  // per face, resized as needed
    BlockList entries_;             // most recently used first
    std::unordered_map<std::string, BlockList::iterator> index_;
    size_t pixels_ = 0;
};
