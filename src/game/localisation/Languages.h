#pragma once
// The sixteen languages of the translation table: the language ID (its column), a short code for
// tools and the command line, and the language's name in its own script, as the language screen
// shows it. IDs run from 10 (English) to 25 without gaps; ID 18 holds Ukrainian.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Languages {
public:
    struct Language {
        int32_t languageID;
        const char* code;     // "en", "ru", ..., "zh-Hans", "zh-Hant", "tr"
        const char* ownName;  // "English", "Русский", ..., "简体中文", "繁體中文", "Türkçe"
    };

    static constexpr int32_t kFirstLanguageID = 10;
    static constexpr int32_t kLastLanguageID = 25;

    // In language ID order.
    static const std::vector<Language>& All();
    // The language of a code (exact, case-insensitive: "ja", "zh-hans") or of a decimal language ID
    // ("20"); none for anything else.
    static std::optional<int32_t> LanguageIDFor(const std::string& codeOrID);
    // Japanese and both Chinese scripts break lines between any two characters, not at spaces.
    static bool WrapsByCharacters(int32_t languageID);
};
