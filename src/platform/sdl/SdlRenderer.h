#pragma once
// Draws a frame's RenderList with an SDL_Renderer: the window's, or a software renderer on a
// surface. Sprites become textures once (pictures made in code by sprite id, image files by
// path; SVG files are rasterised at a size fit for how large they are drawn), then are drawn
// tinted, turned, scaled, mirrored about their pivot. Lines are thick strips, particles discs.
// Render() draws but does not present: the window loop presents (after any screenshot).
//
// Most frames move little: a waiting battle's monsters breathe over a board that stands still.
// The picture on the screen is kept whole: in a texture of the output's format, or, for software
// drawing into a surface (which keeps its pixels), in the output itself. Each frame is
// compared with the one before command by command, and only the pixels a changed command
// covered or covers now (the dirty rectangles) are drawn again, by every command that reaches
// them, in order, clipped to them. What they are drawn over is the frame's still bottom (its
// first commands, which stayed as they were for a while), kept drawn in a second texture and
// copied, or the background where there is none. The picture is the one drawing every command
// would give, pixel for pixel: clipping keeps each pixel as a whole drawing makes it, and where
// it would not (the software renderer cuts a scaled picture's sampling at the clip's edge), the
// rectangles grow over such pictures whole.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/RenderList.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlView.h"

