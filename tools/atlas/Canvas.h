#pragma once
// A picture being composed at build time, in floating-point RGBA (straight alpha): icon masks
// tinted and laid over each other, dark rims, discs, plates and small marks.
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    static Rgba Hex(const std::string& hex);  // "rrggbb" or "rrggbbaa"
    Rgba Lighter(float t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
    Rgba Darker(float t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Rgba Lerp(Rgba x, Rgba y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// Coverage of one icon at one size, 0..1 per pixel.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> alpha;
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : alpha[static_cast<size_t>(y * width + x)];
    }
};

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Rgba>& pixels() const { return pixels_; }

    // The mask at (x, y) (its top-left corner), shaded from `top` at its top to `bottom` at its
    // bottom, times `opacity`.
    void DrawMask(const Mask& mask, int x, int y, Rgba top, Rgba bottom, float opacity = 1);
    // A rim of `radius` pixels around everything drawn so far, under it.
    void Outline(float radius, Rgba colour);
    // Shapes in pixel coordinates, smoothed at their edges.
    void Disc(float cx, float cy, float radius, Rgba colour);
    void Glow(float cx, float cy, float radius, Rgba colour);  // fading from the centre out
    void Ring(float cx, float cy, float inner, float outer, Rgba colour);
    void RoundRect(float x0, float y0, float x1, float y1, float radius, Rgba colour);
    void Diamond(float cx, float cy, float radius, Rgba colour);
    void Polygon(const std::vector<std::pair<float, float>>& points, Rgba colour);
    // Lays another canvas over this one at (x, y).
    void Draw(const Canvas& other, int x, int y);
    // 0xRRGGBBAA per pixel.
    std::vector<uint32_t> Packed() const;

private:
    void Over(int x, int y, Rgba colour, float coverage);
    template <class Inside>
    void Fill(float x0, float y0, float x1, float y1, Rgba colour, Inside distance);

    int width_, height_;
    std::vector<Rgba> pixels_;
};
