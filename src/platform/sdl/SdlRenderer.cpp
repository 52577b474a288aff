/*
 * Draws a frame's list of commands through SDL and, where the last picture can be kept, redraws
 * just the parts that changed. Render drives it: new picture files are decoded, FindDirty compares
 * the list with the previous one, BottomFor decides how many leading commands can come from a
 * ready-made texture, and DrawKept paints either everything or the changed rectangles. The pixels
 * a command reaches come from the same placement and triangle code that draws it, so comparing and
 * drawing agree. Textures are cached by sprite id or by file name and swept when long unused; a
 * picture made anew sets picturesChanged_, which forces a whole redraw.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/sdl/PictureDecoder.h"

namespace {
// The one test of a picture's kind, by the last four characters in any case: "Icon.SVG" counts as
// a vector picture.
bool EndsWithSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string end = file.substr(file.size() - 4);
    // The parameter is unsigned because tolower is undefined for the negative values a plain char
    // can hold outside ASCII.
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".svg";
}

// Doubles from 32 until the height is covered or kMaxSvgSize is reached: while the limit allows
// it, 100 pixels give 128. A sprite that grows smoothly is therefore rasterised again at each
// doubling, not in every frame.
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
    : renderer_(renderer), outputFormat_(outputFormat), text_(renderer) {
    SDL_RendererInfo info{};
    // Keeping the screen needs a known output format, render targets and the renderer's info.
    // Without any one of them Render draws each frame whole.
    keepsScreen_ = outputFormat != SDL_PIXELFORMAT_UNKNOWN && SDL_RenderTargetSupported(renderer) &&
                   SDL_GetRendererInfo(renderer, &info) == 0;
    // `info` starts zeroed, so when the conditions above stop before asking for it, the flags are
    // 0 and the renderer counts as not being the software one.
    clipCutsScaling_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Software drawing goes straight into a surface (the window's own picture), which keeps its
    // pixels from frame to frame: there the output itself is the kept picture.
    outputKeepsPixels_ = keepsScreen_ && clipCutsScaling_ && !SDL_GetRenderTarget(renderer);
}

// The SDL_Renderer is not destroyed here. The textures belong to it, so this object has to go
// while it still exists.
SdlRenderer::~SdlRenderer() {
    FreeDecoded();
    DropTextures();
}

// Forgets everything made with the renderer; the next Render makes it again from the sprites and
// files. The failures in reported_ stay, so a picture that could not be loaded is not tried again.
// The kept screen goes too, being made of textures itself.
void SdlRenderer::DropTextures() {
    for (auto& [id, picture] : images_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    for (auto& [file, picture] : files_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    images_.clear();
    files_.clear();
    text_.DropTextures();
    DropScreen();
}

// The key is more than a filter for the log: PictureFor and DecodeNewFilesOf look up "image:" and
// "file:" keys in reported_ to skip what has failed, so the spelling must match there.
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
    // The pixel count has to fit the sides exactly, because SDL_UpdateTexture reads height rows of
    // width * 4 bytes and knows nothing of the vector's length.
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
        // Logged without a key, unlike the warnings above, so PictureFor tries this sprite again
        // the next time it is needed.
        Log::Write("WARNING! could not make a texture for sprite '" + sprite.name + "': " + SDL_GetError());
        return false;
    }
    picture.texture = texture;
    picture.width = image.width;
    picture.height = image.height;
    return true;
}

// Fills `picture` from a file, a surface decoded ahead, or an SVG rasterised `svgHeight` pixels
// high. The old texture is replaced only once the new one exists, so after a failure `picture` is
// as it was and can still be drawn. The reason is left in SDL's error text for the caller's
// warning.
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
            // The search resumes 7 characters on, the length of "#ffffff", just behind the
            // replacement.
            for (size_t at = svg.find(current); at != std::string::npos; at = svg.find(current, at + 7))
                svg.replace(at, current.size(), "#ffffff");
            // Reads straight from the string's memory, so `svg` has to live until the RWops is
            // closed.
            SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
            if (rw) {
                // A width of 0 leaves the height to decide, which keeps the picture's proportions.
                // The call does not close `rw`.
                surface = IMG_LoadSizedSVG_RW(rw, 0, svgHeight);
                SDL_RWclose(rw);
            }
        } else {
            SDL_SetError("cannot read the file");
        }
    } else if (auto ahead = decoded_.find(file); ahead != decoded_.end()) {
        // Ownership moves here: the entry is erased so that FreeDecoded does not free the surface
        // a second time. A null surface stands for a decode that failed, and its stored text
        // becomes SDL's error as if the file had been loaded here.
        surface = ahead->second;
        decoded_.erase(ahead);
        if (!surface) SDL_SetError("%s", decodeErrors_[file].c_str());
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The sizes are read before the surface holding them is freed.
    int width = surface->w, height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return false;
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture.texture = texture;
    picture.width = width;
    picture.height = height;
    // The height asked for, not the one received: PictureFor compares it with the next height
    // wanted. It is 0 for files other than SVG.
    picture.rasterHeight = svgHeight;
    return true;
}

// Finds or makes the texture: sprites with pixels by their id, others by file, so all cells of one
// atlas share a texture. `pixelHeight` matters to vector pictures alone. The pointer leads into
// the cache and must not be kept after the frame, as Sweep may erase the entry. Null means there
// is nothing to draw now.
const SdlRenderer::Picture* SdlRenderer::PictureFor(const std::shared_ptr<const Sprite>& sprite,
                                                    float pixelHeight) {
    Picture* picture = nullptr;
    if (sprite->HasPixels()) {
        auto found = images_.find(sprite->id);
        if (found == images_.end()) {
            Picture made;
            if (reported_.count("image:" + std::to_string(sprite->id)) || !MakeFromImage(*sprite, made))
                return nullptr;
            // A weak reference: the cache does not keep the sprite alive, and Sweep can see when
            // it is gone.
            made.owner = sprite;
            found = images_.emplace(sprite->id, made).first;
        }
        picture = &found->second;
    } else if (!sprite->file.empty()) {
        const std::string failedKey = "file:" + sprite->file;
        if (reported_.count(failedKey)) return nullptr;
        // This creates an empty entry for a new file. On failure it has to be erased again, or
        // DecodeNewFilesOf would take the file for loaded and Sweep would find an entry without a
        // texture.
        Picture& entry = files_[sprite->file];
        bool svg = EndsWithSvg(sprite->file);
        int wanted = svg ? SvgRasterHeight(pixelHeight) : 0;
        // A vector picture drawn larger than it was rasterised is rasterised again, larger.
        if (!entry.texture || (svg && entry.rasterHeight < wanted)) {
            // Sprites drawn from the smaller one look different drawn again.
            if (entry.texture) picturesChanged_ = true;
            // If a larger rasterising fails while a smaller one is there, the smaller goes on
            // being used, stretched.
            if (!LoadFile(sprite->file, wanted, entry) && !entry.texture) {
                files_.erase(sprite->file);
                // A file still on its way must not be reported: the key would bar it from being
                // loaded once it has arrived.
                if (filesStillComing_ && filesStillComing_(sprite->file)) {
                    picturesChanged_ = true;  // drawn as nothing now, as itself once it is here
                    return nullptr;
                }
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
    // Sweep counts a picture's idle time from this frame.
    picture->lastFrame = frame_;
    return picture;
}

// Works out the rectangle, turning point, mirroring and source of a sprite, for DrawSprite as well
// as ReachOf. Returns false when nothing would show. The picture is fetched before the check
// against the view, because a file's own size may be needed for that check.
bool SdlRenderer::PlaceSprite(const DrawCommand& command, const SdlView& view, Placement& placement) {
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
        // A file's height is not known before loading, so 256 pixels stand in for an unset one.
        // For vector pictures this stays the height; for other files the real size replaces it
        // below.
        unitsHeight = static_cast<float>(sprite.height > 0 ? sprite.height : 256) / ppu;
    }
    // For example, 256 pixels at 100 per unit are 2.56 units; at scale 1 and 50 screen pixels per
    // unit the sprite is 128 pixels high, and an SVG is rasterised at 128.
    float pixelHeight = unitsHeight * sy * view.pixelsPerUnit;
    SDL_FPoint at = view.ToPixels(command.position);
    // Written as a negation so that a scale of NaN is refused along with zero.
    if (!(sx > 0 && sy > 0) || !std::isfinite(pixelHeight)) return false;

    const Picture* picture = PictureFor(command.sprite, pixelHeight);
    if (!picture) return false;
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
            return false;
        }
        unitsWidth = static_cast<float>(r.width) / ppu;
        unitsHeight = static_cast<float>(r.height) / ppu;
        pixelHeight = unitsHeight * sy * view.pixelsPerUnit;
    } else {
        // A whole raster picture takes both sides from the file, whatever height the sprite
        // states.
        unitsWidth = static_cast<float>(picture->width) / ppu;
        unitsHeight = static_cast<float>(picture->height) / ppu;
        pixelHeight = unitsHeight * sy * view.pixelsPerUnit;
    }
    float w = unitsWidth * sx * view.pixelsPerUnit, h = pixelHeight;
    // The diagonal is the farthest a corner can be from a pivot inside the picture, at any angle,
    // so the rotation need not be worked out here.
    if (!view.Touches(at, std::hypot(w, h))) return false;

    // Mirroring happens about the pivot, as a negative scale would do it.
    bool flipH = command.flipX != (command.scale.x < 0), flipV = command.scale.y < 0;
    // SDL mirrors inside the rectangle, so the pivot has to change sides with the picture: 0.2
    // from the left becomes 0.8. flipX together with a negative x scale cancels out.
    float pivotX = flipH ? 1 - sprite.pivot.x : sprite.pivot.x;
    float pivotY = flipV ? 1 - sprite.pivot.y : sprite.pivot.y;
    placement.picture = picture;
    // The pivot counts from the bottom and SDL from the top. For a 100 x 200 sprite with pivot
    // (0.5, 0) the centre is (50, 200), so `dst` begins 200 pixels above the position and the
    // sprite stands on it.
    placement.centre = {pivotX * w, (1 - pivotY) * h};
    placement.dst = {at.x - placement.centre.x, at.y - placement.centre.y, w, h};
    placement.flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    placement.source = {sprite.region.x, sprite.region.y, sprite.region.width, sprite.region.height};
    placement.wholePicture = sprite.HasPixels() || sprite.region.empty();
    return true;
}

void SdlRenderer::DrawSprite(const DrawCommand& command, const SdlView& view) {
    Placement place;
    if (!PlaceSprite(command, view, place)) return;
    SDL_Texture* texture = place.picture->texture;
    // Tint and alpha stay on the texture, which several sprites may share, so both are set at each
    // draw, plain white included.
    SDL_SetTextureColorMod(texture, ToColorByte(command.color.r), ToColorByte(command.color.g),
                           ToColorByte(command.color.b));
    SDL_SetTextureAlphaMod(texture, ToColorByte(command.color.a));
    // The angle is negated because SDL turns clockwise for positive degrees.
    SDL_RenderCopyExF(renderer_, texture, place.wholePicture ? nullptr : &place.source, &place.dst,
                      -command.rotationDegrees, &place.centre, static_cast<SDL_RendererFlip>(place.flip));
}

// Builds a strip with two vertices per point in vertices_ and indices_, to be drawn by Draw or
// measured by ReachOf. The next line or particle overwrites both buffers, so they have to be used
// at once. Returns false with fewer than two distinct points or a position that is not finite.
bool SdlRenderer::LineTriangles(const DrawCommand& command, const SdlView& view) {
    std::vector<SDL_FPoint> points;
    std::vector<float> along;
    for (const auto& world : command.points) {
        SDL_FPoint p = view.ToPixels(world);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        if (!points.empty()) {
            float d = std::hypot(p.x - points.back().x, p.y - points.back().y);
            // Points that fall together are dropped, since normalOf divides by the distance
            // between neighbours. `along` and `points` grow together and share their indices.
            if (d < 0.01f) continue;
            along.push_back(along.back() + d);
        } else {
            along.push_back(0);
        }
        points.push_back(p);
    }
    if (points.size() < 2) return false;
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
        // Width and colour follow the length travelled, not the point's number: with points at 0,
        // 30 and 100 pixels, the middle one has t = 0.3, and a width going from 2 to 4 is 2.6
        // there.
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
            // The two normals cancel out when the line turns straight back, and there is no middle
            // direction to scale.
            if (length < 1e-3f) {
                normal = b;
            } else {
                normal = {m.x / length, m.y / length};
                // The dot product is the cosine of half the turn, and dividing by it keeps the
                // line's width through the corner: a right angle gives 1 / 0.707 = 1.41. The floor
                // of 0.5 is what limits the stretch to 2.
                stretch = 1.0f / std::max(0.5f, normal.x * b.x + normal.y * b.y);
            }
        }
        SDL_Color colour = ToSdl(Color::Lerp(command.color, command.endColor, t));
        float ox = normal.x * half * stretch, oy = normal.y * half * stretch;
        vertices_.push_back({{points[i].x + ox, points[i].y + oy}, colour, {0, 0}});
        vertices_.push_back({{points[i].x - ox, points[i].y - oy}, colour, {0, 0}});
        if (i + 1 < n) {
            int k = static_cast<int>(2 * i);
            // Two triangles per segment, from this point's pair k, k + 1 and the next point's pair
            // k + 2, k + 3.
            indices_.insert(indices_.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
    return true;
}

// Builds a filled circle as a fan round vertex 0, in the same shared buffers as LineTriangles.
// Returns false when it lies outside the view.
bool SdlRenderer::ParticleTriangles(const DrawCommand& command, const SdlView& view) {
    float radius = std::max(0.75f, command.size * 0.5f * view.pixelsPerUnit);
    SDL_FPoint at = view.ToPixels(command.position);
    if (!std::isfinite(radius) || !view.Touches(at, radius)) return false;
    // About one segment per pixel of radius: 5.9 gives the minimum of 8, 20 gives 20, and 100
    // gives the maximum of 32.
    int segments = std::clamp(static_cast<int>(radius), 8, 32);
    SDL_Color colour = ToSdl(command.color);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({at, colour, {0, 0}});
    for (int i = 0; i < segments; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        vertices_.push_back(
            {{at.x + radius * std::cos(angle), at.y + radius * std::sin(angle)}, colour, {0, 0}});
        // The modulo closes the circle: with 8 segments the last triangle is 0, 8, 1.
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
    return true;
}

// Lets go of textures not drawn for more than kUnusedFrames frames, and of those whose sprite no
// longer exists. TouchPicturesOnScreen has to run first, or pictures standing still on the kept
// screen would count as unused. A file swept here is simply loaded again when next needed.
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

// Collects the raster files this frame needs for the first time and has them decoded together; the
// surfaces wait in decoded_ until LoadFile takes them in the same frame. Vector pictures are left
// out because their height depends on where they are placed, and files that failed before are
// skipped.
void SdlRenderer::DecodeNewFilesOf(const RenderList& list, const SdlView& view) {
    std::vector<std::string> files;
    for (const auto& command : list.commands) {
        if (command.kind != DrawCommand::Kind::Sprite || !command.sprite || command.sprite->HasPixels()) continue;
        const std::string& file = command.sprite->file;
        if (file.empty() || EndsWithSvg(file) || files_.count(file) || reported_.count("file:" + file)) continue;
        if (filesStillComing_ && filesStillComing_(file)) continue;
        // Many sprites may share one file, which must be listed once.
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    if (files.empty()) return;
    // The list moves into the decoder, so from here on the names come from decoder.files().
    PictureDecoder decoder(std::move(files));
    // The texts drawn with the new pictures are usually new too (a screen shown for the first
    // time); they are made while the pictures decode.
    for (const auto& command : list.commands)
        if (command.kind == DrawCommand::Kind::Text) text_.Prepare(command, view);
    std::vector<std::string> errors;
    // Surfaces and errors have the same indices as decoder.files(). A null surface is stored as
    // well, so that LoadFile reports the failure instead of reading the file again.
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
        case DrawCommand::Kind::Particle:
            // When the builder returns false the buffers may still hold the triangles of an
            // earlier command, so they must not be sent.
            if (command.kind == DrawCommand::Kind::Line ? LineTriangles(command, view) : ParticleTriangles(command, view))
                SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                                   indices_.data(), static_cast<int>(indices_.size()));
            break;
    }
}

// Tells which pixels a command would touch, without drawing it. Placing a sprite loads its picture
// just as drawing does, so this may set picturesChanged_. A command that shows nothing gets an
// empty reach.
SdlRenderer::Reach SdlRenderer::ReachOf(const DrawCommand& command, const SdlView& view) {
    Reach reach;
    switch (command.kind) {
        case DrawCommand::Kind::Sprite:
            if (Placement place; command.sprite && PlaceSprite(command, view, place)) {
                const double degrees = -command.rotationDegrees;
                reach.pixels = PixelsTouched(place.dst, degrees, place.centre);
                // The scaling is judged from the pixels actually copied: the atlas cell, or the
                // whole picture.
                const int width = place.wholePicture ? place.picture->width : place.source.w;
                const int height = place.wholePicture ? place.picture->height : place.source.h;
                reach.scaledStraight = SoftwareScalesStraight(width, height, place.dst, degrees, place.flip);
            }
            break;
        case DrawCommand::Kind::Text:
            reach.pixels = text_.Reach(command, view, reach.scaledStraight);
            break;
        case DrawCommand::Kind::Line:
        case DrawCommand::Kind::Particle:
            if (command.kind == DrawCommand::Kind::Line ? LineTriangles(command, view) : ParticleTriangles(command, view))
                reach.pixels = PixelsTouched(vertices_.data(), vertices_.size());
            break;
    }
    // Cut to the output so that parts outside do not enlarge the changed area. If nothing is left,
    // scaledStraight is reset too and ClipsToDirty passes the command over.
    const SDL_Rect output{0, 0, static_cast<int>(view.width), static_cast<int>(view.height)};
    if (!SDL_IntersectRect(&reach.pixels, &output, &reach.pixels)) reach = Reach{};
    return reach;
}

namespace {
// Whether two frames are drawn alike apart from their commands.
bool SameSetting(const RenderList& a, const RenderList& b) {
    // A difference in any of these can change pixels all over the output, so the changed commands
    // alone would not tell what to redraw.
    return a.background == b.background && a.cameraPosition == b.cameraPosition &&
           a.orthographicSize == b.orthographicSize && a.fonts == b.fonts;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// The pixels the box of two disjoint rectangles holds beyond them.
long Waste(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return Area(both) - Area(a) - Area(b);
}

// Adds `r` to rectangles that never overlap (a pixel in two would be drawn twice): overlapping
// ones become their common box, and so do neighbours whose box adds little (each rectangle costs
// a pass over the commands that reach it); beyond `most`, the two that waste least are merged.
void AddDirty(std::vector<SDL_Rect>& rects, SDL_Rect r, size_t most) {
    if (SDL_RectEmpty(&r)) return;
    for (auto hit = rects.begin(); hit != rects.end();) {
        // Two 10 x 10 squares side by side with a gap of 2 have a box of 220 pixels and waste 20;
        // 80 is below 200, so they merge. With a gap of 10 they waste 100, and 400 is above 200,
        // so they stay apart.
        if (SDL_HasIntersection(&*hit, &r) || Waste(*hit, r) * 4 <= Area(*hit) + Area(r)) {
            SDL_UnionRect(&*hit, &r, &r);
            rects.erase(hit);
            // `r` has grown and may now meet rectangles already passed, so the search starts over.
            // Each merge removes one from the list, so it ends.
            hit = rects.begin();
        } else {
            ++hit;
        }
    }
    rects.push_back(r);
    // `most` has to be at least 1, so that two rectangles exist to be merged below.
    if (rects.size() <= most) return;
    size_t bestA = 0, bestB = 1;
    long leastWaste = -1;
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            long waste = Waste(rects[i], rects[j]);
            if (leastWaste < 0 || waste < leastWaste) leastWaste = waste, bestA = i, bestB = j;
        }
    SDL_Rect merged;
    SDL_UnionRect(&rects[bestA], &rects[bestB], &merged);
    // bestB is the larger index and goes first; erasing bestA before it would shift it.
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestA));
    // The merged box may overlap others, so it is added like a new rectangle. Two went out and one
    // comes in, so the recursion ends.
    AddDirty(rects, merged, most);
}

// A texture the size of the output to draw into, copied one to one over what is there.
SDL_Texture* OutputSizedTexture(SDL_Renderer* renderer, Uint32 format, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

// Counts the equal commands at the start of both lists, looking no further than `most`.
size_t CommonStart(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b, size_t most) {
    size_t n = std::min({a.size(), b.size(), most});
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}
}  // namespace

// Forgets the kept picture and the frame it shows, so the next FindDirty asks for a whole drawing.
// The picture caches stay as they are.
void SdlRenderer::DropScreen() {
    for (SDL_Texture* texture : {screen_, bottom_})
        if (texture) SDL_DestroyTexture(texture);
    screen_ = bottom_ = nullptr;
    screenValid_ = bottomValid_ = false;
    previous_ = RenderList();
    previousReach_.clear();
    bottomList_ = RenderList();
    longerFor_ = 0;
}

void SdlRenderer::TouchPicturesOnScreen() {
    // Pictures of commands that stayed are not drawn while they stay, but are drawn from again
    // where something changes over them: they are kept as if drawn.
    for (const auto& command : previous_.commands) {
        if (command.kind != DrawCommand::Kind::Sprite || !command.sprite) continue;
        if (command.sprite->HasPixels()) {
            if (auto found = images_.find(command.sprite->id); found != images_.end()) found->second.lastFrame = frame_;
        } else if (auto found = files_.find(command.sprite->file); found != files_.end()) {
            found->second.lastFrame = frame_;
        }
    }
}

// Fills dirty_ with the rectangles where this frame differs from the last, or returns false when
// all of it has to be drawn. reach_ is complete either way, because BottomFor adds it up and it
// becomes the next frame's previousReach_.
bool SdlRenderer::FindDirty(const RenderList& list, const SdlView& view, int width, int height) {
    dirty_.clear();
    const std::vector<DrawCommand>& now = list.commands;
    const std::vector<DrawCommand>& before = previous_.commands;
    // Pictures made anew, or a screen forgotten, may leave the bottom out of date too.
    if (!screenValid_ || picturesChanged_) bottomValid_ = false;
    const bool whole = !screenValid_ || picturesChanged_ || screenWidth_ != width || screenHeight_ != height ||
                       !SameSetting(list, previous_) || previousReach_.size() != before.size();
    // Cleared before any picture is reached for, so that a true value afterwards comes from this
    // frame. If ReachOf sets it again in the whole branch below, it stays set and the next frame
    // is drawn whole as well.
    picturesChanged_ = false;
    reach_.resize(now.size());
    if (whole) {
        for (size_t i = 0; i < now.size(); ++i) reach_[i] = ReachOf(now[i], view);
        return false;
    }
    // Commands are paired by place: all of them when the lists are as long, else the equal ones
    // at the start and at the end, with whatever lies between them changed.
    size_t start = 0, end = 0;
    if (now.size() == before.size()) {
        start = now.size();
    } else {
        // Example: A B C D before and A B X C D now give start 2 and end 2, which leaves X alone
        // as new. Subtracting `start` keeps a command from being paired from both sides.
        const size_t shorter = std::min(now.size(), before.size());
        while (start < shorter && now[start] == before[start]) ++start;
        while (end < shorter - start && now[now.size() - 1 - end] == before[before.size() - 1 - end]) ++end;
    }
    // An equal command takes over its old reach without being placed again. A changed one makes
    // both its old and its new pixels dirty: the first to uncover what lay beneath, the second to
    // show it.
    auto pair = [&](size_t i, size_t j) {
        if (now[i] == before[j]) {
            reach_[i] = previousReach_[j];
        } else {
            reach_[i] = ReachOf(now[i], view);
            AddDirty(dirty_, previousReach_[j].pixels, kMostDirtyRectangles);
            AddDirty(dirty_, reach_[i].pixels, kMostDirtyRectangles);
        }
    };
    for (size_t i = 0; i < start; ++i) pair(i, i);
    for (size_t k = 1; k <= end; ++k) pair(now.size() - k, before.size() - k);
    // Commands between the equal ends that are gone uncover their old pixels; the loop after this
    // adds those of the commands that are new.
    for (size_t j = start; j + end < before.size(); ++j) AddDirty(dirty_, previousReach_[j].pixels, kMostDirtyRectangles);
    for (size_t i = start; i + end < now.size(); ++i) {
        reach_[i] = ReachOf(now[i], view);
        AddDirty(dirty_, reach_[i].pixels, kMostDirtyRectangles);
    }
    // Reaching for pictures may have made one anew or found one still on its way.
    if (picturesChanged_) {
        // Reaches taken over from the last frame may describe the picture as it was, so all are
        // measured again. The flag stays set, which keeps whole drawing going frame after frame
        // until a picture on its way has arrived.
        for (size_t i = 0; i < now.size(); ++i) reach_[i] = ReachOf(now[i], view);
        bottomValid_ = false;
        return false;
    }
    return true;
}

// Prepares dirty_ for clipped drawing and returns whether it pays. It looks at the commands above
// the bottom, so bottomUsed_ has to be set for this frame already.
bool SdlRenderer::ClipsToDirty(const RenderList& list, int width, int height) {
    if (clipCutsScaling_) {
        // The software renderer samples a scaled picture cut by the clip from a rounded part of
        // it: a picture drawn in the rectangles is drawn uncut, inside one of them.
        for (bool grew = true; grew;) {
            // Growing a rectangle may make it cut another picture, so the passes repeat until one
            // changes nothing.
            grew = false;
            for (size_t i = bottomUsed_; i < list.commands.size(); ++i) {
                if (!reach_[i].scaledStraight) continue;
                const SDL_Rect& pixels = reach_[i].pixels;
                for (size_t d = 0; d < dirty_.size(); ++d) {
                    if (!SDL_HasIntersection(&dirty_[d], &pixels) || Contains(dirty_[d], pixels)) continue;
                    SDL_Rect grown;
                    SDL_UnionRect(&dirty_[d], &pixels, &grown);
                    dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(d));
                    AddDirty(dirty_, grown, kMostDirtyRectangles);
                    grew = true;
                    // AddDirty may have rearranged the list, so `d` no longer means anything. What
                    // is left for this command is found in the next pass.
                    break;
                }
            }
        }
    }
    // Most of the output dirty: drawn whole, unclipped.
    long area = 0;
    for (const SDL_Rect& r : dirty_) area += Area(r);
    // Rectangles are used below three quarters of the output: of 10000 pixels, 7400 dirty ones are
    // drawn clipped and 7500 lead to a whole drawing.
    return area * 4 < static_cast<long>(width) * height * 3;
}

// Makes sure there is a kept picture of this size. A new size drops the old picture with all that
// is known of it, so the coming frame is drawn whole. On false, Render draws straight to the
// output.
bool SdlRenderer::KeepScreen(int width, int height) {
    if ((screen_ || outputKeepsPixels_) && screenWidth_ == width && screenHeight_ == height) return true;
    DropScreen();
    // The output is the kept picture here, so there is no texture to make and its size is all that
    // is recorded.
    if (outputKeepsPixels_) {
        screenWidth_ = width;
        screenHeight_ = height;
        return true;
    }
    screen_ = OutputSizedTexture(renderer_, outputFormat_, width, height);
    if (!screen_) return false;
    screenWidth_ = width;
    screenHeight_ = height;
    return true;
}

// Draws the background and the first `count` commands into bottom_, and notes in bottomList_ what
// it now shows so that BottomFor can check it later. On false the caller has to treat the bottom
// as not valid.
bool SdlRenderer::DrawBottom(const RenderList& list, size_t count, const SdlView& view, int width, int height) {
    // KeepScreen drops both textures when the size changes, so one found here already has the
    // right size.
    if (!bottom_) bottom_ = OutputSizedTexture(renderer_, outputFormat_, width, height);
    if (!bottom_) return false;
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, bottom_) != 0) return false;
    SDL_Color background = ToSdl(list.background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = 0; i < count; ++i) Draw(list.commands[i], view);
    // Puts back whatever target was set before, so that the caller's drawing does not land in the
    // bottom.
    SDL_SetRenderTarget(renderer_, output);
    // These are the fields SameSetting compares; the commands are copied up to `count` because the
    // rest is not in the texture.
    bottomList_.background = list.background;
    bottomList_.cameraPosition = list.cameraPosition;
    bottomList_.orthographicSize = list.orthographicSize;
    bottomList_.fonts = list.fonts;
    bottomList_.commands.assign(list.commands.begin(), list.commands.begin() + static_cast<std::ptrdiff_t>(count));
    bottomValid_ = true;
    longerFor_ = 0;
    return true;
}

// Returns how many leading commands bottom_ can stand for, 0 for none, and redraws it when it no
// longer fits or may grow. It needs the reach_ and bottomValid_ that FindDirty has just brought up
// to date.
size_t SdlRenderer::BottomFor(const RenderList& list, const SdlView& view, int width, int height) {
    // The first commands that stayed as they were in the frame before (none after a change of
    // setting or size: the screen is then forgotten).
    size_t still = screenValid_ && SameSetting(list, previous_) ? CommonStart(list.commands, previous_.commands, list.commands.size()) : 0;
    // A picture still on its way is drawn as nothing now and as itself later: it may not be kept.
    for (size_t i = 0; i < still; ++i) {
        const DrawCommand& command = list.commands[i];
        if (command.kind == DrawCommand::Kind::Sprite && command.sprite && !command.sprite->HasPixels() &&
            !files_.count(command.sprite->file) && filesStillComing_ && filesStillComing_(command.sprite->file)) {
            still = i;
            break;
        }
    }
    const size_t held = bottomList_.commands.size();
    const bool fits = bottomValid_ && SameSetting(list, bottomList_) && held <= list.commands.size() &&
                      CommonStart(list.commands, bottomList_.commands, held) == held;
    if (fits) {
        if (still > held) {
            // The shortest unchanged start seen during the run is kept: if the bottom holds 5 and
            // 8, 6 and 9 commands stay still in turn, it may grow to 6, as those six held
            // throughout. One frame with no more than 5 still begins the count again.
            longerLeast_ = longerFor_ == 0 ? still : std::min(longerLeast_, still);
            ++longerFor_;
        } else {
            longerFor_ = 0;
        }
        // Growing means drawing the bottom anew, so it waits until the longer start has lasted for
        // enough frames in a row.
        if (longerFor_ < kFramesBeforeTheBottomGrows) return held;
        still = longerLeast_;
    }
    // Kept only where it covers at least half the output: less is not worth a copy.
    long covered = 0;
    for (size_t i = 0; i < still; ++i) covered += Area(reach_[i].pixels);
    // At 540 x 960, which is 518400 pixels, the reaches must add up to at least 259200. DrawBottom
    // stands last so that it runs only when the other conditions hold.
    if (still == 0 || covered * 2 < static_cast<long>(width) * height || !DrawBottom(list, still, view, width, height)) {
        bottomValid_ = false;
        bottomList_.commands.clear();
        return 0;
    }
    return still;
}

// Covers the whole output: the copy of the bottom or the clear replaces what was there, then the
// commands from `fromBottom` on are blended over it in list order.
void SdlRenderer::DrawWhole(const RenderList& list, const SdlView& view, size_t fromBottom) {
    if (fromBottom > 0) {
        SDL_RenderCopy(renderer_, bottom_, nullptr, nullptr);
    } else {
        SDL_Color background = ToSdl(list.background);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = fromBottom; i < list.commands.size(); ++i) Draw(list.commands[i], view);
    drewWhole_ = true;
    commandsDrawn_ = list.commands.size() - fromBottom;
}

// Brings the kept picture up to date, whole or in the dirty rectangles, and copies it to the
// output unless the output is that picture itself. It expects reach_, dirty_ and bottomUsed_ to be
// set for this frame.
void SdlRenderer::DrawKept(const RenderList& list, const SdlView& view, bool whole) {
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    // If screen_ cannot be drawn into, the frame goes straight to the output, and the kept picture
    // is marked out of date so that the next frame is drawn whole.
    if (!outputKeepsPixels_ && SDL_SetRenderTarget(renderer_, screen_) != 0) {
        screenValid_ = false;
        bottomUsed_ = 0;
        DrawWhole(list, view, 0);
        return;
    }
    if (whole) {
        DrawWhole(list, view, bottomUsed_);
    } else {
        drewWhole_ = false;
        commandsDrawn_ = 0;
        // Counts each command once, even where it is drawn again in several rectangles below.
        for (size_t i = bottomUsed_; i < list.commands.size(); ++i)
            for (const SDL_Rect& r : dirty_)
                if (SDL_HasIntersection(&r, &reach_[i].pixels)) {
                    ++commandsDrawn_;
                    break;
                }
        // Each rectangle starts from the still bottom, or from the background (the clear ignores
        // the clip: it is filled in instead, unblended, as the clear sets it). All at once, one
        // to one: no clip is needed, and the renderer can send them together.
        if (bottomUsed_ > 0) {
            for (const SDL_Rect& r : dirty_) SDL_RenderCopy(renderer_, bottom_, &r, &r);
        } else {
            SDL_Color background = ToSdl(list.background);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
            SDL_RenderFillRects(renderer_, dirty_.data(), static_cast<int>(dirty_.size()));
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (const SDL_Rect& r : dirty_) {
            SDL_RenderSetClipRect(renderer_, &r);
            // List order is kept within each rectangle, so commands cover one another there as in
            // a whole drawing.
            for (size_t i = bottomUsed_; i < list.commands.size(); ++i)
                if (SDL_HasIntersection(&r, &reach_[i].pixels)) Draw(list.commands[i], view);
        }
        // Left in place, the last rectangle would cut whatever is drawn next.
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (!outputKeepsPixels_) {
        SDL_SetRenderTarget(renderer_, output);
        // Done even when nothing is dirty, because SDL does not promise that the output keeps its
        // pixels after being presented.
        SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
    }
    screenValid_ = true;
}

// Draws one frame. The order matters: fonts are set before DecodeNewFilesOf, which prepares texts,
// and pictures are decoded before FindDirty, which already loads them to measure the sprites.
void SdlRenderer::Render(const RenderList& list) {
    ++frame_;
    int width = 0, height = 0;
    // With no usable output size nothing is drawn, and the previous frame stays the one to compare
    // with.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return;
    SdlView view = SdlView::Of(list, width, height);
    text_.UseFonts(list.fonts);
    DecodeNewFilesOf(list, view);
    if (keepsScreen_ && KeepScreen(width, height)) {
        // FindDirty fills reach_ and may rule the bottom out, BottomFor then sets bottomUsed_, and
        // ClipsToDirty uses both. If the changes are not known, ClipsToDirty is not asked and the
        // frame is drawn whole.
        const bool changesKnown = FindDirty(list, view, width, height);
        bottomUsed_ = BottomFor(list, view, width, height);
        DrawKept(list, view, !(changesKnown && ClipsToDirty(list, width, height)));
        // Stored after drawing, as the comparison needs the old list until then. The reaches swap
        // along with it, since previousReach_ must match previous_ index by index; swapping also
        // lets both vectors keep their memory.
        previous_ = list;
        std::swap(previousReach_, reach_);
    } else {
        bottomUsed_ = 0;
        DrawWhole(list, view, 0);
    }
    // Surfaces decoded ahead last for one frame; those LoadFile did not take are freed here.
    FreeDecoded();
    if (frame_ % 120 == 0) {
        // Has to come before Sweep, which would otherwise throw out pictures that are on the
        // screen but were not drawn again lately.
        TouchPicturesOnScreen();
        Sweep();
    }
}
