// The SDL back end answers the game's text measure with the font each text is drawn in, and
// hands the measure back to the estimate when it goes away.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/TextMeasure.h"
#include "game/localisation/LanguageFonts.h"
#include "platform/sdl/SdlText.h"

namespace {
struct SdlMeasure : ::testing::Test {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }
    // The width of a line in line heights, measured straight with SDL_ttf.
    static float Straight(const FontFile& file, const std::string& line) {
        TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), 100, file.face);
        if (!font) return -1;
        int w = 0, h = 0;
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        TTF_CloseFont(font);
        return static_cast<float>(w) / 100;
    }
};

TEST_F(SdlMeasure, TextsAreMeasuredInTheFaceTheyAreDrawnIn) {
    const FontFile latin = LanguageFonts::FontForLanguage(10);
    const FontFile korean = LanguageFonts::FontForLanguage(19);
    ASSERT_FALSE(latin.path.empty() || korean.path.empty()) << "run tools/setup for the fonts";
    {
        SdlText text(renderer);
        ASSERT_EQ(&TextMeasure::Get(), &text) << "the drawer measures while it exists";
        const std::shared_ptr<const TextFonts> fonts = LanguageFonts::TextFontsForLanguage(10);
        const float unlock = TextMeasure::Get().LineWidthInLineHeights("Unlock", LanguageFonts::kText, fonts);
        EXPECT_NEAR(unlock, Straight(latin, "Unlock"), 1e-4f);
        EXPECT_NE(unlock, TextMeasure::EstimateInLineHeights("Unlock")) << "the real font, not the estimate";
        // The Korean name on the language list is measured in the Korean face it is drawn in.
        const float name = TextMeasure::Get().LineWidthInLineHeights("한국어", LanguageFonts::kKorean, fonts);
        EXPECT_NEAR(name, Straight(korean, "한국어"), 1e-4f);
        // A text its role's font lacks is measured in the font that draws it, never as empty.
        EXPECT_GT(TextMeasure::Get().LineWidthInLineHeights("中文", LanguageFonts::kText, fonts), 1.5f);
    }
    EXPECT_EQ(TextMeasure::Get().LineWidthInLineHeights("Unlock", 0, nullptr), TextMeasure::EstimateInLineHeights("Unlock"))
        << "the estimate again once the drawer is gone";
}
}  // namespace
