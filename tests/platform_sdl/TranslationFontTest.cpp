// Every text of every language can be drawn: each character of a language's column of the
// translation table, and each language's own name on the language screen, is in the font the
// game draws that language with.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/localisation/Languages.h"
#include "game/localisation/LanguageFonts.h"

namespace {

std::vector<std::vector<std::string>> ReadTable() {
    std::ifstream in(std::string(GLOAMVAT_SOURCE_DIR) + "/assets/Translations/Translations.txt", std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(content.str());
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t end; (end = line.find("##", start)) != std::string::npos; start = end + 2) fields.push_back(line.substr(start, end - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

std::vector<Uint32> CodePoints(const std::string& text) {
    std::vector<Uint32> codes;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : 3;
        Uint32 code = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra && i + k < text.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        codes.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return codes;
}

std::string Utf8(Uint32 code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

struct TranslationFont : ::testing::Test {
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override {
        for (TTF_Font* font : opened) TTF_CloseFont(font);
        TTF_Quit();
    }
    // The main font the game draws this language with (texts its other fonts lack fall back to it).
    TTF_Font* MainFontOf(int32_t languageID) {
        const FontFile face = LanguageFonts::FontForLanguage(languageID);
        if (face.path.empty()) {
            ADD_FAILURE() << "no font installed for language " << languageID;
            return nullptr;
        }
        TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), 16, face.face);
        if (!font) ADD_FAILURE() << face.path << ": " << TTF_GetError();
        opened.push_back(font);
        return font;
    }
    // The characters of `text` that `font` cannot draw.
    static std::string Missing(TTF_Font* font, const std::string& text) {
        std::string missing;
        for (Uint32 code : CodePoints(text))
            if (code != '\n' && !TTF_GlyphIsProvided32(font, code)) missing += Utf8(code) + " ";
        return missing;
    }
    std::vector<TTF_Font*> opened;
};

TEST_F(TranslationFont, EveryCharacterOfEveryLanguageIsInThatLanguagesFont) {
    const std::vector<std::vector<std::string>> rows = ReadTable();
    ASSERT_GT(rows.size(), 100u);
    for (const Languages::Language& language : Languages::All()) {
        TTF_Font* font = MainFontOf(language.languageID);
        if (!font) continue;
        const size_t field = static_cast<size_t>(language.languageID - 8);
        int checked = 0;
        for (const std::vector<std::string>& row : rows) {
            if (row.size() <= field) continue;
            const std::string missing = Missing(font, row[field]);
            EXPECT_EQ(missing, "") << language.code << " " << row[0] << ": " << row[field];
            ++checked;
        }
        EXPECT_GT(checked, 100) << language.code;
    }
}

TEST_F(TranslationFont, TheLanguageListIsReadableWhicheverLanguageIsChosen) {
    // The language screen shows every language's own name at once. A name its font lacks a
    // character of is drawn whole in the first fallback font that has them all, so for every
    // chosen language each name must be covered by its main font or by one of its fallbacks.
    for (const Languages::Language& chosen : Languages::All()) {
        TTF_Font* font = MainFontOf(chosen.languageID);
        if (!font) continue;
        std::vector<TTF_Font*> fallbacks;
        const std::shared_ptr<const TextFonts> fonts = LanguageFonts::TextFontsForLanguage(chosen.languageID);
        for (const FontFile& file : fonts->fallbacks)
            if (TTF_Font* opened = TTF_OpenFontIndex(file.path.c_str(), 16, file.face)) {
                fallbacks.push_back(opened);
                this->opened.push_back(opened);
            }
        for (const Languages::Language& shown : Languages::All()) {
            bool readable = Missing(font, shown.ownName).empty();
            for (TTF_Font* fallback : fallbacks) readable = readable || Missing(fallback, shown.ownName).empty();
            EXPECT_TRUE(readable) << shown.ownName << " while playing in " << chosen.code;
        }
    }
}

TEST_F(TranslationFont, ALetterTheFontLacksIsFound) {
    // The check itself: a character from a script no game font carries is reported.
    TTF_Font* font = MainFontOf(10);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(Missing(font, "Aa"), "");
    EXPECT_NE(Missing(font, "\xF0\x93\x80\x80"), "");  // an Egyptian hieroglyph
}

}  // namespace
