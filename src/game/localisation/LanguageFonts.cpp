#include "game/localisation/LanguageFonts.h"

#include <fstream>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/localisation/TranslationData.h"

namespace {
std::string& Folder() {
    static std::string folder = "/usr/share/fonts";
    return folder;
}

constexpr const char* kNotoCore = "fonts-noto-core";
constexpr const char* kNotoCjk = "fonts-noto-cjk";
constexpr const char* kDejaVu = "fonts-dejavu-core";
constexpr const char* kMicroHei = "fonts-wqy-microhei";

LanguageFonts::Candidate At(const char* relative, int face, const char* package) {
    return {{Folder() + "/" + relative, face}, package};
}
LanguageFonts::Candidate NotoSans(bool bold = false) {
    return At(bold ? "truetype/noto/NotoSans-Bold.ttf" : "truetype/noto/NotoSans-Regular.ttf", 0, kNotoCore);
}
LanguageFonts::Candidate NotoCjk(int face, bool bold = false) {
    return At(bold ? "opentype/noto/NotoSansCJK-Bold.ttc" : "opentype/noto/NotoSansCJK-Regular.ttc", face, kNotoCjk);
}
// The page's stand-in for the CJK collection until its own package of fonts arrives: the same
// faces cut to the characters of the language list's names (tools/web-fonts --names), so each
// language's name shows in its own script from the first frame. No Debian package has it, so a
// window build never finds it.
constexpr const char* kCjkNames = "opentype/noto/NotoSansCJK-Names.ttc";
LanguageFonts::Candidate CjkNames(int face) { return At(kCjkNames, face, kNotoCjk); }
bool IsStandIn(const FontFile& file) { return file.path == Folder() + "/" + kCjkNames; }
LanguageFonts::Candidate DejaVu(const char* file) { return At(file, 0, kDejaVu); }
LanguageFonts::Candidate MicroHei(int face) { return At("truetype/wqy/wqy-microhei.ttc", face, kMicroHei); }

// The face of Noto Sans CJK for a CJK language, -1 for any other. The monospaced faces follow
// the four proportional ones at 5 to 8 (4 is Hong Kong, which no language uses).
int CjkFace(int32_t languageID) {
    switch (languageID) {
        case 19: return 1;  // Korean
        case 20: return 0;  // Japanese
        case 21: return 2;  // Chinese (Simplified)
        case 22: return 3;  // Chinese (Traditional)
        default: return -1;
    }
}

unsigned& FontFilesGeneration() {
    static unsigned generation = 0;
    return generation;
}

bool Exists(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file.good();
}
}  // namespace

const std::string& LanguageFonts::FontFolder() { return Folder(); }
void LanguageFonts::SetFontFolder(std::string folder) { Folder() = std::move(folder); }

LanguageFonts::FontRole LanguageFonts::FontRoleOfLanguage(int32_t languageID) {
    switch (languageID) {
        case 19: return kKorean;
        case 20: return kJapanese;
        case 21: return kChineseSimplified;
        case 22: return kChineseTraditional;
        default: return kLatinAndCyrillic;
    }
}

std::vector<LanguageFonts::Candidate> LanguageFonts::CandidatesForLanguage(int32_t languageID, FontRole role) {
    // A script's own role: the text font of a language written in it.
    switch (role) {
        case kLatinAndCyrillic: return CandidatesForLanguage(10, kText);
        case kKorean: return CandidatesForLanguage(19, kText);
        case kJapanese: return CandidatesForLanguage(20, kText);
        case kChineseSimplified: return CandidatesForLanguage(21, kText);
        case kChineseTraditional: return CandidatesForLanguage(22, kText);
        default: break;
    }
    const int cjk = CjkFace(languageID);
    const char* dejaVuSans = "truetype/dejavu/DejaVuSans.ttf";
    if (cjk >= 0) {
        switch (role) {
            case kMonospaced: return {NotoCjk(cjk + 5), MicroHei(1), DejaVu("truetype/dejavu/DejaVuSansMono.ttf")};
            case kBold: return {NotoCjk(cjk, true), NotoCjk(cjk), MicroHei(0), DejaVu("truetype/dejavu/DejaVuSans-Bold.ttf")};
            default: return {NotoCjk(cjk), CjkNames(cjk), MicroHei(0), DejaVu(dejaVuSans)};
        }
    }
    switch (role) {
        case kMonospaced: return {DejaVu("truetype/dejavu/DejaVuSansMono.ttf"), MicroHei(1), NotoSans()};
        case kBold: return {NotoSans(true), DejaVu("truetype/dejavu/DejaVuSans-Bold.ttf"), NotoSans(), DejaVu(dejaVuSans)};
        default: return {NotoSans(), DejaVu(dejaVuSans), MicroHei(0)};
    }
}

