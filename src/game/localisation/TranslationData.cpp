/*
 * Reads the translation asset into a table whose row is the line number and whose column is the
 * language ID, and answers text lookups from it. Loading splits the text into lines and fields,
 * fills the cells and then indexes the keys; a lookup finds the row through that index and the
 * column through the installed language source. The last reading is shared by all instances, while
 * the table and its index belong to each one. A separate check describes missing keys, short lines
 * and NUL bytes.
 */
#include "game/localisation/TranslationData.h"

#include <algorithm>
#include <set>

#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "game/localisation/ConvertTextData.h"
#include "game/localisation/Languages.h"
#include "game/localisation/SystemLanguage.h"
#include "game/localisation/Utf8Text.h"

namespace {

// Lines end at "\r\n" or "\n"; a carriage return anywhere else belongs to the line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The pieces are views into `text`, which has to outlive them. A text ending in a line break
    // gives one more, empty line at the end.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        size_t length = end - start;
        // The length check keeps an empty first line from reading before the start of the text.
        if (length > 0 && text[end - 1] == '\r') --length;
        lines.push_back(text.substr(start, length));
        start = end + 1;
    }
}

// Empty fields are kept, since a field's position decides its language: "a####b" gives "a", "" and
// "b". Even an empty line gives one field, so fields[0] exists.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t end = line.find("##", start);
        if (end == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 2;
    }
}

// The two characters backslash and n stand for a line break in the asset.
std::string WithLineBreaks(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        // A backslash before any other character, or at the end of the field, stays as it is.
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Fields a full line has: the key, a note and one text for each language ID up to the last.
constexpr int32_t kFieldsOfAFullLine = Languages::kLastLanguageID - TranslationData::kKeyColumn + 1;

// "language IDs 20 to 25 are not there", or "language ID 25 is not there".
std::string MissingLanguages(int32_t first) {
    if (first >= Languages::kLastLanguageID)
        return "language ID " + std::to_string(Languages::kLastLanguageID) + " is not there";
    return "language IDs " + std::to_string(first) + " to " + std::to_string(Languages::kLastLanguageID) +
           " are not there";
}

}  // namespace

void TranslationData::Awake() { LoadTranslationAsset(); }

// The result tells whether the asset was found, not whether it held usable lines. A missing asset
// empties the table and the index, so no texts of an earlier load remain.
bool TranslationData::LoadTranslationAsset() {
    const std::optional<std::string> text = Assets::LoadText(kAssetPath);
    if (!text) {
        translationsArray = {};
        IndexTheKeys();
        Log::Write("ERROR! translation table " + Quoted(kAssetPath) + " not found in the asset folder " +
                   Quoted(Assets::root()) + "; every text will be empty");
        return false;
    }
    // The simulator builds the scene again for every battle, and reading the table was a third
    // of that; the same text gives the same table and the same notices, so the last reading is
    // kept and given again.
    struct Reading {
        std::string text;
        Array2D<std::optional<std::string>> table;
        std::vector<std::string> notices;
    };
    static std::optional<Reading> last;
    // The whole text is compared, so a changed asset is read afresh.
    if (last && last->text == *text) {
        translationsArray = last->table;
        // The index is not part of the kept reading and has to be rebuilt from the copied table.
        IndexTheKeys();
        for (const std::string& notice : last->notices) Log::Write(notice);
        return true;
    }
    // Log lines written from here on belong to this reading and become its notices.
    const size_t linesBefore = Log::Lines().size();
    LoadTranslationsFromText(*text);
    const std::vector<std::string>& lines = Log::Lines();
    // The min keeps the start of the range inside the log should it have become shorter during the
    // reading.
    last = Reading{*text, translationsArray,
                   std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(std::min(linesBefore, lines.size())), lines.end())};
    return true;
}