class SdlRenderer : public RenderBackend {
public:
    // The renderer is not owned and must outlive this object. `outputFormat` is the pixel format
    // of what it draws on (the window's, the surface's): the kept picture is in that format, for
    // blending gives the same bytes only in the same format. Without it, every frame is drawn
    // whole.
    explicit SdlRenderer(SDL_Renderer* renderer, Uint32 outputFormat = SDL_PIXELFORMAT_UNKNOWN);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const RenderList& list) override;
    // The next frame is drawn whole (what was drawn may be out of date for a reason outside the
    // list: pictures that arrived, a lost window picture).
    void ForgetScreen() override { screenValid_ = false; }
    // The renderer lost its textures (device reset): forget them; they are made again on use.
    void DropTextures();

    SDL_Renderer* renderer() const { return renderer_; }
    SdlText& text() { return text_; }
    // Picture files that are on their way (the page fetches most of its pictures after its first
    // frame): such a file is drawn as nothing and asked for again on the next frame, instead of
    // being reported missing once and never again.
    void SetFilesStillComing(std::function<bool(const std::string& file)> stillComing) {
        filesStillComing_ = std::move(stillComing);
    }
    size_t cachedPictureCount() const { return images_.size() + files_.size(); }
    // What the last frame drew: whole, or only the commands that reach its dirty rectangles; and
    // how many of its first commands it copied from the still bottom (0: none).
    bool drewWhole() const { return drewWhole_; }
    size_t commandsDrawn() const { return commandsDrawn_; }
    size_t commandsFromBottom() const { return bottomUsed_; }
    // Whether the output itself is the kept picture (software drawing into a surface, which keeps
    // its pixels): then a frame not drawn whole changed only its dirty rectangles, and a window
    // need only show those (SDL_UpdateWindowSurfaceRects).
    bool drawsOverItsLastFrame() const { return outputKeepsPixels_; }
    const std::vector<SDL_Rect>& dirtyRectangles() const { return dirty_; }

    static constexpr int kMaxSvgSize = 1024;  // pixels; larger icons are scaled up from this
    // Pictures not drawn for this many frames are let go (sprites come and go with the screens).
    static constexpr uint64_t kUnusedFrames = 600;
    // Changes far apart are redrawn in rectangles of their own, up to this many; more are merged.
    static constexpr size_t kMostDirtyRectangles = 16;
    // A still bottom that has been longer than the one kept for this many frames in a row is
    // drawn anew, so that it grows back after a short animation low in the frame.
    static constexpr int kFramesBeforeTheBottomGrows = 30;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int rasterHeight = 0;  // SVG: the height it was rasterised at
        uint64_t lastFrame = 0;
        std::weak_ptr<const Sprite> owner;
    };

    // Where a sprite is drawn: its picture, the part of it, the pixels it is stretched over, the
    // point it turns about (from the rectangle's corner) and its mirroring.
    struct Placement {
        const Picture* picture = nullptr;
        SDL_Rect source{};
        bool wholePicture = true;
        SDL_FRect dst{};
        SDL_FPoint centre{};
        int flip = 0;
    };

    const Picture* PictureFor(const std::shared_ptr<const Sprite>& sprite, float pixelHeight);
    bool LoadFile(const std::string& file, int svgHeight, Picture& picture);
    // Decodes the picture files the list draws that are not loaded yet on threads
    // (PictureDecoder), and rasterises the list's texts meanwhile.
    void DecodeNewFilesOf(const RenderList& list, const SdlView& view);
    void FreeDecoded();
    bool MakeFromImage(const Sprite& sprite, Picture& picture);
    void ReportOnce(const std::string& key, const std::string& line);
    // False when the sprite shows nothing (no picture, off the output, no size).
    bool PlaceSprite(const DrawCommand& command, const SdlView& view, Placement& placement);
    void DrawSprite(const DrawCommand& command, const SdlView& view);
    // The triangles of a line or a particle, into vertices_ and indices_; false if none.
    bool LineTriangles(const DrawCommand& command, const SdlView& view);
    bool ParticleTriangles(const DrawCommand& command, const SdlView& view);
    void Sweep();
    void Draw(const DrawCommand& command, const SdlView& view);
    // Every output pixel a command can touch, inside the output (empty if it draws nothing), and
    // whether the software renderer draws a part of it as a scaled copy.
    struct Reach {
        SDL_Rect pixels{0, 0, 0, 0};
        bool scaledStraight = false;
    };
    Reach ReachOf(const DrawCommand& command, const SdlView& view);
    // This frame's reaches (each command's, reused from the frame before where the command is
    // the same) and the dirty rectangles; false when the frame must be drawn whole.
    bool FindDirty(const RenderList& list, const SdlView& view, int width, int height);
    // Whether the frame is drawn clipped to the dirty rectangles (grown where the renderer needs
    // it) rather than whole: not when they cover most of the output.
    bool ClipsToDirty(const RenderList& list, int width, int height);
    bool KeepScreen(int width, int height);
    // How many first commands of `list` the still bottom holds for this frame, drawing it anew
    // if need be; 0 for none.
    size_t BottomFor(const RenderList& list, const SdlView& view, int width, int height);
    bool DrawBottom(const RenderList& list, size_t count, const SdlView& view, int width, int height);
    void DrawKept(const RenderList& list, const SdlView& view, bool whole);
    // Draws every command, or those above the first `fromBottom` over a copy of the still bottom.
    void DrawWhole(const RenderList& list, const SdlView& view, size_t fromBottom);
    void DropScreen();
    void TouchPicturesOnScreen();

    SDL_Renderer* renderer_;
    Uint32 outputFormat_;
    SdlText text_;
    std::unordered_map<uint64_t, Picture> images_;    // by sprite id
    std::unordered_map<std::string, Picture> files_;  // by file path
    std::unordered_set<std::string> reported_;
    std::function<bool(const std::string&)> filesStillComing_;
    // Surfaces decoded ahead for this frame, by path, until LoadFile turns them into textures.
    std::unordered_map<std::string, SDL_Surface*> decoded_;
    std::unordered_map<std::string, std::string> decodeErrors_;
    uint64_t frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;

    // The picture on the screen, whole, and the frame it shows with each command's reach.
    bool keepsScreen_ = false;  // the renderer can draw into a texture of the output's format
    bool clipCutsScaling_ = false;  // the software renderer: clipping changes scaled pictures
    SDL_Texture* screen_ = nullptr;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool screenValid_ = false;
    RenderList previous_;
    std::vector<Reach> previousReach_, reach_;
    std::vector<SDL_Rect> dirty_;
    bool outputKeepsPixels_ = false;
    // A picture was made anew (a vector picture rasterised larger) or is still on its way: what
    // unchanged commands drew may differ now, so the next frame is drawn whole.
    bool picturesChanged_ = false;
    bool drewWhole_ = true;
    size_t commandsDrawn_ = 0;
    // The still bottom: its texture and the frame it holds (its first commands and setting).
    SDL_Texture* bottom_ = nullptr;
    RenderList bottomList_;
    bool bottomValid_ = false;
    size_t bottomUsed_ = 0;
    int longerFor_ = 0;       // frames in a row whose still bottom was longer than the one kept
    size_t longerLeast_ = 0;  // the shortest of those bottoms
};
