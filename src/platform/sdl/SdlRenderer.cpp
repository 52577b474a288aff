#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/sdl/PictureDecoder.h"

namespace {
bool EndsWithSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string end = file.substr(file.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".svg";
}

int SvgRasterHeight(float pixelHeight) {
    int size = 32;
    while (size < pixelHeight && size < SdlRenderer::kMaxSvgSize) size *= 2;
    return size;
}

SDL_Color ToSdl(const Color& c) {
    return {ToColorByte(c.r), ToColorByte(c.g), ToColorByte(c.b), ToColorByte(c.a)};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Uint32 outputFormat)
    : renderer_(renderer), outputFormat_(outputFormat), text_(renderer) {}

SdlRenderer::~SdlRenderer() {
    FreeDecoded();
    DropTextures();
}

void SdlRenderer::DropTextures() {
    for (auto& [id, picture] : images_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    for (auto& [file, picture] : files_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    images_.clear();
    files_.clear();
    text_.DropTextures();
    DropStillLayer();
}

void SdlRenderer::ReportOnce(const std::string& key, const std::string& line) {
    if (reported_.insert(key).second) Log::Write(line);
}

bool SdlRenderer::MakeFromImage(const Sprite& sprite, Picture& picture) {
    const Image* pixels = sprite.Pixels();
    if (!pixels) {
        ReportOnce("image:" + std::to_string(sprite.id), "WARNING! sprite '" + sprite.name + "' painted no pixels; not drawn");
        return false;
    }
    const Image& image = *pixels;
    constexpr int kMaxSide = 8192;
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxSide || image.height > kMaxSide ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        ReportOnce("image:" + std::to_string(sprite.id),
                   "WARNING! sprite '" + sprite.name + "' has " + std::to_string(image.rgba.size()) +
                       " pixels for " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                       "; not drawn");
        return false;
    }
    // 0xRRGGBBAA words are exactly SDL's RGBA8888.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        Log::Write("WARNING! could not make a texture for sprite '" + sprite.name + "': " + SDL_GetError());
        return false;
    }
    picture.texture = texture;
    picture.width = image.width;
    picture.height = image.height;
    return true;
}

bool SdlRenderer::LoadFile(const std::string& file, int svgHeight, Picture& picture) {
    SDL_Surface* surface = nullptr;
    if (EndsWithSvg(file)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        if (!in.bad() && in.is_open()) {
            // The icons are single-colour paths in `currentColor`, which the rasteriser does not
            // know: draw them white and tint them when drawing.
            std::string svg = content.str();
            const std::string current = "currentColor";
            for (size_t at = svg.find(current); at != std::string::npos; at = svg.find(current, at + 7))
                svg.replace(at, current.size(), "#ffffff");
            SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
            if (rw) {
                surface = IMG_LoadSizedSVG_RW(rw, 0, svgHeight);
                SDL_RWclose(rw);
            }
        } else {
            SDL_SetError("cannot read the file");
        }
    } else if (auto ahead = decoded_.find(file); ahead != decoded_.end()) {
        surface = ahead->second;
        decoded_.erase(ahead);
        if (!surface) SDL_SetError("%s", decodeErrors_[file].c_str());
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    int width = surface->w, height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return false;
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture.texture = texture;
    picture.width = width;
    picture.height = height;
    picture.rasterHeight = svgHeight;
    return true;
}

const SdlRenderer::Picture* SdlRenderer::PictureFor(const std::shared_ptr<const Sprite>& sprite,
                                                    float pixelHeight) {
    Picture* picture = nullptr;
    if (sprite->HasPixels()) {
        auto found = images_.find(sprite->id);
        if (found == images_.end()) {
            Picture made;
            if (reported_.count("image:" + std::to_string(sprite->id)) || !MakeFromImage(*sprite, made))
                return nullptr;
            made.owner = sprite;
            found = images_.emplace(sprite->id, made).first;
        }
        picture = &found->second;
    } else if (!sprite->file.empty()) {
        const std::string failedKey = "file:" + sprite->file;
        if (reported_.count(failedKey)) return nullptr;
        Picture& entry = files_[sprite->file];
        bool svg = EndsWithSvg(sprite->file);
        int wanted = svg ? SvgRasterHeight(pixelHeight) : 0;
        // A vector picture drawn larger than it was rasterised is rasterised again, larger.
        if (!entry.texture || (svg && entry.rasterHeight < wanted)) {
            if (!LoadFile(sprite->file, wanted, entry) && !entry.texture) {
                files_.erase(sprite->file);
                if (filesStillComing_ && filesStillComing_(sprite->file)) return nullptr;
                ReportOnce(failedKey,
                           "WARNING! could not load picture '" + sprite->file + "': " + SDL_GetError());
                return nullptr;
            }
        }
        picture = &entry;
    } else {
        ReportOnce("empty:" + std::to_string(sprite->id),
                   "WARNING! sprite '" + sprite->name + "' has no pixels and no file");
        return nullptr;
    }
    // Smooth when scaled or turned, whatever the renderer's default.
    SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture->texture, SDL_ScaleModeLinear);
    picture->lastFrame = frame_;
    return picture;
}

void SdlRenderer::DrawSprite(const DrawCommand& command, const SdlView& view) {
    const Sprite& sprite = *command.sprite;
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
    float sx = std::fabs(command.scale.x), sy = std::fabs(command.scale.y);
    // Sizes in world units, known before loading except for a picture file's own size.
    float unitsHeight = 0;
    // Painted pictures have their sizes set; pixels handed over directly may not.
    auto ownSide = [&sprite](int set, bool width) {
        if (set > 0) return set;
        const Image* pixels = sprite.Pixels();
        return pixels ? (width ? pixels->width : pixels->height) : 0;
    };
    if (sprite.HasPixels()) {
        unitsHeight = static_cast<float>(ownSide(sprite.height, false)) / ppu;
    } else {
        unitsHeight = static_cast<float>(sprite.height > 0 ? sprite.height : 256) / ppu;
    }
    float pixelHeight = unitsHeight * sy * view.pixelsPerUnit;
    SDL_FPoint at = view.ToPixels(command.position);
    if (!(sx > 0 && sy > 0) || !std::isfinite(pixelHeight)) return;

    const Picture* picture = PictureFor(command.sprite, pixelHeight);
    if (!picture) return;
    float unitsWidth = 0;
    if (sprite.HasPixels()) {
        unitsWidth = static_cast<float>(ownSide(sprite.width, true)) / ppu;
    } else if (EndsWithSvg(sprite.file)) {
        // Vector pictures keep their own shape at the sprite's height.
        unitsWidth = unitsHeight * static_cast<float>(picture->width) / static_cast<float>(picture->height);
    } else if (!sprite.region.empty()) {
        // A cell of a texture atlas, which must lie inside the atlas.
        const PixelRect& r = sprite.region;
        if (r.x < 0 || r.y < 0 || r.x + r.width > picture->width || r.y + r.height > picture->height) {
            ReportOnce("region:" + sprite.name, "WARNING! sprite '" + sprite.name + "' lies outside its atlas; not drawn");
            return;
        }
        unitsWidth = static_cast<float>(r.width) / ppu;
        unitsHeight = static_cast<float>(r.height) / ppu;
        pixelHeight = unitsHeight * sy * view.pixelsPerUnit;
    } else {
        unitsWidth = static_cast<float>(picture->width) / ppu;
        unitsHeight = static_cast<float>(picture->height) / ppu;
        pixelHeight = unitsHeight * sy * view.pixelsPerUnit;
    }
    float w = unitsWidth * sx * view.pixelsPerUnit, h = pixelHeight;
    if (!view.Touches(at, std::hypot(w, h))) return;

    // Mirroring happens about the pivot, as a negative scale would do it.
    bool flipH = command.flipX != (command.scale.x < 0), flipV = command.scale.y < 0;
    float pivotX = flipH ? 1 - sprite.pivot.x : sprite.pivot.x;
    float pivotY = flipV ? 1 - sprite.pivot.y : sprite.pivot.y;
    SDL_FPoint centre{pivotX * w, (1 - pivotY) * h};
    SDL_FRect dst{at.x - centre.x, at.y - centre.y, w, h};
    int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(picture->texture, ToColorByte(command.color.r), ToColorByte(command.color.g),
                           ToColorByte(command.color.b));
    SDL_SetTextureAlphaMod(picture->texture, ToColorByte(command.color.a));
    SDL_Rect source{sprite.region.x, sprite.region.y, sprite.region.width, sprite.region.height};
    const SDL_Rect* from = sprite.HasPixels() || sprite.region.empty() ? nullptr : &source;
    SDL_RenderCopyExF(renderer_, picture->texture, from, &dst, -command.rotationDegrees, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawLine(const DrawCommand& command, const SdlView& view) {
    std::vector<SDL_FPoint> points;
    std::vector<float> along;
    for (const auto& world : command.points) {
        SDL_FPoint p = view.ToPixels(world);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        if (!points.empty()) {
            float d = std::hypot(p.x - points.back().x, p.y - points.back().y);
            if (d < 0.01f) continue;
            along.push_back(along.back() + d);
        } else {
            along.push_back(0);
        }
        points.push_back(p);
    }
    if (points.size() < 2) return;
    float total = along.back();
    size_t n = points.size();
    auto normalOf = [&](size_t from) {
        float dx = points[from + 1].x - points[from].x, dy = points[from + 1].y - points[from].y;
        float length = std::hypot(dx, dy);
        return SDL_FPoint{-dy / length, dx / length};
    };
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < n; ++i) {
        float t = total > 0 ? along[i] / total : 0;
        float width = (command.startWidth + (command.endWidth - command.startWidth) * t) * view.pixelsPerUnit;
        float half = std::max(0.5f, width * 0.5f);  // never thinner than a pixel
        SDL_FPoint normal;
        float stretch = 1;
        if (i == 0) {
            normal = normalOf(0);
        } else if (i == n - 1) {
            normal = normalOf(n - 2);
        } else {
            // Corners are mitred, up to twice the width so sharp turns do not spike.
            SDL_FPoint a = normalOf(i - 1), b = normalOf(i);
            SDL_FPoint m{a.x + b.x, a.y + b.y};
            float length = std::hypot(m.x, m.y);
            if (length < 1e-3f) {
                normal = b;
            } else {
                normal = {m.x / length, m.y / length};
                stretch = 1.0f / std::max(0.5f, normal.x * b.x + normal.y * b.y);
            }
        }
        SDL_Color colour = ToSdl(Color::Lerp(command.color, command.endColor, t));
        float ox = normal.x * half * stretch, oy = normal.y * half * stretch;
        vertices_.push_back({{points[i].x + ox, points[i].y + oy}, colour, {0, 0}});
        vertices_.push_back({{points[i].x - ox, points[i].y - oy}, colour, {0, 0}});
        if (i + 1 < n) {
            int k = static_cast<int>(2 * i);
            indices_.insert(indices_.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::DrawParticle(const DrawCommand& command, const SdlView& view) {
    float radius = std::max(0.75f, command.size * 0.5f * view.pixelsPerUnit);
    SDL_FPoint at = view.ToPixels(command.position);
    if (!std::isfinite(radius) || !view.Touches(at, radius)) return;
    int segments = std::clamp(static_cast<int>(radius), 8, 32);
    SDL_Color colour = ToSdl(command.color);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({at, colour, {0, 0}});
    for (int i = 0; i < segments; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        vertices_.push_back(
            {{at.x + radius * std::cos(angle), at.y + radius * std::sin(angle)}, colour, {0, 0}});
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::Sweep() {
    auto stale = [&](const Picture& p) { return frame_ - p.lastFrame > kUnusedFrames; };
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.owner.expired() || stale(it->second)) {
            SDL_DestroyTexture(it->second.texture);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = files_.begin(); it != files_.end();) {
        if (stale(it->second)) {
            SDL_DestroyTexture(it->second.texture);
            it = files_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::DecodeNewFilesOf(const RenderList& list, const SdlView& view) {
    std::vector<std::string> files;
    for (const auto& command : list.commands) {
        if (command.kind != DrawCommand::Kind::Sprite || !command.sprite || command.sprite->HasPixels()) continue;
        const std::string& file = command.sprite->file;
        if (file.empty() || EndsWithSvg(file) || files_.count(file) || reported_.count("file:" + file)) continue;
        if (filesStillComing_ && filesStillComing_(file)) continue;
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    if (files.empty()) return;
    PictureDecoder decoder(std::move(files));
    // The texts drawn with the new pictures are usually new too (a screen shown for the first
    // time); they are made while the pictures decode.
    for (const auto& command : list.commands)
        if (command.kind == DrawCommand::Kind::Text) text_.Prepare(command, view);
    std::vector<std::string> errors;
    std::vector<SDL_Surface*> surfaces = decoder.Finish(errors);
    for (size_t i = 0; i < decoder.files().size(); ++i) {
        const std::string& file = decoder.files()[i];
        decoded_[file] = surfaces[i];
        if (!surfaces[i]) decodeErrors_[file] = errors[i];
    }
}

void SdlRenderer::FreeDecoded() {
    // Pictures decoded for sprites that were not drawn after all (off the screen) are let go.
    for (auto& [file, surface] : decoded_)
        if (surface) SDL_FreeSurface(surface);
    decoded_.clear();
    decodeErrors_.clear();
}

void SdlRenderer::Draw(const DrawCommand& command, const SdlView& view) {
    switch (command.kind) {
        case DrawCommand::Kind::Sprite:
            if (command.sprite) DrawSprite(command, view);
            break;
        case DrawCommand::Kind::Text:
            text_.Draw(command, view);
            break;
        case DrawCommand::Kind::Line:
            DrawLine(command, view);
            break;
        case DrawCommand::Kind::Particle:
            DrawParticle(command, view);
            break;
    }
}

float SdlRenderer::SpriteArea(const DrawCommand& command, const SdlView& view) const {
    if (command.kind != DrawCommand::Kind::Sprite || !command.sprite) return 0;
    const Sprite& sprite = *command.sprite;
    const bool cell = !sprite.region.empty();
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
    float w = static_cast<float>(cell ? sprite.region.width : sprite.width) / ppu * std::fabs(command.scale.x);
    float h = static_cast<float>(cell ? sprite.region.height : sprite.height) / ppu * std::fabs(command.scale.y);
    float area = std::min(w * view.pixelsPerUnit, view.width) * std::min(h * view.pixelsPerUnit, view.height);
    return std::isfinite(area) ? area : 0;
}

void SdlRenderer::DropStillLayer() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerValid_ = false;
    layerList_ = RenderList();
    previous_ = RenderList();
    longerFor_ = 0;
}

void SdlRenderer::TouchStillLayerPictures() {
    // The layer's pictures are not drawn while it is copied, but it is drawn from them again
    // when it changes: they are kept as if drawn.
    for (const auto& command : layerList_.commands) {
        if (command.kind != DrawCommand::Kind::Sprite || !command.sprite) continue;
        if (command.sprite->HasPixels()) {
            if (auto found = images_.find(command.sprite->id); found != images_.end()) found->second.lastFrame = frame_;
        } else if (auto found = files_.find(command.sprite->file); found != files_.end()) {
            found->second.lastFrame = frame_;
        }
    }
}

namespace {
// Whether two frames are drawn alike apart from their commands.
bool SameSetting(const RenderList& a, const RenderList& b) {
    return a.background == b.background && a.cameraPosition == b.cameraPosition &&
           a.orthographicSize == b.orthographicSize && a.fonts == b.fonts;
}

size_t CommonStart(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b, size_t most) {
    size_t n = std::min({a.size(), b.size(), most});
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}
}  // namespace

bool SdlRenderer::DrawStillLayer(const RenderList& list, size_t count, const SdlView& view, int width, int height) {
    if (!layer_ || layerWidth_ != width || layerHeight_ != height) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ = SDL_CreateTexture(renderer_, outputFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!layer_) return false;
        layerWidth_ = width;
        layerHeight_ = height;
        // Copied one to one and whole, over nothing.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    }
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, layer_) != 0) return false;
    SDL_Color background = ToSdl(list.background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = 0; i < count; ++i) Draw(list.commands[i], view);
    SDL_SetRenderTarget(renderer_, output);
    layerList_.background = list.background;
    layerList_.cameraPosition = list.cameraPosition;
    layerList_.orthographicSize = list.orthographicSize;
    layerList_.fonts = list.fonts;
    layerList_.commands.assign(list.commands.begin(), list.commands.begin() + static_cast<std::ptrdiff_t>(count));
    layerValid_ = true;
    longerFor_ = 0;
    return true;
}

size_t SdlRenderer::StillLayerFor(const RenderList& list, const SdlView& view, int width, int height) {
    const bool sameOutput = previousWidth_ == width && previousHeight_ == height;
    // The first commands that stayed as they were in the frame before.
    size_t still = sameOutput && SameSetting(list, previous_) ? CommonStart(list.commands, previous_.commands, list.commands.size()) : 0;
    // A picture still on its way is drawn as nothing now and as itself later: it may not be kept.
    for (size_t i = 0; i < still; ++i) {
        const DrawCommand& command = list.commands[i];
        if (command.kind == DrawCommand::Kind::Sprite && command.sprite && !command.sprite->HasPixels() &&
            !files_.count(command.sprite->file) && filesStillComing_ && filesStillComing_(command.sprite->file)) {
            still = i;
            break;
        }
    }
    const size_t held = layerList_.commands.size();
    const bool layerFits = layerValid_ && layerWidth_ == width && layerHeight_ == height &&
                           SameSetting(list, layerList_) && held <= list.commands.size() &&
                           CommonStart(list.commands, layerList_.commands, held) == held;
    if (layerFits) {
        if (still > held) {
            longerLeast_ = longerFor_ == 0 ? still : std::min(longerLeast_, still);
            ++longerFor_;
        } else {
            longerFor_ = 0;
        }
        if (longerFor_ < kFramesBeforeTheLayerGrows) return held;
        still = longerLeast_;
    }
    float area = 0;
    for (size_t i = 0; i < still; ++i) area += SpriteArea(list.commands[i], view);
    if (still == 0 || area < 0.5f * view.width * view.height || outputFormat_ == SDL_PIXELFORMAT_UNKNOWN ||
        !SDL_RenderTargetSupported(renderer_) ||
        !DrawStillLayer(list, still, view, width, height)) {
        layerValid_ = false;
        return 0;
    }
    return still;
}

void SdlRenderer::Render(const RenderList& list) {
    ++frame_;
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return;
    SdlView view = SdlView::Of(list, width, height);
    text_.UseFonts(list.fonts);
    DecodeNewFilesOf(list, view);
    layerUsed_ = StillLayerFor(list, view, width, height);
    if (layerUsed_ > 0) {
        SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    } else {
        SDL_Color background = ToSdl(list.background);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = layerUsed_; i < list.commands.size(); ++i) Draw(list.commands[i], view);
    previous_ = list;
    previousWidth_ = width;
    previousHeight_ = height;
    FreeDecoded();
    if (frame_ % 120 == 0) {
        if (layerValid_) TouchStillLayerPictures();
        Sweep();
    }
}