void TranslationData::LoadTranslationsFromText(const std::string& text) {
    std::string_view content = text;
    // Editors like to start UTF-8 files with a byte order mark; it is not part of the first key.
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);

    // A fresh table drops every cell of an earlier load, so lines now shorter or absent leave no
    // old texts behind.
    translationsArray = Array2D<std::optional<std::string>>(kNumberOfRows, kNumberOfColumns);
    const std::vector<std::string_view> lines = SplitLines(content);

    int32_t storedLines = 0;
    int32_t linesBeyondTable = 0;
    int32_t firstLineBeyondTable = -1;
    int32_t invalidLines = 0;
    int32_t firstInvalidLine = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // A skipped line still uses up its row, so the rows after it keep their line numbers.
        // Lines of fewer than 4 UTF-16 units, such as "k##", are skipped.
        if (line.empty() || Utf8Text::Utf16Length(line) < 4) continue;
        const int32_t row = static_cast<int32_t>(i);
        // Tested after the skip above, so blank lines past the end of the table, such as the one
        // after a final line break, raise no warning.
        if (i >= static_cast<size_t>(kNumberOfRows)) {
            if (linesBeyondTable++ == 0) firstLineBeyondTable = row;
            continue;
        }
        // The count rises only for an invalid line, and the first one is remembered. The line is
        // stored all the same.
        if (!Utf8Text::IsValid(line) && invalidLines++ == 0) firstInvalidLine = row;
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.size() > static_cast<size_t>(kMaxFieldsPerLine)) {
            Log::Write("WARNING! translation table line " + std::to_string(row) + " (" + std::string(fields[0]) +
                       ") has " + std::to_string(fields.size()) + " fields; only the first " +
                       std::to_string(kMaxFieldsPerLine) + " are kept");
        }
        // Field k goes to column kKeyColumn + k: the key first, then the note, then the texts in
        // language ID order. This is what lets a lookup use the language ID as the column.
        for (size_t k = 0; k < fields.size() && k < static_cast<size_t>(kMaxFieldsPerLine); ++k)
            translationsArray(row, kKeyColumn + static_cast<int32_t>(k)) = WithLineBreaks(fields[k]);
        ++storedLines;
    }
    // Has to follow the filling of the table, because lookups go through the index alone.
    IndexTheKeys();

    if (linesBeyondTable > 0) {
        Log::Write("WARNING! translation table holds " + std::to_string(kNumberOfRows) + " lines; " +
                   std::to_string(linesBeyondTable) + " text lines from line " + std::to_string(firstLineBeyondTable) +
                   " on were ignored");
    }
    if (invalidLines > 0) {
        Log::Write("WARNING! translation table: " + std::to_string(invalidLines) +
                   " lines are not valid UTF-8 (the first is line " + std::to_string(firstInvalidLine) + ")");
    }
    if (storedLines == 0)
        Log::Write("ERROR! translation table " + Quoted(kAssetPath) + " holds no text lines; every text will be empty");
}

namespace {
// Shared by every instance; until a source is installed, the language is English.
TranslationData::LanguageSource languageSource = nullptr;
}  // namespace

void TranslationData::SetLanguageSource(LanguageSource source) { languageSource = source; }

int32_t TranslationData::CurrentLanguageID() {
    return languageSource ? languageSource() : SystemLanguage::kEnglish;
}

// An unknown key gives 0, which is also the row of the first line, so a caller cannot tell the two
// apart.
int32_t TranslationData::GetArrayNumberBasedOnThisTextID(const std::string& key) const {
    const auto found = rowOfKey_.find(key);
    return found == rowOfKey_.end() ? 0 : found->second;
}

void TranslationData::IndexTheKeys() {
    rowOfKey_.clear();
    const int32_t rows = translationsArray.GetLength(0);
    // Rows are visited in rising order, so when a key occurs twice the later line wins.
    for (int32_t row = 0; row < rows; ++row)
        if (const std::optional<std::string>& cell = translationsArray(row, kKeyColumn)) rowOfKey_[*cell] = row;
}

// The key is first mapped by ConvertTextData, and the mapped key is looked up. An unknown one
// reads row 0: with language 13 it shows the first line's text in column 13.
std::string TranslationData::GetTextBasedOnTextID(const std::string& key) const {
    const std::string mappedKey = ConvertTextData::GetTextCodeForThisItem(key);
    if (!IsTableLoaded()) return "";
    const int32_t row = GetArrayNumberBasedOnThisTextID(mappedKey);
    const int32_t column = CurrentLanguageID();
    // A language ID outside the table has no cell, which shows as an empty text.
    if (!translationsArray.Contains(row, column)) return "";
    const std::optional<std::string>& cell = translationsArray(row, column);
    return cell ? *cell : "";
}

std::string TranslationData::GetTextBasedOnTextIDLowerCase(const std::string& key) const {
    return Utf8Text::ToLower(GetTextBasedOnTextID(key));
}

std::string TranslationData::GetTextBasedOnTextIDUpperCase(const std::string& key) const {
    return Utf8Text::ToUpper(GetTextBasedOnTextID(key));
}

