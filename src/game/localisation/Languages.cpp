/*
 * Holds the fixed list of languages, finds in it the ID that a code or number stands for, and
 * tells which languages wrap by characters.
 */
#include "game/localisation/Languages.h"

#include <cctype>

namespace {
std::string Lower(const std::string& text) {
    std::string lower = text;
    // The cast matters because std::tolower is undefined for a negative char, which a byte beyond
    // ASCII can be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
}  // namespace

const std::vector<Languages::Language>& Languages::All() {
    static const std::vector<Language> languages = {
        {10, "en", "English"},     {11, "ru", "Русский"},    {12, "fr", "Français"},  {13, "de", "Deutsch"},
        {14, "pt", "Português"},   {15, "it", "Italiano"},   {16, "es", "Español"},   {17, "pl", "Polski"},
        {18, "uk", "Українська"},  {19, "ko", "한국어"},      {20, "ja", "日本語"},     {21, "zh-Hans", "简体中文"},
        {22, "zh-Hant", "繁體中文"}, {23, "nl", "Nederlands"}, {24, "sv", "Svenska"},   {25, "tr", "Türkçe"},
    };
    return languages;
}

std::optional<int32_t> Languages::LanguageIDFor(const std::string& codeOrID) {
    const std::string wanted = Lower(codeOrID);
    for (const Language& language : All()) {
        // The whole text must match: "ZH-Hans" gives 21 and "20" gives 20, while "020", "zh" and
        // an empty string match nothing.
        if (wanted == Lower(language.code) || wanted == std::to_string(language.languageID)) return language.languageID;
    }
    return std::nullopt;
}

bool Languages::WrapsByCharacters(int32_t languageID) { return languageID == 20 || languageID == 21 || languageID == 22; }
