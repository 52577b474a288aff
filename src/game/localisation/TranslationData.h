#pragma once
// The translation table: every text the game shows, one line per text key and one column per
// language. The table is read from the text asset "Translations/Translations" when the component
// is created. Line i of the asset is row i; field k of a line ("##" between fields) is column
// 8 + k, so the key sits in column 8 and the text of language ID n in column n (English is 10).
// A lookup maps item names onto their shared keys first (ConvertTextData), then answers in the
// player's language.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/Array2D.h"
#include "game/core/SingletonMono.h"

class TranslationData : public SingletonMono<TranslationData> {
public:
    static constexpr const char* kAssetPath = "Translations/Translations";
    static constexpr int32_t kNumberOfRows = 1999;
    static constexpr int32_t kNumberOfColumns = 30;
    static constexpr int32_t kKeyColumn = 8;  // field 0 of a line
    static constexpr int32_t kMaxFieldsPerLine = kNumberOfColumns - kKeyColumn;

    // [row, column]; a cell that no line filled holds no text. Has no rows until a table is read.
    // Filled only by the loads below, which index its keys.
    Array2D<std::optional<std::string>> translationsArray;

    // The text of the key in the current language; empty when the key's row lacks that column.
    // A key no line carries gives the text of row 0.
    std::string GetTextBasedOnTextID(const std::string& key) const;
    std::string GetTextBasedOnTextIDLowerCase(const std::string& key) const;
    std::string GetTextBasedOnTextIDUpperCase(const std::string& key) const;
    // The last row whose key equals `key` exactly; 0 when none does.
    int32_t GetArrayNumberBasedOnThisTextID(const std::string& key) const;
    // Writes one cell to the log.
    void ShowTextArrayAtThisPosition(int32_t row, int32_t column) const;

    // Reads the asset again. A missing asset is logged and leaves no table (every text empty).
    bool LoadTranslationAsset();
    // Builds a new table from the text of a translation asset.
    void LoadTranslationsFromText(const std::string& text);
    bool IsTableLoaded() const { return !translationsArray.empty(); }

    // The language column lookups use: the player's `languageID` (English if no player data).
    static int32_t CurrentLanguageID();
    // The player record, above the translation table, tells the player's language
    // (GameData::InstallAsLanguageOfTheTexts, by InstallGameServices). Until then, lookups
    // answer in English.
    using LanguageSource = int32_t (*)();
    static void SetLanguageSource(LanguageSource source);

    // "" for a sound table; otherwise one sentence of what it lacks: which of `keysTheGameLooksUp`
    // no line carries, lines without every language's column, NUL bytes in texts.
    std::string WhatTheTableLacks(const std::vector<std::string>& keysTheGameLooksUp) const;
    // Writes one line naming the asset and what it lacks, when it lacks anything (the game calls it
    // once the table is read at start-up); false when it wrote one.
    bool ReportWhatTheTableLacks(const std::vector<std::string>& keysTheGameLooksUp) const;

protected:
    void Awake() override;

private:
    // The last row of every key: each text shown looks its key up, every screen switch many of them.
    void IndexTheKeys();
    std::unordered_map<std::string, int32_t> rowOfKey_;
};
