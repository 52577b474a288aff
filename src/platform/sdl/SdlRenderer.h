#pragma once
// Draws a frame's RenderList with an SDL_Renderer: the window's, or a software renderer on a
// surface. Sprites become textures once (pictures made in code by sprite id, image files by
// path; SVG files are rasterised at a size fit for how large they are drawn), then are drawn
// tinted, turned, scaled, mirrored about their pivot. Lines are thick strips, particles discs.
// Render() draws but does not present: the window loop presents (after any screenshot).
//
// Most frames move little: a waiting battle's monsters breathe over a board that stands still.
// The bottom of a frame that stayed as it was (the first commands, up to the first that changed
// since the frame before) is kept drawn in a texture, the still layer; later frames that begin
// with those same commands copy it whole and draw only the rest over it. The picture is the
// one drawing every command would give, pixel for pixel: the layer holds exactly the pixels the
// same commands draw, and what follows blends over them as it would.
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
    // of what it draws on (the window's, the surface's): the still layer is kept in that format,
    // for blending gives the same bytes only in the same format. Without it, every frame is
    // drawn whole.
    explicit SdlRenderer(SDL_Renderer* renderer, Uint32 outputFormat = SDL_PIXELFORMAT_UNKNOWN);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const RenderList& list) override;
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
    // How many of the last frame's first commands came from the still layer (0: none).
    size_t commandsFromStillLayer() const { return layerUsed_; }

    static constexpr int kMaxSvgSize = 1024;  // pixels; larger icons are scaled up from this
    // Pictures not drawn for this many frames are let go (sprites come and go with the screens).
    static constexpr uint64_t kUnusedFrames = 600;
    // A still bottom that has been longer than the layer for this many frames in a row is drawn
    // into it anew, so that the layer grows back after a short animation low in the frame.
    static constexpr int kFramesBeforeTheLayerGrows = 30;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int rasterHeight = 0;  // SVG: the height it was rasterised at
        uint64_t lastFrame = 0;
        std::weak_ptr<const Sprite> owner;
    };

    const Picture* PictureFor(const std::shared_ptr<const Sprite>& sprite, float pixelHeight);
    bool LoadFile(const std::string& file, int svgHeight, Picture& picture);
    // Decodes the picture files the list draws that are not loaded yet on threads
    // (PictureDecoder), and rasterises the list's texts meanwhile.
    void DecodeNewFilesOf(const RenderList& list, const SdlView& view);
    void FreeDecoded();
    bool MakeFromImage(const Sprite& sprite, Picture& picture);
    void ReportOnce(const std::string& key, const std::string& line);
    void DrawSprite(const DrawCommand& command, const SdlView& view);
    void DrawLine(const DrawCommand& command, const SdlView& view);
    void DrawParticle(const DrawCommand& command, const SdlView& view);
    void Sweep();
    void Draw(const DrawCommand& command, const SdlView& view);
    // The screen pixels a command's sprite covers at most (0 for other kinds); a still bottom is
    // kept only if it covers at least half the output, more than the copy of the layer costs.
    float SpriteArea(const DrawCommand& command, const SdlView& view) const;
    // How many first commands of `list` the still layer holds for this frame, drawing it anew
    // if need be; 0 when the frame is drawn whole.
    size_t StillLayerFor(const RenderList& list, const SdlView& view, int width, int height);
    bool DrawStillLayer(const RenderList& list, size_t count, const SdlView& view, int width, int height);
    void DropStillLayer();
    void TouchStillLayerPictures();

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

    // The still layer: its texture, and the frame it holds (its first layerCount_ commands),
    // with the output size it was drawn at.
    SDL_Texture* layer_ = nullptr;
    int layerWidth_ = 0, layerHeight_ = 0;
    RenderList layerList_;
    bool layerValid_ = false;
    size_t layerUsed_ = 0;
    RenderList previous_;  // the last frame drawn, to tell which of its first commands stayed
    int previousWidth_ = 0, previousHeight_ = 0;
    int longerFor_ = 0;    // frames in a row whose still bottom was longer than the layer
    size_t longerLeast_ = 0;  // the shortest of those bottoms
};