void TranslationData::ShowTextArrayAtThisPosition(int32_t row, int32_t column) const {
    const std::string where = "translationsArray[" + std::to_string(row) + ", " + std::to_string(column) + "]";
    if (!translationsArray.Contains(row, column)) {
        Log::Write("ERROR! " + where + " is outside the translation table");
        return;
    }
    const std::optional<std::string>& cell = translationsArray(row, column);
    Log::Write(where + " = " + (cell ? Quoted(*cell) : std::string("(no text)")));
}

bool TranslationData::ReportWhatTheTableLacks(const std::vector<std::string>& keysTheGameLooksUp) const {
    // Returns false without a message of its own.
    if (!IsTableLoaded()) return false;  // a missing asset has said so already
    const std::string lacks = WhatTheTableLacks(keysTheGameLooksUp);
    if (lacks.empty()) return true;
    Log::Write("ERROR! translation table " + Quoted(Assets::root() + "/" + kAssetPath + ".txt") + " is damaged: " + lacks);
    return false;
}

// Only describes and logs nothing; an empty result means nothing is lacking, which
// ReportWhatTheTableLacks relies on.
std::string TranslationData::WhatTheTableLacks(const std::vector<std::string>& keysTheGameLooksUp) const {
    if (!IsTableLoaded()) return "it holds no table";
    std::vector<std::string> parts;

    std::set<std::string> present;
    const int32_t rows = translationsArray.GetLength(0);
    for (int32_t row = 0; row < rows; ++row)
        if (const auto& key = translationsArray(row, kKeyColumn)) present.insert(*key);
    std::vector<std::string> missing;
    // Keys are compared as given, without the mapping that GetTextBasedOnTextID applies, so the
    // list has to hold them as the table spells them.
    for (const std::string& key : keysTheGameLooksUp)
        if (!present.count(key)) missing.push_back(key);
    if (!missing.empty()) {
        std::string named;
        // At most eight keys are named: with 10 missing, eight are listed, followed by "and 2
        // more".
        const size_t shown = std::min<size_t>(missing.size(), 8);
        for (size_t i = 0; i < shown; ++i) named += (i ? ", " : "") + missing[i];
        if (missing.size() > shown) named += " and " + std::to_string(missing.size() - shown) + " more";
        parts.push_back("it lacks " + std::to_string(missing.size()) + " of the " +
                        std::to_string(keysTheGameLooksUp.size()) + " keys the game looks up (" + named +
                        "), whose texts show the first line's");
    }

    int32_t shortLines = 0, firstShort = -1, fieldsOfFirstShort = 0, linesWithNul = 0, firstWithNul = -1;
    for (int32_t row = 0; row < rows; ++row) {
        if (!translationsArray(row, kKeyColumn)) continue;
        int32_t fields = 0;
        bool nul = false;
        for (int32_t column = kKeyColumn; column < translationsArray.GetLength(1); ++column) {
            const auto& cell = translationsArray(row, column);
            if (!cell) continue;
            // Ends as the position of the last filled cell. An empty field between separators is a
            // filled cell holding "", so it does not make a line short. A line with 12 fields
            // holds the key, the note and languages 10 to 19, and the report then names 20 to 25.
            fields = column - kKeyColumn + 1;
            nul = nul || cell->find('\0') != std::string::npos;
        }
        // Lines with more fields than needed pass; only the first short line is kept as the
        // example.
        if (fields < kFieldsOfAFullLine && shortLines++ == 0) {
            firstShort = row;
            fieldsOfFirstShort = fields;
        }
        if (nul && linesWithNul++ == 0) firstWithNul = row;
    }
    // Reads the key cell unchecked, so `row` has to be one with a key. Both rows passed to it come
    // from the loop above, which skips rows without one.
    auto lineName = [&](int32_t row) {
        return "line " + std::to_string(row) + " (" + Quoted(*translationsArray(row, kKeyColumn)) + ")";
    };
    if (shortLines > 0)
        parts.push_back(std::to_string(shortLines) + (shortLines == 1 ? " line lacks" : " lines lack") +
                        " language columns (" + lineName(firstShort) +
                        " has " + std::to_string(fieldsOfFirstShort) + " of the " + std::to_string(kFieldsOfAFullLine) +
                        " fields: the key, a note and 16 languages; " + MissingLanguages(kKeyColumn + fieldsOfFirstShort) +
                        "), so those show empty texts");
    if (linesWithNul > 0)
        parts.push_back(std::to_string(linesWithNul) + (linesWithNul == 1 ? " line holds" : " lines hold") +
                        " NUL bytes (the first is " + lineName(firstWithNul) +
                        "), where no text may");
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) joined += (i ? "; " : "") + parts[i];
    return joined;
}
