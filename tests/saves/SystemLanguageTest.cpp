// The system language, from the locale settings, as the translation table's language ID.
#include <gtest/gtest.h>

#include <map>

#include "game/localisation/SystemLanguage.h"

namespace {

// Checks the lookup in two steps: one table gives LanguageIDForLocale single locale strings, the
// other gives LanguageID whole sets of variables, and LocaleName is asked once for the name
// chosen. EnvironmentOf turns a map into the lookup function they take; a name missing from the
// map answers nullptr, which keeps unset distinct from set but empty.
SystemLanguage::Environment EnvironmentOf(std::map<std::string, std::string> variables) {
    // The map is captured by value, so the pointers handed out stay valid as long as the returned
    // function lives.
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

}  // namespace

TEST(SystemLanguageTest, LocalesMapToTheLanguageIDs) {
    // 10 is both English and the fallback, as for cs_CZ or an empty name. For Chinese the script
    // outranks the region: zh-Hans-HK gives 21 though zh_HK gives 22.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"en_US.UTF-8", 10}, {"en_GB", 10},
        {"ru_RU.UTF-8", 11}, {"uk_UA.UTF-8", 11},
        {"be_BY", 11},       {"fr_FR.UTF-8", 12},
        {"fr_CA", 12},       {"de_DE.UTF-8", 13},
        {"de_AT@euro", 13},  {"pt_BR.UTF-8", 14},
        {"pt_PT", 14},       {"it_IT.UTF-8", 15},
        {"es_ES.UTF-8", 16}, {"es_MX", 16},
        {"pl_PL.UTF-8", 17}, {"ko_KR.UTF-8", 19},
        {"ja_JP.UTF-8", 20}, {"zh_CN.UTF-8", 21},
        {"zh_SG", 21},       {"zh-Hans", 21},
        {"zh-Hans-HK", 21},  {"zh_TW.UTF-8", 22},
        {"zh_HK.UTF-8", 22}, {"zh_MO", 22},
        {"zh-Hant", 22},     {"zh", 10},
        {"zh.UTF-8", 10},    {"nl_NL.UTF-8", 23},
        {"nl_BE", 23},       {"sv_SE.UTF-8", 24},
        {"tr_TR.UTF-8", 25}, {"DE_de", 13},
        {"cs_CZ.UTF-8", 10}, {"fi_FI", 10},
        {"C", 10},           {"POSIX", 10},
        {"C.UTF-8", 10},     {"", 10},
        {"sr_RS@latin", 10}, {"english", 10},
    };
    for (const auto& [locale, id] : cases)
        EXPECT_EQ(SystemLanguage::LanguageIDForLocale(locale), id) << locale;
}

TEST(SystemLanguageTest, LanguageThenLcAllThenLcMessagesThenLangDecide) {
    struct Case {
        std::map<std::string, std::string> variables;
        int32_t id;
    };
    // Empty values and empty LANGUAGE entries are passed over, so ":tr_TR:de" gives 25. The first
    // name found settles it even when untranslated: cs_CZ in LC_ALL gives 10, not LANG's 12.
    const std::vector<Case> cases = {
        {{}, 10},
        {{{"LANG", "uk_UA.UTF-8"}}, 11},
        {{{"LANG", "uk_UA.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, 13},
        {{{"LANG", "uk_UA.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, 20},
        {{{"LANG", "uk_UA.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}, {"LANGUAGE", "pl"}}, 17},
        {{{"LANGUAGE", "sv:de"}}, 24},
        {{{"LANGUAGE", ":tr_TR:de"}}, 25},
        {{{"LANGUAGE", ""}, {"LANG", "it_IT.UTF-8"}}, 15},
        {{{"LANGUAGE", "::"}, {"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}}, 19},
        {{{"LC_ALL", "cs_CZ.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, 10},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
        EXPECT_EQ(SystemLanguage::LanguageID(EnvironmentOf(c.variables)), c.id) << shown;
    }
    EXPECT_EQ(SystemLanguage::LocaleName(EnvironmentOf({{"LANGUAGE", "pt_BR:pt"}})), "pt_BR");
}
