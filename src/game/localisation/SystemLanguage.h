#pragma once
// The operating system's language as the translation table's language ID. The language comes from
// the process's locale settings: the first set and non-empty one of LANGUAGE (its first entry),
// LC_ALL, LC_MESSAGES and LANG.
#include <cstdint>
#include <functional>
#include <string>

class SystemLanguage {
public:
    using Environment = std::function<const char*(const char*)>;

    static constexpr int32_t kEnglish = 10;

    // The locale name that decides the language ("" when none is set).
    static std::string LocaleName(const Environment& environment);
    // The language ID for a locale name such as "uk_UA.UTF-8", "pt-BR", "zh_TW" or "zh-Hans";
    // English (10) for any other language, for "C"/"POSIX" and for Chinese without a script or region.
    static int32_t LanguageIDForLocale(const std::string& locale);
    // Both of the above, from the process's own environment unless another is given.
    static int32_t LanguageID(const Environment& environment = {});
};
