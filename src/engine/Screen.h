#pragma once
// The screen's size and safe area in pixels, kept up to date by the back end.
#include "engine/Math.h"

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // The safe rectangle in pixels (x, y, width, height); the game reads y as the inset from the top.
    static Rect safeArea() { return safeArea_; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
        if (!safeAreaSet_) safeArea_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    }
    static void SetSafeArea(Rect area) {
        safeArea_ = area;
        safeAreaSet_ = true;
    }
    static void ResetSafeArea() {
        safeAreaSet_ = false;
        safeArea_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline Rect safeArea_{0, 0, 1080, 1920};
    static inline bool safeAreaSet_ = false;
};
