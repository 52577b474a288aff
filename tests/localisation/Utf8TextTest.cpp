/*
 * Checks case conversion, UTF-8 validation and the UTF-16 length on plain strings, with no game or
 * scene. Most checks run over tables of inputs and expected results. Conversion takes no language,
 * so one mapping has to serve all the alphabets listed. Damaged input is part of the contract: it
 * is copied through, reported as invalid and still given a length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localisation/Utf8Text.h"

namespace {

// Both conversions start from the mixed text, not from each other's result, since some capitals
// cannot be turned back.
struct CaseCase {
    std::string mixed;
    std::string lower;
    std::string upper;
};

// Two letters may share one capital: Turkish ı and i both become I, and Greek σ and ς both become
// Σ.
TEST(Utf8TextTest, CaseConversionCoversTheTableLanguages) {
    const std::vector<CaseCase> cases = {
        {"New Recipe!", "new recipe!", "NEW RECIPE!"},
        {"", "", ""},
        {"123 + 4 = ?", "123 + 4 = ?", "123 + 4 = ?"},
        {"Pan Młynarz Źdźbło Ąę", "pan młynarz źdźbło ąę", "PAN MŁYNARZ ŹDŹBŁO ĄĘ"},       // Polish
        {"Épée Forgée Œuvre", "épée forgée œuvre", "ÉPÉE FORGÉE ŒUVRE"},                    // French
        {"Schädel Größe", "schädel größe", "SCHÄDEL GRÖßE"},                                // German: ß has no capital here
        {"Poção Ação", "poção ação", "POÇÃO AÇÃO"},                                        // Portuguese
        {"Новый Рецепт Ёж", "новый рецепт ёж", "НОВЫЙ РЕЦЕПТ ЁЖ"},                         // Russian
        {"Ґанок Їжак Єнот Іній", "ґанок їжак єнот іній", "ҐАНОК ЇЖАК ЄНОТ ІНІЙ"},          // Ukrainian
        {"Kılıç Şişe Ğüö", "kılıç şişe ğüö", "KILIÇ ŞIŞE ĞÜÖ"},                            // Turkish dotless i
        {"Öl Ärm Ål", "öl ärm ål", "ÖL ÄRM ÅL"},                                           // Swedish
        {"Ωμέγα Σοφός", "ωμέγα σοφός", "ΩΜΈΓΑ ΣΟΦΌΣ"},                                      // Greek, final sigma
        {"Tiếng Việt", "tiếng việt", "TIẾNG VIỆT"},                                        // Vietnamese
        {"新的配方 レシピ 레시피", "新的配方 レシピ 레시피", "新的配方 レシピ 레시피"},       // no case at all
        {"Gold 😀 x", "gold 😀 x", "GOLD 😀 X"},                                            // outside the BMP
    };
    for (const CaseCase& c : cases) {
        EXPECT_EQ(Utf8Text::ToLower(c.mixed), c.lower) << c.mixed;
        EXPECT_EQ(Utf8Text::ToUpper(c.mixed), c.upper) << c.mixed;
    }
}

TEST(Utf8TextTest, SpecialCapitalsLowerAsExpected) {
    // The text may change its size here: İ takes two bytes, i takes one.
    EXPECT_EQ(Utf8Text::ToLower("İ"), "i");
    EXPECT_EQ(Utf8Text::ToLower("Ÿ"), "ÿ");
    EXPECT_EQ(Utf8Text::ToUpper("ÿ"), "Ÿ");
    // These signs stand among the accented Latin letters, 32 apart like a capital and its small
    // letter, so a plain offset would swap them.
    EXPECT_EQ(Utf8Text::ToUpper("×÷"), "×÷");
    EXPECT_EQ(Utf8Text::ToLower("×÷"), "×÷");
}

TEST(Utf8TextTest, InvalidBytesPassThroughUnchanged) {
    const std::vector<std::string> damaged = {
        std::string("A\xFF" "b"), std::string("\xC3"), std::string("x\xE2\x82"), std::string("\xC0\xAF"),
        std::string("\xED\xA0\x80"), std::string("\xF4\x90\x80\x80"), std::string("a\0b", 3),
    };
    // The size is asserted first because the loop reads both strings at the same index. ASCII
    // capitals next to a damaged byte are still lowered, by 32: "A" (65) becomes "a" (97).
    for (const std::string& text : damaged) {
        const std::string lower = Utf8Text::ToLower(text);
        ASSERT_EQ(lower.size(), text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char byte = static_cast<unsigned char>(text[i]);
            if (byte >= 'A' && byte <= 'Z') EXPECT_EQ(lower[i], static_cast<char>(byte + 32));
            else EXPECT_EQ(lower[i], text[i]);
        }
    }
    EXPECT_EQ(Utf8Text::ToUpper(std::string("a\xFF" "b")), std::string("A\xFF" "B"));
}

// The length counts UTF-16 units, not bytes or characters: a character beyond U+FFFF counts as
// two.
TEST(Utf8TextTest, ValidityAndLengths) {
    struct LengthCase {
        std::string text;
        bool valid;
        size_t utf16Length;
    };
    const std::vector<LengthCase> cases = {
        {"", true, 0},
        {"abcd", true, 4},
        {"ab", true, 2},
        {"ёж", true, 2},                 // 4 bytes, 2 characters
        {"新的配方", true, 4},
        {"😀", true, 2},                 // a surrogate pair
        {"\xFF\xFE", false, 2},           // every stray byte counts once
        {"a\xC3", false, 2},              // cut-off sequence
        {"\xC0\xAF", false, 2},           // overlong
        {"\xED\xA0\x80", false, 3},       // a surrogate encoded on its own
        {"\xF4\x90\x80\x80", false, 4},   // beyond U+10FFFF
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(Utf8Text::IsValid(c.text), c.valid) << c.text;
        EXPECT_EQ(Utf8Text::Utf16Length(c.text), c.utf16Length) << c.text;
    }
}

}  // namespace
