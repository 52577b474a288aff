/*
 * Composes pictures as floating-point RGBA pixels with straight alpha. Disc, Ring, RoundRect,
 * Diamond and Polygon hand Fill a signed distance function, and Fill turns the distance into edge
 * coverage. Fill, Glow, DrawMask and Draw all end in Over, which does the clipping and blending,
 * so later calls lie on top of earlier ones. Outline instead rebuilds the whole buffer and rims
 * only what was drawn before it. Packed turns the finished pixels into bytes.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

Rgba Rgba::Hex(const std::string& hex) {
    // Only a lambda, so it runs after the length check below. "80" gives 128 / 255, about 0.5; a
    // pair without hex digits makes stoul throw.
    auto part = [&](size_t at) { return static_cast<float>(std::stoul(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
    // Any other length yields opaque magenta.
    if (hex.size() != 6 && hex.size() != 8) return {1, 0, 1, 1};
    return {part(0), part(2), part(4), hex.size() == 8 ? part(6) : 1.0f};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width * height)) {}

// Source-over for straight alpha: both colours are weighted by their alpha and divided by the
// resulting one. White at coverage 0.5 over opaque black gives mid grey with alpha 1; over an
// empty pixel it stays white with alpha 0.5. Pixels off the canvas are dropped, so callers may
// draw across its edges.
void Canvas::Over(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    Rgba& d = pixels_[static_cast<size_t>(y * width_ + x)];
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    float out = a + d.a * (1 - a);
    // With nothing on either side, mix would divide by zero.
    if (out <= 0) return;
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / out; };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), out};
}

void Canvas::DrawMask(const Mask& mask, int x, int y, Rgba top, Rgba bottom, float opacity) {
    for (int j = 0; j < mask.height; ++j) {
        // A mask one row high takes the top colour, which also avoids dividing by zero.
        Rgba c = Rgba::Lerp(top, bottom, mask.height > 1 ? static_cast<float>(j) / static_cast<float>(mask.height - 1) : 0);
        for (int i = 0; i < mask.width; ++i) Over(x + i, y + j, c, mask.at(i, j) * opacity);
    }
}

void Canvas::Outline(float radius, Rgba colour) {
    // The alpha from before the rim: a rim pixel must not grow a rim of its own.
    std::vector<float> alpha(pixels_.size());
    for (size_t k = 0; k < pixels_.size(); ++k) alpha[k] = pixels_[k].a;
    int reach = static_cast<int>(std::ceil(radius));
    std::vector<Rgba> result = pixels_;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float nearest = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
                    float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // Full strength up to radius - 0.5, none from radius + 0.5. With radius 3, a
                    // neighbour 3 pixels away counts half.
                    float edge = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    nearest = std::max(nearest, alpha[static_cast<size_t>(sy * width_ + sx)] * edge);
                }
            Rgba top = pixels_[static_cast<size_t>(y * width_ + x)];
            // A pixel as opaque as its strongest neighbour needs no rim, so the inside of an
            // opaque shape keeps its colour.
            if (nearest <= top.a) continue;
            // The rim goes under what is there.
            Rgba rim = colour.WithAlpha(colour.a * nearest);
            float a = top.a, out = a + rim.a * (1 - a);
            auto mix = [&](float s, float t) { return out > 0 ? (s * a + t * rim.a * (1 - a)) / out : 0; };
            result[static_cast<size_t>(y * width_ + x)] = {mix(top.r, rim.r), mix(top.g, rim.g), mix(top.b, rim.b), out};
        }
    pixels_ = std::move(result);
}

template <class Distance>
void Canvas::Fill(float x0, float y0, float x1, float y1, Rgba colour, Distance distance) {
    // The box is one pixel wider than the shape, to leave room for the soft edge, and is cut to
    // the canvas.
    int i0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), i1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    int j0 = std::max(0, static_cast<int>(std::floor(y0)) - 1), j1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            // Signed distance to the edge (negative inside), one pixel of smoothing.
            float d = distance(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
            // A pixel centre right on the edge gets coverage 0.5, half a pixel inside gets 1, half
            // a pixel outside gets 0.
            Over(i, j, colour, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void Canvas::Disc(float cx, float cy, float r, Rgba colour) {
    Fill(cx - r, cy - r, cx + r, cy + r, colour, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
}

void Canvas::Glow(float cx, float cy, float r, Rgba colour) {
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i) {
            // Distance as a share of the radius. The falloff is squared, times 1.6 and capped at
            // 1: at half the radius 0.25 * 1.6 = 0.4, and about the inner fifth is at full
            // strength.
            float d = std::hypot(static_cast<float>(i) + 0.5f - cx, static_cast<float>(j) + 0.5f - cy) / r;
            if (d < 1) Over(i, j, colour, (1 - d) * (1 - d) * 1.6f > 1 ? 1 : (1 - d) * (1 - d) * 1.6f);
        }
}

void Canvas::Ring(float cx, float cy, float inner, float outer, Rgba colour) {
    // Distance from the middle circle, less half the thickness. For 10 to 14, mid is 12 and half
    // is 2: a point at 13 gives -1, one at 15 gives 1.
    float mid = (inner + outer) / 2, half = (outer - inner) / 2;
    Fill(cx - outer, cy - outer, cx + outer, cy + outer, colour,
         [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - mid) - half; });
}

void Canvas::RoundRect(float x0, float y0, float x1, float y1, float r, Rgba colour) {
    Fill(x0, y0, x1, y1, colour, [=](float x, float y) {
        // Symmetry folds the point into one quadrant, measured from a box shrunk by r on each
        // side. The hypot term rounds the corners, the min term handles the interior, and taking
        // off r restores the size.
        float qx = std::fabs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - r), qy = std::fabs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - r);
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

void Canvas::Diamond(float cx, float cy, float r, Rgba colour) {
    // The sum of the offsets grows by the square root of 2 per pixel across an edge; 0.7071 scales
    // that back to pixels.
    Fill(cx - r, cy - r, cx + r, cy + r, colour,
         [=](float x, float y) { return (std::fabs(x - cx) + std::fabs(y - cy) - r) * 0.7071f; });
}

// An empty list leaves the box inverted, so Fill visits no pixel.
void Canvas::Polygon(const std::vector<std::pair<float, float>>& points, Rgba colour) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [x, y] : points) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    Fill(x0, y0, x1, y1, colour, [&](float x, float y) {
        bool inside = false;
        float nearest = 1e9f;
        // j trails i and starts at the last point, which closes the shape.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            auto [ax, ay] = points[i];
            auto [bx, by] = points[j];
            // Even-odd rule: each edge crossed to the right flips the side. The first test also
            // rules out level edges, so by - ay is not zero.
            if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax) inside = !inside;
            float ex = bx - ax, ey = by - ay, len2 = ex * ex + ey * ey;
            // The closest spot along the edge, held between its ends; an edge of no length counts
            // as a point.
            float t = len2 > 0 ? std::clamp(((x - ax) * ex + (y - ay) * ey) / len2, 0.0f, 1.0f) : 0;
            nearest = std::min(nearest, std::hypot(x - ax - ex * t, y - ay - ey * t));
        }
        return inside ? -nearest : nearest;
    });
}

void Canvas::Draw(const Canvas& other, int x, int y) {
    for (int j = 0; j < other.height_; ++j)
        for (int i = 0; i < other.width_; ++i) {
            const Rgba& c = other.pixels_[static_cast<size_t>(j * other.width_ + i)];
            Over(x + i, y + j, c, 1);
        }
}

std::vector<uint32_t> Canvas::Packed() const {
    std::vector<uint32_t> out;
    out.reserve(pixels_.size());
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Rgba& c : pixels_) out.push_back(byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a));
    return out;
}
