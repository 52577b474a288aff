// The fonts of the languages as the SDL back end opens and draws them: each language's font has
// the letters of that language, a text in another script falls back to a font that has it, and
// a missing font file leads to the next one (or to no text and a log line), never to a crash.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/RenderList.h"
#include "game/localisation/LanguageFonts.h"
#include "game/localisation/Utf8Text.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlText.h"
#include "support/LogLines.h"

namespace {
// Decodes UTF-8 by hand, one code point per turn of the loop. The text must be well-formed UTF-8
// that ends on a whole character: nothing here checks the continuation bytes or that they are
// present.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> codes;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow, and 0x3F >> extra masks off its
        // length bits. For 日, bytes E6 97 A5: extra is 2, E6 & 0x0F gives 6, then 6 << 6 | 0x17 is
        // 0x197, and 0x197 << 6 | 0x25 is 0x65E5.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        codes.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return codes;
}

// The characters missing from a language's font, as text.
std::string Missing(int32_t languageID, const std::string& sample) {
    // An empty result means that no character is missing. A font that is absent or cannot be
    // opened comes back as text too, so a comparison with "" fails and prints the reason.
    FontFile file = LanguageFonts::FontForLanguage(languageID);
    if (file.path.empty()) return "no font (run tools/setup)";
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), 16, file.face);
    if (!font) return "cannot open " + file.path;
    std::string missing;
    for (char32_t code : CodePoints(sample))
        if (!TTF_GlyphIsProvided32(font, code)) missing += " U+" + std::to_string(static_cast<unsigned>(code));
    TTF_CloseFont(font);
    return missing;
}

// Missing opens fonts through SDL_ttf directly, so the library must be up before a test body runs;
// each TTF_Init is paired with a TTF_Quit.
struct Ttf : ::testing::Test {
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    void TearDown() override { TTF_Quit(); }
};

// A white text on black, as its red channel, drawn with the fonts of a language.
std::vector<Uint8> Drawn(const std::string& text, std::shared_ptr<const TextFonts> fonts) {
    // The view is 2 units high (twice the orthographic size) on 120 pixels, so one unit is 60
    // pixels and the 0.3 line height is 18.
    RenderList list;
    list.background = Color(0, 0, 0);
    list.cameraPosition = {0, 0, -10};
    list.orthographicSize = 1;
    list.fonts = std::move(fonts);
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = text;
    c.color = Color::White();
    c.lineHeight = 0.3f;
    list.commands.push_back(c);
    SdlSurfacePtr surface = RenderToSurface(list, 240, 120);
    std::vector<Uint8> red;
    // A failed render gives an empty vector, which Ink counts as 0.
    if (!surface) return red;
    // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) red.push_back(static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4]);
    return red;
}
// Counts the pixels brighter than half, so faint antialiased edges are left out.
int Ink(const std::vector<Uint8>& red) {
    int count = 0;
    for (Uint8 v : red) count += v > 128;
    return count;
}
}  // namespace

TEST_F(Ttf, EveryLanguagesFontHasTheLettersOfThatLanguage) {
    struct Case {
        int32_t languageID;
        const char* sample;
    };
    const Case cases[] = {
        {10, "The quick brown fox 0123456789 !?%+-"},
        {11, "Съешь же ещё этих мягких французских булок ЁЙЪ"},
        {12, "àâæçéèêëîïôœùûüÿ ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ « »"},
        {13, "äöüß ÄÖÜ „“"},
        {14, "ãõáâàçéêíóôú ÃÕÁÂÀÇÉÊÍÓÔÚ"},
        {15, "àèéìíîòóùú ÀÈÉÌÍÎÒÓÙÚ"},
        {16, "áéíóúñü¿¡ ÁÉÍÓÚÑÜ"},
        {17, "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"},
        {18, "ґєіїʼ ҐЄІЇ Українська"},
        {19, "한국어 다람쥐 헌 쳇바퀴에 타고파"},
        {20, "日本語 いろはにほへと カタカナ 漢字「」。"},
        {21, "简体中文 汉语 这是一个测试。"},
        {22, "繁體中文 漢語 這是一個測試。"},
        {23, "ĳ éë Nederlands"},
        {24, "åäö ÅÄÖ Svenska"},
        {25, "çğıİöşü ÇĞÖŞÜ Türkçe"},
    };
    for (const Case& c : cases) EXPECT_EQ(Missing(c.languageID, c.sample), "") << "language " << c.languageID;
    // Why the font is chosen per language: the CJK faces lack Turkish letters.
    EXPECT_NE(Missing(20, "ğıİş"), "");
}

TEST_F(Ttf, ATextInAnotherScriptIsDrawnWithAFontThatHasIt) {
    auto english = LanguageFonts::TextFontsForLanguage(10), japanese = LanguageFonts::TextFontsForLanguage(20);
    // The language list names every language in its own script, whatever the player's language.
    std::vector<Uint8> inJapanese = Drawn("日本語", japanese);
    // Two blank pictures would also compare equal, so the text must have left ink before the
    // comparison means anything.
    ASSERT_GT(Ink(inJapanese), 50);
    EXPECT_EQ(Drawn("日本語", english), inJapanese) << "the Latin font has no kanji: the Japanese face draws them";
    std::vector<Uint8> turkish = Drawn("Türkçe ğış", english);
    ASSERT_GT(Ink(turkish), 50);
    EXPECT_EQ(Drawn("Türkçe ğış", japanese), turkish) << "the CJK face lacks ğ and ş: the Latin font draws them";
    // The control for the two comparisons above: they would also hold if both languages drew
    // everything with one font.
    EXPECT_NE(Drawn("Latin", japanese), Drawn("Latin", english)) << "a text the language's font has is drawn in it";
}

TEST_F(Ttf, AMissingFontFileLeadsToTheNextAndNoFontToNoTextAtAll) {
    FontFile dejaVu{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer);
    {
        // The inner block ends the life of text before the renderer it was given is destroyed.
        SdlText text(renderer);
        auto next = std::make_shared<TextFonts>();
        // The outer list is indexed by font number, the inner one holds the files to try in order:
        // here one font with two candidates.
        next->fonts = {{{"/nonexistent/NotoSans-Regular.ttf", 0}, dejaVu}};
        text.UseFonts(next);
        EXPECT_EQ(text.FontOf(0), dejaVu.path + "#0");
        EXPECT_EQ(text.FontOf(7), dejaVu.path + "#0") << "an index the set lacks draws with font 0";

        // Clears what the first font set may have logged, so the counts below cover the second set
        // alone.
        Log::Clear();
        auto nothing = std::make_shared<TextFonts>();
        nothing->fonts = {{{"/nonexistent/NotoSans-Regular.ttf", 0}}};
        text.UseFonts(nothing);
        EXPECT_FALSE(text.hasFont());
        EXPECT_EQ(text.FontOf(0), "");
        EXPECT_EQ(CountLogLines("WARNING! no font found (install fonts-noto-core; looked for /nonexistent/NotoSans-Regular.ttf)"), 1);
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.text = "nothing to draw with";
        command.lineHeight = 0.3f;
        SdlView view = SdlView::Of(RenderList{}, 64, 64);
        // Drawn twice so that a warning repeated per draw would raise the count above 1.
        text.Draw(command, view);
        text.Draw(command, view);
        EXPECT_EQ(text.cachedTextCount(), 0u);
        EXPECT_EQ(CountLogLines("no font found"), 1) << "said once, not every frame";

        text.UseFonts(nullptr);
        EXPECT_TRUE(text.hasFont()) << "a frame without fonts uses the back end's own";
    }
    // The software renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