FontFile LanguageFonts::FontForLanguage(int32_t languageID, FontRole role) {
    for (const Candidate& candidate : CandidatesForLanguage(languageID, role))
        if (Exists(candidate.file.path)) return candidate.file;
    return {};
}

std::shared_ptr<const TextFonts> LanguageFonts::TextFontsForLanguage(int32_t languageID) {
    auto fonts = std::make_shared<TextFonts>();
    for (int index = 0; index < kNumberOfRoles; ++index) {
        const FontRole role = static_cast<FontRole>(index);
        std::vector<Candidate> candidates = CandidatesForLanguage(languageID, role);
        std::vector<FontFile> present;
        for (const Candidate& candidate : candidates)
            if (Exists(candidate.file.path)) present.push_back(candidate.file);
        // The stand-in is no fault: the page fetches the full fonts and says so if it cannot.
        const bool standIn = !present.empty() && IsStandIn(present.front());
        if (role == kText && !standIn && (present.empty() || !(present.front() == candidates.front().file))) {
            const Candidate& wanted = candidates.front();
            Log::Write("WARNING! font " + wanted.file.path + " is missing (install " + wanted.package + "); the texts of language " +
                       std::to_string(languageID) + " are drawn with " +
                       (present.empty() ? std::string("no font at all") : present.front().path));
        }
        fonts->fonts.push_back(std::move(present));
    }
    // Texts of other scripts (the language list names every language in its own words): the
    // Latin and Cyrillic font, then the language's own CJK face or the Japanese one.
    const int cjk = CjkFace(languageID);
    for (const Candidate& candidate :
         {NotoSans(), NotoCjk(cjk >= 0 ? cjk : 0), MicroHei(0), DejaVu("truetype/dejavu/DejaVuSans.ttf")})
        if (Exists(candidate.file.path) && !(candidate.file == (fonts->fonts[kText].empty() ? FontFile{} : fonts->fonts[kText].front())))
            fonts->fallbacks.push_back(candidate.file);
    return fonts;
}

void LanguageFonts::FontFilesChanged() { ++FontFilesGeneration(); }

LanguageFonts*& LanguageFonts::SceneInstance() {
    static LanguageFonts* instance = nullptr;
    return instance;
}

void LanguageFonts::Awake() {
    SceneInstance() = this;
    Apply(TranslationData::CurrentLanguageID());
}

void LanguageFonts::OnDestroy() {
    if (SceneInstance() == this) SceneInstance() = nullptr;
}

void LanguageFonts::ChooseNowIfTheLanguageChanged() {
    if (LanguageFonts* fonts = SceneInstance()) fonts->Update();
}

void LanguageFonts::Update() {
    if (!IsQuiet()) Apply(TranslationData::CurrentLanguageID());
}

// Quiet while the fonts are those of the language, folder and font files in use.
bool LanguageFonts::IsQuiet() const {
    return TranslationData::CurrentLanguageID() == appliedLanguageID_ && appliedFolder_ == Folder() &&
           appliedGeneration_ == FontFilesGeneration();
}

void LanguageFonts::Apply(int32_t languageID) {
    appliedLanguageID_ = languageID;
    appliedFolder_ = Folder();
    appliedGeneration_ = FontFilesGeneration();
    if (Scene* scene = Scene::Current()) scene->textFonts = TextFontsForLanguage(languageID);
}
