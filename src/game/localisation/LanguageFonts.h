#pragma once
// Which font the texts of each language are drawn with. Latin and Cyrillic languages use Noto
// Sans; Korean, Japanese and Simplified and Traditional Chinese use their own faces of Noto Sans
// CJK (one collection file, faces 0 to 3: Japanese, Korean, Simplified, Traditional), whose Han
// characters differ by region and which lacks some Turkish, Polish and Ukrainian letters, so no
// one font serves every language. Each choice has fallbacks for a machine without the Debian
// packages (fonts-noto-core, fonts-noto-cjk): a missing file is logged once and the next is used.
//
// The component keeps the scene's fonts (Scene::textFonts) on the player's language: it looks
// at the language every frame and hands the back end a new set when it changed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TextFonts.h"

class LanguageFonts : public Component {
public:
    // What TextMesh::fontIndex selects. The first three follow the player's language; the others
    // draw a text in one script whatever the language, for a text that names something in its own
    // words (each language's name on the language list).
    enum FontRole : int {
        kText = 0,
        kMonospaced = 1,
        kBold = 2,
        kLatinAndCyrillic = 3,
        kKorean = 4,
        kJapanese = 5,
        kChineseSimplified = 6,
        kChineseTraditional = 7,
    };
    static constexpr int kNumberOfRoles = 8;
    // The role that draws a text written in language `languageID`: its CJK face for Korean,
    // Japanese and Chinese, the Latin and Cyrillic font for any other.
    static FontRole FontRoleOfLanguage(int32_t languageID);

    // The font file and face that the texts of language ID `languageID` are drawn with: the first
    // of its candidates whose file exists, or an empty path when none does. Any ID that is not
    // Korean (19), Japanese (20) or Chinese (21, 22) gets the Latin and Cyrillic font.
    static FontFile FontForLanguage(int32_t languageID, FontRole role = kText);
    // Every file tried for that language and role, best first, with the Debian package of each. A
    // role of one script gives the same files whatever the language.
    struct Candidate {
        FontFile file;
        const char* package;
    };
    static std::vector<Candidate> CandidatesForLanguage(int32_t languageID, FontRole role = kText);
    // The whole set for a language: each role's existing candidates and the fallbacks, logging
    // the roles whose first choice is missing.
    static std::shared_ptr<const TextFonts> TextFontsForLanguage(int32_t languageID);

    // The folder the system's fonts are under ("/usr/share/fonts" on Debian). A browser build
    // packs its fonts under another folder; tests point it at a folder of their own.
    static const std::string& FontFolder();
    static void SetFontFolder(std::string folder);

    // Font files appeared while the game runs (the page's package of CJK fonts arrived): every
    // LanguageFonts chooses its scene's fonts again on its next frame, and the back end opens
    // the new set and draws its texts anew.
    static void FontFilesChanged();

    // The language the scene's fonts were last chosen for (-1 before the first choice).
    int32_t appliedLanguageID() const { return appliedLanguageID_; }

    // Chooses the scene's fonts now if the language (or the font files) changed since they were
    // chosen, so that a text measured right after the player picks a language, before this
    // frame's Update, is measured in the font it will be drawn in.
    static void ChooseNowIfTheLanguageChanged();

    // Nothing to do while the language stays what the fonts were chosen for.
    bool IsQuiet() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply(int32_t languageID);
    static LanguageFonts*& SceneInstance();
    int32_t appliedLanguageID_ = -1;
    std::string appliedFolder_;
    unsigned appliedGeneration_ = 0;
};
