/*
 * Turns the process's locale settings into a language ID of the translation table. One step picks
 * the deciding locale name from the environment, the next cuts it into lower-case parts and
 * matches the first part against the known languages. Chinese alone needs the later parts, to
 * choose between its two scripts. Whatever is not recognised, an empty name included, ends as
 * English.
 */
#include "game/localisation/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

std::string Lower(std::string text) {
    // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
    // behaviour is undefined.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "zh_TW.UTF-8@mod" or "zh-Hant-TW" -> {"zh", "tw"} or {"zh", "hant", "tw"}: the language and
// the script/region parts, without codeset or modifier.
std::vector<std::string> Parts(const std::string& locale) {
    std::string name = Lower(locale);
    const size_t cut = name.find_first_of(".@");
    if (cut != std::string::npos) name.resize(cut);
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '_' || c == '-') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when empty, so the list has at least one entry and
    // LanguageIDForLocale may read parts[0] unchecked.
    parts.push_back(part);
    return parts;
}

// The first part that is recognised decides: "zh-Hant-CN" gives 22, because "hant" comes before
// "cn".
int32_t ChineseID(const std::vector<std::string>& parts) {
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == "hans" || part == "cn" || part == "sg" || part == "my") return 21;
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return 22;
    }
    return SystemLanguage::kEnglish;
}

}  // namespace

std::string SystemLanguage::LocaleName(const Environment& environment) {
    // Unset and empty variables both come back as an empty string; an empty `environment` function
    // means the process's own variables.
    auto get = [&](const char* name) -> std::string {
        const char* value = environment ? environment(name) : std::getenv(name);
        return value ? std::string(value) : std::string();
    };
    // LANGUAGE is a list of preferences, "de:en"; its first non-empty entry counts.
    const std::string languages = get("LANGUAGE");
    size_t start = 0;
    while (start <= languages.size()) {
        // Without another colon the entry runs to the end of the string. In "::de" the entries at
        // 0 and 1 are empty, and the third, from 2 to 4, gives "de".
        const size_t end = std::min(languages.find(':', start), languages.size());
        if (end > start) return languages.substr(start, end - start);
        start = end + 1;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = get(name);
        if (!value.empty()) return value;
    }
    return "";
}

int32_t SystemLanguage::LanguageIDForLocale(const std::string& locale) {
    const std::vector<std::string> parts = Parts(locale);
    const std::string& language = parts[0];
    if (language == "en") return 10;
    if (language == "ru" || language == "uk" || language == "be") return 11;
    if (language == "fr") return 12;
    if (language == "de") return 13;
    if (language == "pt") return 14;
    if (language == "it") return 15;
    if (language == "es") return 16;
    if (language == "pl") return 17;
    if (language == "ko") return 19;
    if (language == "ja") return 20;
    if (language == "zh") return ChineseID(parts);
    if (language == "nl") return 23;
    if (language == "sv") return 24;
    if (language == "tr") return 25;
    return kEnglish;
}

int32_t SystemLanguage::LanguageID(const Environment& environment) {
    return LanguageIDForLocale(LocaleName(environment));
}
